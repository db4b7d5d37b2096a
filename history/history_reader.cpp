/*
 * Runs history loads on one worker thread, fed through a single slot. Read fills the slot under
 * the mutex and wakes Work, which empties it, loads with the mutex released so that Read is not
 * held up, and passes the result to the callback.
 */
#include "history/history_reader.h"

#include <utility>

namespace drevik {

HistoryReader::HistoryReader(Done done)
    : done_(std::move(done)), thread_([this](std::stop_token stop) { Work(stop); }) {}

HistoryReader::~HistoryReader() {
  // The stop also ends a wait on wake_, which was given the token.
  thread_.request_stop();
  thread_.join();
}

void HistoryReader::Read(unsigned request, std::filesystem::path path, std::string member,
                         HistoryFilter filter) {
  {
    const std::lock_guard lock(mutex_);
    next_ = Request{request, std::move(path), std::move(member), filter};
  }
  wake_.notify_one();
}

void HistoryReader::Work(std::stop_token stop) {
  for (;;) {
    std::unique_lock lock(mutex_);
    if (!wake_.wait(lock, stop, [&] { return next_.has_value(); }))
      return;
    const Request request = std::move(*next_);
    next_.reset();
    lock.unlock();
    LoadedHistory loaded = LoadHistory(request.path, request.member, request.filter);
    if (stop.stop_requested())
      return;
    done_(request.number, std::move(loaded));
  }
}

}  // namespace drevik
