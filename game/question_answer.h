#pragma once

#include "game/table.h"

namespace drevik {

// The value a track position stands for, and back.
inline constexpr int BidBase = 100, BidStep = 5;
// The track's last position, 350.
inline constexpr int TrackTopPosition = 50;
constexpr int TrackValue(int position) {
  return BidBase + BidStep * position;
}
constexpr int TrackPosition(int value) {
  return (value - BidBase) / BidStep;
}

// Holds a dialog's answer to what the request offered: OK only while enabled,
// cancel only while enabled (else it counts as OK), and a position on the
// track's range, or its minimum while the track is hidden.
QuestionAnswer OfferedAnswer(const QuestionRequest& request, QuestionAnswer answer);

}  // namespace drevik
