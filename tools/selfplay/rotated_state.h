#pragma once

#include "game/game_state.h"

namespace drevik::selfplay {

// The game with every seat moved `by` places on (seat s becomes (s + by) mod 3):
// hands, cards' seats, scores, voids, the dealer, the declarer, the turn and
// the auction. The described players decide only for the two computer seats;
// moved there, the human's seat is decided for as they would.
GameState RotatedState(const GameState& game, int by);

}  // namespace drevik::selfplay
