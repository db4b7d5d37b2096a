#pragma once

#include "game/game_state.h"

namespace drevik {

// Does the computer seat of refusal mode `mode` (1, 2, 4, 5, 7, 8, 10, 11)
// throw the deal in, once the mode's condition holds? True to throw in. Human
// modes and unknown modes give false. Reads the seat's own hand and Bid only.
bool ComputerRefuses(const GameState& game, int mode);

}  // namespace drevik
