/*
 * Gives Avahi a table of functions by which it asks for descriptors to be watched and timeouts to
 * be run, all carried out by Qt objects. A Qt signal calls the stored callback with the userdata
 * Avahi handed over. That callback may free the very watch or timeout it was called for, so Firing
 * and Freed put the deletion off until it has returned.
 */
#include "net/avahi_qt_poll.h"

#include <avahi-common/timeval.h>

#include <QSocketNotifier>
#include <QTimer>
#include <algorithm>
#include <memory>

// The structs Avahi's interface leaves to its implementer.
struct AvahiWatch {
  int Fd = -1;
  AvahiWatchEvent Wanted{};
  AvahiWatchEvent Happened{};
  AvahiWatchCallback Callback = nullptr;
  void* Userdata = nullptr;
  std::unique_ptr<QSocketNotifier> Read;
  std::unique_ptr<QSocketNotifier> Write;
  bool Firing = false;  // Avahi may free the watch from within its callback
  bool Freed = false;
};

struct AvahiTimeout {
  QTimer Timer;
  AvahiTimeoutCallback Callback = nullptr;
  void* Userdata = nullptr;
  bool Firing = false;
  bool Freed = false;
};

namespace drevik::net {
namespace {

void Fire(AvahiWatch* watch, AvahiWatchEvent event) {
  watch->Happened = event;
  watch->Firing = true;
  watch->Callback(watch, watch->Fd, event, watch->Userdata);
  watch->Firing = false;
  watch->Happened = AvahiWatchEvent{};
  if (watch->Freed) {
    delete watch;
  }
}

void WatchUpdate(AvahiWatch* watch, AvahiWatchEvent event) {
  watch->Wanted = event;
  // A new notifier starts out enabled, so the call in WatchNew is also what silences a direction
  // Avahi did not ask for.
  watch->Read->setEnabled((event & AVAHI_WATCH_IN) != 0);
  watch->Write->setEnabled((event & AVAHI_WATCH_OUT) != 0);
}

AvahiWatch* WatchNew(const AvahiPoll*, int fd, AvahiWatchEvent event, AvahiWatchCallback callback,
                     void* userdata) {
  auto* watch = new AvahiWatch;
  watch->Fd = fd;
  watch->Callback = callback;
  watch->Userdata = userdata;
  watch->Read = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
  watch->Write = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Write);
  QObject::connect(watch->Read.get(), &QSocketNotifier::activated,
                   [watch] { Fire(watch, AVAHI_WATCH_IN); });
  QObject::connect(watch->Write.get(), &QSocketNotifier::activated,
                   [watch] { Fire(watch, AVAHI_WATCH_OUT); });
  WatchUpdate(watch, event);
  return watch;
}

// Holds an event only while Fire is in the callback; at other times it is empty.
AvahiWatchEvent WatchGetEvents(AvahiWatch* watch) {
  return watch->Happened;
}

void WatchFree(AvahiWatch* watch) {
  if (watch->Firing) {
    watch->Read->setEnabled(false);
    watch->Write->setEnabled(false);
    watch->Freed = true;
    return;
  }
  delete watch;
}

void TimeoutUpdate(AvahiTimeout* timeout, const struct timeval* when) {
  if (when == nullptr) {
    timeout->Timer.stop();
    return;
  }
  // avahi_age is how long ago the time was: negative for one still to come.
  const AvahiUsec age = avahi_age(when);
  // A time 1.5 s ahead has an age of -1,500,000 microseconds and starts the timer at 1500 ms; one
  // already past is raised to 0 and fires on the next pass of the loop.
  timeout->Timer.start(static_cast<int>(std::max<AvahiUsec>(0, -age / 1000)));
}

AvahiTimeout* TimeoutNew(const AvahiPoll*, const struct timeval* when,
                         AvahiTimeoutCallback callback, void* userdata) {
  auto* timeout = new AvahiTimeout;
  timeout->Callback = callback;
  timeout->Userdata = userdata;
  // One call for each time set; for another Avahi arms the timeout again through TimeoutUpdate,
  // which it may do from within the callback.
  timeout->Timer.setSingleShot(true);
  QObject::connect(&timeout->Timer, &QTimer::timeout, [timeout] {
    timeout->Firing = true;
    timeout->Callback(timeout, timeout->Userdata);
    timeout->Firing = false;
    if (timeout->Freed) {
      delete timeout;
    }
  });
  TimeoutUpdate(timeout, when);
  return timeout;
}

void TimeoutFree(AvahiTimeout* timeout) {
  if (timeout->Firing) {
    // The callback may have armed the timer again before freeing the timeout.
    timeout->Timer.stop();
    timeout->Freed = true;
    return;
  }
  delete timeout;
}

// The leading null is the table's userdata; no function here reads it, so one table serves every
// client.
const AvahiPoll kPoll = {nullptr,   WatchNew,   WatchUpdate,   WatchGetEvents,
                         WatchFree, TimeoutNew, TimeoutUpdate, TimeoutFree};

}  // namespace

const AvahiPoll* QtAvahiPoll() {
  return &kPoll;
}

}  // namespace drevik::net
