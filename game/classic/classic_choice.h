#pragma once

#include <array>

#include "game/model/game_state.h"
#include "game/model/throw_in_offer.h"

namespace drevik {

// The classic players' decisions for any seat: the human's is moved to a
// computer seat, where they decide. What a strong player decides where every
// world it sampled was too long to search.

int ClassicBid(const GameState& game, int turn, int cur, int seat);

// By seat, the card number given to it.
std::array<int, SeatCount> ClassicPass(const GameState& game, int declarer);

int ClassicContract(const GameState& game, int declarer);

// The card only: a marriage it declares is left to the caller.
int ClassicCard(const GameState& game, int seat);

// Whether the seat offered the throw-in takes it, in any seat.
bool ClassicThrowIn(const GameState& game, ThrowInOffer offer);

}  // namespace drevik
