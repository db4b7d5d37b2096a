#pragma once

#include "game/session.h"

namespace drevik {

// Appends card num (1..24) to list. On the table the card comes to the front;
// clickable sets its cursor and, while HotCards is on, its highlight. Its click
// handler is left to the caller.
void AddCard(Session& s, int num, CardList& list, bool clickable);

// Removes the last entry of card num (1..24) from list by moving the last entry
// into its place. Unless list is empty, the card's click handler is cleared, even
// when the card is not in list.
void RemoveCard(Session& s, int num, CardList& list);

}  // namespace drevik
