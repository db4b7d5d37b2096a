#pragma once

#include "game/game_state.h"
#include "game/table.h"

namespace drevik {

// The number of the card computer seat 1 or 2 plays from its hand now (the
// hand must not be empty). A lead that declares a marriage sets Trump and
// credits the seat's deal points before returning. When no rule picks a card
// it tells the player through a message box and plays the first candidate.
int ChooseCard(GameState& game, Table& table, int seat);

}  // namespace drevik
