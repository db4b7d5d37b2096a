/*
 * Applies history records, deletions and take-backs to the database one at a time, in the order
 * they were handed over. Add, DeleteMember and TakeBackDeal each make a Task and give it to Hand,
 * which queues it; Work takes tasks off the queue and Write carries them out. mutex_ guards the
 * queue and the two counters that Flush compares. db_, opened_ and silent_ are touched only on the
 * writer's thread, so they need no lock.
 */
#include "history/history_writer.h"

#include <type_traits>
#include <utility>

#include "files/sentence.h"
#include "history/history_db.h"

namespace drevik {

HistoryWriter::HistoryWriter(std::filesystem::path path, Told told)
    : path_(std::move(path)),
      told_(std::move(told)),
      thread_([this](std::stop_token stop) { Work(stop); }) {}

HistoryWriter::~HistoryWriter() {
  thread_.request_stop();
  thread_.join();
}

void HistoryWriter::Add(HistoryRecord record) {
  if (auto* deal = std::get_if<DealRecord>(&record))
    Hand(std::move(*deal));
  else
    Hand(std::get<GameRecord>(std::move(record)));
}

void HistoryWriter::DeleteMember(std::string member) {
  Hand(Deletion{std::move(member)});
}

void HistoryWriter::TakeBackDeal(std::string member) {
  Hand(TakingBack{std::move(member)});
}

void HistoryWriter::Flush() {
  std::unique_lock lock(mutex_);
  // Fixed at the call: with 5 handed over and 3 written it waits for the fifth, and a sixth added
  // meanwhile does not prolong the wait.
  const std::size_t target = handed_;
  done_.wait(lock, [&] { return written_ >= target; });
}

void HistoryWriter::Hand(Task task) {
  {
    const std::lock_guard lock(mutex_);
    tasks_.push_back(std::move(task));
    ++handed_;
  }
  wake_.notify_one();
}

void HistoryWriter::Work(std::stop_token stop) {
  for (;;) {
    std::unique_lock lock(mutex_);
    // What was handed over before the stop is still written.
    wake_.wait(lock, stop, [&] { return !tasks_.empty(); });
    // The wait ends with an empty queue only when a stop was requested.
    if (tasks_.empty())
      return;
    const Task task = std::move(tasks_.front());
    tasks_.pop_front();
    // Released during the write, so Hand never waits for the disk.
    lock.unlock();
    Write(task);
    lock.lock();
    // Tasks that Write skipped once silent_ is set count too; otherwise Flush would wait forever.
    ++written_;
    done_.notify_all();
  }
}

void HistoryWriter::Write(const Task& task) {
  if (silent_)
    return;
  if (!opened_) {
    opened_ = true;
    HistoryOpening opening;
    db_ = HistoryDb::OpenForWriting(path_, opening);
    if (opening.message && told_)
      told_(*opening.message);
    if (!db_) {
      silent_ = true;
      return;
    }
  }
  const std::optional<std::string> trouble = std::visit(
      [this](const auto& t) -> std::optional<std::string> {
        using T = std::decay_t<decltype(t)>;
        if constexpr (std::is_same_v<T, Deletion>)
          return db_->DeleteMember(t.member);
        else if constexpr (std::is_same_v<T, TakingBack>)
          return db_->TakeBackDeal(t.member);
        else if constexpr (std::is_same_v<T, GameRecord>)
          return db_->AddGame(t);
        else
          return db_->AddDeal(t);
      },
      task);
  if (trouble) {
    silent_ = true;
    db_.reset();
    if (told_)
      told_(Filled(DREVIK_SAY("History",
                              "Историю игр не удалось записать (%1). Игра продолжается без "
                              "записи истории."),
                   {*trouble}));
  }
}

}  // namespace drevik
