#pragma once

namespace drevik {

// The three seats, in the order of play: the human, then the left and the right
// computer seats.
inline constexpr int SeatCount = 3;
inline constexpr int Human = 0, LeftSeat = 1, RightSeat = 2;

constexpr int NextSeat(int seat) {
  return seat == SeatCount - 1 ? 0 : seat + 1;
}

}  // namespace drevik
