#pragma once

#include <chrono>

namespace drevik {

// Spaces the frames of card movements about a display refresh apart, so that
// a card is seen to travel and the step length sets its speed. Tests switch it
// off to run movements at full speed.
class FramePacer {
 public:
  static constexpr int FramesPerSecond = 60;
  static constexpr std::chrono::microseconds Interval{1'000'000 / FramesPerSecond};

  static void SetEnabled(bool on);
  static bool Enabled();
};

}  // namespace drevik
