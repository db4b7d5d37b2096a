#pragma once

#include "game/model/game_state.h"

namespace drevik {

// The bid computer seat 1 or 2 makes on auction turn `turn` (0 is the opening
// turn) over the current bid `cur`: a bid above `cur` (exactly 100 may open),
// or 0 for a pass. Any other seat gets 0. Reads the seat's own hand, the three
// scores and Rules only.
int ClassicSeatBid(const GameState& game, int turn, int cur, int seat);

}  // namespace drevik
