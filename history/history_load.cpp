/*
 * Reads a member's history in one call, from opening the database to the counted statistics. When
 * the file cannot be opened, Trouble is set and the statistics are counted over an empty history,
 * so the result can be shown either way.
 */
#include "history/history_load.h"

#include <algorithm>

#include "files/sentence.h"

namespace drevik {

LoadedHistory LoadHistory(const std::filesystem::path& path, const std::string& member,
                          const HistoryFilter& filter) {
  LoadedHistory loaded;
  std::string why;
  if (std::unique_ptr<HistoryDb> db = HistoryDb::OpenForReading(path, why)) {
    loaded.Members = db->Members();
    loaded.History = Filtered(db->Read(member), filter);
  } else {
    loaded.Trouble = Filled(DREVIK_SAY("History", "Историю игр из файла %1 прочитать нельзя: %2."),
                            {"\"" + path.filename().string() + "\"", why});
  }
  // lower_bound relies on the sorted order Members() gives, and keeps it.
  if (!member.empty() &&
      std::find(loaded.Members.begin(), loaded.Members.end(), member) == loaded.Members.end())
    loaded.Members.insert(std::lower_bound(loaded.Members.begin(), loaded.Members.end(), member),
                          member);
  loaded.Counted = Compute(loaded.History);
  return loaded;
}

}  // namespace drevik
