#pragma once

#include <condition_variable>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "history/history_load.h"

namespace drevik {

// Reads and counts a member's history on a thread of its own, one request at a time; a
// request made while one is being read replaces any still waiting, so that only the
// latest is read next. Whoever asks never waits.
class HistoryReader {
 public:
  // Told, on the reader's thread, each request's number with what it gave.
  using Done = std::function<void(unsigned request, LoadedHistory loaded)>;
  explicit HistoryReader(Done done);
  // Waits for a reading under way, whose outcome is not told.
  ~HistoryReader();
  HistoryReader(const HistoryReader&) = delete;
  HistoryReader& operator=(const HistoryReader&) = delete;

  void Read(unsigned request, std::filesystem::path path, std::string member, HistoryFilter filter);

 private:
  struct Request {
    unsigned number = 0;
    std::filesystem::path path;
    std::string member;
    HistoryFilter filter;
  };
  void Work(std::stop_token stop);

  Done done_;
  std::mutex mutex_;
  std::condition_variable_any wake_;
  std::optional<Request> next_;
  std::jthread thread_;  // last: it starts once the rest is made, and is joined first
};

}  // namespace drevik
