#pragma once

#include <array>

#include "game/classic/card_choice.h"
#include "game/model/game_state.h"

namespace drevik {

// The decisions of computer seats, each by the player game.Players seats
// there: the classic rules, or the strong player's search. Seat 0, which the
// classic rules do not know, is moved to the left seat for them.

// As ChooseCard: a lead that declares a marriage sets Trump and credits the
// seat's deal points before returning.
CardChoice PlayerCard(GameState& game, int seat);

// As ClassicSeatBid.
int PlayerBid(const GameState& game, int turn, int cur, int seat);

// The declarer's two passed cards: by seat, the card number given to it.
std::array<int, SeatCount> PlayerPass(const GameState& game, int declarer);

// As ClassicSeatContract.
int PlayerContract(const GameState& game, int declarer);

// Whether the seat offered the throw-in takes it: by the classic rule for
// either player.
bool PlayerRefuses(const GameState& game, ThrowInOffer offer);

}  // namespace drevik
