#pragma once

#include "game/model/bid.h"
#include "game/model/question.h"

namespace drevik {

// The value a track position stands for, and back.
// The track's last position, 350.
inline constexpr int TrackTopPosition = 50;
constexpr int TrackValue(int position) {
  return OpeningBid + BidStep * position;
}
constexpr int TrackPosition(int value) {
  return (value - OpeningBid) / BidStep;
}

// Holds a dialog's answer to what the request offered: OK only while enabled,
// cancel only while enabled (else it counts as OK), and a position on the
// track's range, or its minimum while the track is hidden.
QuestionAnswer OfferedAnswer(const QuestionRequest& request, QuestionAnswer answer);

}  // namespace drevik
