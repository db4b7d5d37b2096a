#pragma once

#include "game/model/bid.h"
#include "game/model/game_state.h"

namespace drevik::classic {

// The contract that finishes the game from the barrel when Rules bit 8 is set:
// the highest a hand without a marriage may bid.
inline constexpr int FinishBid = MaxBidWithoutMarriage;

// What a finish from the barrel costs above FinishBid: 5 under the 125 rule.
inline int FinishExtra(RuleSwitches rules) {
  return rules.test(RuleFinish120) ? 0 : BidStep;
}

// The other computer seat.
constexpr int OtherComputer(int seat) {
  return seat == LeftSeat ? RightSeat : LeftSeat;
}

constexpr bool IsComputer(int seat) {
  return seat == LeftSeat || seat == RightSeat;
}

}  // namespace drevik::classic
