#pragma once

#include <vector>

#include "game/model/game_state.h"
#include "game/table/event.h"
#include "game/table/table.h"

namespace drevik {

// A friend's table draws the cards it has not seen as stand-ins (table_of_view.h), so a card
// another seat plays may lie face down in a third seat's row. Before a step's events are shown,
// each such card changes places with a face-down card of the seat that plays it, so that it
// leaves the right hand; the two are backs, and the swap cannot be seen. drawn is the table as
// it was laid out last; the events are turned to its chair.
void SwapStandInsForPlays(Table& table, const GameState& drawn, const std::vector<Event>& events);

}  // namespace drevik
