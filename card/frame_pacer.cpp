#include "card/frame_pacer.h"

#include <thread>

namespace drevik {
namespace {

using Clock = std::chrono::steady_clock;

bool enabled = true;
Clock::time_point last{};

}  // namespace

void FramePacer::WaitForFrame() {
  if (!enabled)
    return;
  const Clock::time_point due = last + Interval;
  const Clock::time_point now = Clock::now();
  if (now < due) {
    std::this_thread::sleep_until(due);
    last = due;
  } else {
    // Late, or the first frame after a pause: start a new cadence from now.
    last = now;
  }
}

void FramePacer::SetEnabled(bool on) {
  enabled = on;
}

bool FramePacer::Enabled() {
  return enabled;
}

}  // namespace drevik
