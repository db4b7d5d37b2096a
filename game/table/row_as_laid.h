#pragma once

#include "game/model/card.h"
#include "game/model/game_state.h"

namespace drevik {

// A seat's row as the table last laid it out, with the places of the cards that have left it
// since: a card given in the pass or played to a trick leaves its place empty until the row is
// laid out anew, at the next deal. Follows from the game alone, so that a table drawn afresh
// (after undo, at a resume, after a resize) has every card where the deal's events put it.
// A position that no deal led to (set up by hand) gives the hand as it is.
CardList RowAsLaid(const GameState& game, int seat);

}  // namespace drevik
