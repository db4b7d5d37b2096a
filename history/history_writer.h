#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <variant>

#include "history/history_event.h"

namespace drevik {

class HistoryDb;

// Writes the history on a thread of its own, so that the game never waits for the disk:
// the game hands over each finished deal and game and goes on at once. The database is
// opened at the first thing to write. A trouble is told once, to told, on the writer's
// thread; after it the history is not written until the program starts again.
class HistoryWriter {
 public:
  using Told = std::function<void(const std::string& message)>;
  HistoryWriter(std::filesystem::path path, Told told);
  // Writes what was handed over before, then stops.
  ~HistoryWriter();
  HistoryWriter(const HistoryWriter&) = delete;
  HistoryWriter& operator=(const HistoryWriter&) = delete;

  void Add(HistoryRecord record);
  // The member's whole history goes, once what was handed over before is written.
  void DeleteMember(std::string member);
  // The member's last deal goes, once what was handed over before is written: it was taken
  // back after it had ended.
  void TakeBackDeal(std::string member);
  // Waits until everything handed over so far is written: for tests and tools, never the game.
  void Flush();

 private:
  struct Deletion {
    std::string member;
  };
  struct TakingBack {
    std::string member;
  };
  using Task = std::variant<DealRecord, GameRecord, Deletion, TakingBack>;

  void Hand(Task task);
  void Work(std::stop_token stop);
  void Write(const Task& task);

  std::filesystem::path path_;
  Told told_;
  std::unique_ptr<HistoryDb> db_;
  bool opened_ = false;  // tried to open
  bool silent_ = false;  // a trouble was told; nothing more is written
  std::mutex mutex_;
  std::condition_variable_any wake_;
  std::condition_variable done_;
  std::deque<Task> tasks_;
  std::size_t handed_ = 0, written_ = 0;
  std::jthread thread_;  // last: it starts once the rest is made, and is joined first
};

}  // namespace drevik
