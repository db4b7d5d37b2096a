#pragma once

#include "game/session.h"

namespace drevik {

// Refusal modes: the condition and the seat. 0..2 fewer points than the limit
// dealt (human, left, right); 3..5 two nines in the prikup (declarer human,
// left, right); 6..8 four nines dealt; 9..11 a prikup worth less than the limit.
inline constexpr int RefusalModes = 12;
inline constexpr int DealtPointsLimit = 14, PrikupPointsLimit = 5;

// Tests one refusal condition on hand for one seat and, when it holds, lets the
// seat decide: the human is asked, a computer player decides by its rule and
// announces a refusal. True when the deal is thrown in: Dealer steps back, the
// table is cleared and the deal button shows again.
bool OfferThrowIn(Session& s, const CardList& hand, int limit, int mode);

// Clears the table after a thrown-in deal: every list emptied, every card off the table.
void ClearTable(Session& s);

}  // namespace drevik
