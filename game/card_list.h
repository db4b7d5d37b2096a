#pragma once

#include "game_state.h"
#include "table.h"

namespace drevik {

// Appends card num to list; a card that is not on the table is ignored.
// The card comes to the front; clickable sets its cursor and, while HotCards
// is on, its highlight. Its click handler is left to the caller.
void ArrAdd(Game& game, Table& table, int num, TKarts& list, bool clickable);

// Removes the last entry of card num from list by moving the last entry into
// its place. The card's click handler is cleared even when it is not in list.
void ArrDel(Game& game, Table& table, int num, TKarts& list);

}  // namespace drevik
