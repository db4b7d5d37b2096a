#pragma once

#include <avahi-common/watch.h>

namespace drevik::net {

// Avahi's main loop interface on Qt's event loop: its file descriptors watched by socket
// notifiers, its timeouts by timers, so that the client library works with no thread of its own
// and never blocks the loop.
const AvahiPoll* QtAvahiPoll();

}  // namespace drevik::net
