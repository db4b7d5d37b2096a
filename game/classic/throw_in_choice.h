#pragma once

#include "game/model/game_state.h"
#include "game/model/throw_in_offer.h"

namespace drevik {

// Whether the offer's reason holds: the seat's dealt hand for the dealt reasons,
// the prikup for the prikup's.
bool ThrowInAllowed(const GameState& game, ThrowInOffer offer);

// Does a computer seat throw the deal in when offered? Offers to the human give
// false. Reads the seat's own hand and Bid only.
bool ClassicRefuses(const GameState& game, ThrowInOffer offer);

}  // namespace drevik
