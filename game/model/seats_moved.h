#pragma once

#include "game/model/game_state.h"

namespace drevik {

// The game with every seat moved `by` places on (seat s becomes (s + by) mod 3):
// hands, cards' seats, the deal's memory, scores, the score sheet, voids, the
// dealer, the declarer, the turn, the auction and the players. The order of play
// is unchanged. The classic players decide only for the two computer seats;
// moved there, the human's seat is decided for as they would. The deal's log is
// left as it was: no player reads it.
GameState SeatsMoved(const GameState& game, int by);

}  // namespace drevik
