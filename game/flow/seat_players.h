#pragma once

#include <array>

#include "game/classic/card_choice.h"
#include "game/model/game_state.h"

namespace drevik {

// The decisions of computer seats, each by the player game.Players seats
// there: the classic player, or the strong player's search. A seat the
// classic player does not play (the human's) gets the strong player's decision
// only.

// As ChooseCard: a lead that declares a marriage sets Trump and credits the
// seat's deal points before returning.
CardChoice PlayerCard(GameState& game, int seat);

// As ClassicSeatBid.
int PlayerBid(const GameState& game, int turn, int cur, int seat);

// The declarer's two passed cards: by seat, the card number given to it.
std::array<int, SeatCount> PlayerPass(const GameState& game, int declarer);

// As ClassicSeatContract.
int PlayerContract(const GameState& game, int declarer);

}  // namespace drevik
