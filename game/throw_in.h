#pragma once

#include "game/session.h"
#include "game/throw_in_offer.h"

namespace drevik {

// Whether the offer's reason holds: the seat's dealt hand for the dealt reasons,
// the prikup for the prikup's.
bool ThrowInAllowed(const GameState& game, ThrowInOffer offer);

// When the offer's reason holds, lets the seat decide: the human is asked, a
// computer player decides by its rule and announces a refusal. True when the
// deal is thrown in: Dealer steps back, the table is cleared and the deal
// button shows again.
bool OfferThrowIn(Session& s, ThrowInOffer offer);

// Clears the table after a thrown-in deal: every list emptied, every card off the table.
void ClearTable(Session& s);

}  // namespace drevik
