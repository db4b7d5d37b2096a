#pragma once

#include "game/game_state.h"
#include "game/table.h"

namespace drevik {

// Appends card num to list; a card that is not on the table is ignored.
// The card comes to the front; clickable sets its cursor and, while HotCards
// is on, its highlight. Its click handler is left to the caller.
void AddCard(Game& game, Table& table, int num, CardList& list, bool clickable);

// Removes the last entry of card num from list by moving the last entry into
// its place. The card's click handler is cleared even when it is not in list.
void RemoveCard(Game& game, Table& table, int num, CardList& list);

}  // namespace drevik
