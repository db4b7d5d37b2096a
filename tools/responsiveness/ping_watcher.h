#pragma once

#include <QObject>
#include <array>
#include <atomic>
#include <chrono>
#include <thread>

#include "tools/responsiveness/deal_phase.h"

namespace drevik::responsiveness {

// From a thread of its own, asks the GUI thread every 20 ms to answer a queued
// call that carries the time it was sent, and records how late each answer
// came: the lateness is time in which the window handled no event. Each ping
// counts in the phase last seen when it was sent.
class PingWatcher {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr std::chrono::milliseconds Interval{20};

  struct Answers {
    std::chrono::milliseconds latest{0};
    long count = 0;
  };

  // Starts pinging; construct on the GUI thread.
  PingWatcher();
  ~PingWatcher();
  PingWatcher(const PingWatcher&) = delete;
  PingWatcher& operator=(const PingWatcher&) = delete;

  // The phase the game is in now; call from the GUI thread.
  void See(Phase phase) { seen_ = phase; }
  // Stops pinging; calls still queued are never answered.
  void Stop();

  long sent() const { return sent_; }
  // By phase; read on the GUI thread.
  const std::array<Answers, PhaseCount>& answers() const { return answers_; }

 private:
  void Ping(const std::stop_token& stop);
  void Answer(Clock::time_point sent, Phase phase);

  QObject receiver_;  // lives in the GUI thread, where the calls are answered
  std::atomic<Phase> seen_{Phase::BetweenDeals};
  std::atomic<long> sent_{0};
  std::array<Answers, PhaseCount> answers_{};
  std::jthread thread_;
};

}  // namespace drevik::responsiveness
