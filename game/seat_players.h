#pragma once

#include "game/computer_play.h"
#include "game/game_state.h"
#include "game/pass_choice.h"

namespace drevik {

// The decisions of computer seats, each by the player game.Players seats
// there: the described rules, or the strong player's search.

// As ChooseCard: a lead that declares a marriage sets Trump and credits the
// seat's deal points before returning.
CardChoice PlayerCard(GameState& game, int seat);

}  // namespace drevik
