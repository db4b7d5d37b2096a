#pragma once

#include <csignal>
#include <functional>
#include <iterator>
#include <memory>

class QSocketNotifier;

namespace drevik {

// Ends the program as closing its window does (settings written, exit code 0) when the
// process is asked to end: SIGTERM when the session ends or from kill, SIGINT from Ctrl+C in
// the terminal, SIGHUP when the terminal closes. The signal only wakes the event loop, which
// calls quit; a second signal of the same kind ends the process at once, as it would have.
// One at a time; the signals' former handling comes back with its end.
class QuitSignals {
 public:
  explicit QuitSignals(std::function<void()> quit);
  ~QuitSignals();
  QuitSignals(const QuitSignals&) = delete;
  QuitSignals& operator=(const QuitSignals&) = delete;

 private:
  static constexpr int Signals[] = {SIGTERM, SIGINT, SIGHUP};

  std::function<void()> quit_;
  std::unique_ptr<QSocketNotifier> notifier_;
  struct sigaction former_[std::size(Signals)] = {};
};

}  // namespace drevik
