#pragma once

#include "game/model/game_state.h"

namespace drevik {

struct CardChoice {
  int Num = 0;
  bool ByRule = true;  // false: no rule picked a card and the first candidate was taken
};

// The card computer seat 1 or 2 plays from its hand now (0 from an empty hand).
// A lead that declares a marriage sets Trump and credits the seat's deal points
// before returning.
CardChoice ChooseCard(GameState& game, int seat);

}  // namespace drevik
