#include "tools/responsiveness/ping_watcher.h"

#include <algorithm>

namespace drevik::responsiveness {

PingWatcher::PingWatcher() : thread_([this](const std::stop_token& stop) { Ping(stop); }) {}

PingWatcher::~PingWatcher() {
  Stop();
}

void PingWatcher::Stop() {
  thread_.request_stop();
  if (thread_.joinable()) {
    thread_.join();
  }
}

void PingWatcher::Ping(const std::stop_token& stop) {
  // On a fixed cadence, so that pings pile up while the GUI thread is blocked and
  // the first of them tells how long the block lasted.
  Clock::time_point due = Clock::now();
  while (!stop.stop_requested()) {
    const Clock::time_point sent = Clock::now();
    const Phase phase = seen_;
    QMetaObject::invokeMethod(
        &receiver_, [this, sent, phase] { Answer(sent, phase); }, Qt::QueuedConnection);
    ++sent_;
    due += Interval;
    std::this_thread::sleep_until(due);
  }
}

void PingWatcher::Answer(Clock::time_point sent, Phase phase) {
  const auto late = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - sent);
  Answers& answers = answers_[static_cast<std::size_t>(phase)];
  answers.latest = std::max(answers.latest, late);
  ++answers.count;
}

}  // namespace drevik::responsiveness
