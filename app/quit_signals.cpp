#include "app/quit_signals.h"

#include <sys/socket.h>
#include <unistd.h>

#include <QSocketNotifier>

namespace drevik {
namespace {

// A signal handler may only write to a descriptor: the pair's second end.
int wake[2] = {-1, -1};

void OnSignal(int) {
  const char byte = 1;
  [[maybe_unused]] const ssize_t written = ::write(wake[1], &byte, 1);
}

}  // namespace

QuitSignals::QuitSignals(std::function<void()> quit) : quit_(std::move(quit)) {
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, wake) != 0) {
    return;  // the signals keep ending the process at once
  }
  notifier_ = std::make_unique<QSocketNotifier>(wake[0], QSocketNotifier::Read);
  QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] {
    char bytes[16];
    while (::read(wake[0], bytes, sizeof bytes) > 0) {
    }
    quit_();
  });
  struct sigaction action {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART | SA_RESETHAND;
  for (std::size_t i = 0; i < std::size(Signals); ++i) {
    ::sigaction(Signals[i], &action, &former_[i]);
  }
}

QuitSignals::~QuitSignals() {
  if (!notifier_) {
    return;
  }
  for (std::size_t i = 0; i < std::size(Signals); ++i) {
    ::sigaction(Signals[i], &former_[i], nullptr);
  }
  notifier_.reset();
  ::close(wake[0]);
  ::close(wake[1]);
  wake[0] = wake[1] = -1;
}

}  // namespace drevik
