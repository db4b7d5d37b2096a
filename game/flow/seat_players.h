#pragma once

#include <array>

#include "game/classic/computer_play.h"
#include "game/model/game_state.h"

namespace drevik {

// The decisions of computer seats, each by the player game.Players seats
// there: the described rules, or the strong player's search. A seat the
// described rules do not play (the human's) gets the strong player's decision
// only.

// As ChooseCard: a lead that declares a marriage sets Trump and credits the
// seat's deal points before returning.
CardChoice PlayerCard(GameState& game, int seat);

// As ComputerBid.
int PlayerBid(const GameState& game, int turn, int cur, int seat);

// The declarer's two passed cards: by seat, the card number given to it.
std::array<int, SeatCount> PlayerPass(const GameState& game, int declarer);

// As ComputerContract.
int PlayerContract(const GameState& game, int declarer);

}  // namespace drevik
