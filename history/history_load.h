#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "history/statistics.h"

namespace drevik {

// What the statistics window shows, read and counted off the window's thread.
struct LoadedHistory {
  std::vector<std::string> Members;  // every member with a history, and the one asked
  MemberHistory History;             // the member's games the filter keeps
  Statistics Counted;
  std::optional<std::string> Trouble;  // why the file could not be read, for the player
};

LoadedHistory LoadHistory(const std::filesystem::path& path, const std::string& member,
                          const HistoryFilter& filter);

}  // namespace drevik
