#pragma once

#include "game/model/game_state.h"

namespace drevik {

// The card a strong player at seat plays now, in the play of the tricks: the
// legal card with the best average, over worlds sampled from what the seat may
// know, of the deal's exact value for its side when every hand is open. The
// samples come from a seed named by that knowledge, so the same position gives
// the same card. game.Players sets the samples and the threads.
int StrongCard(const GameState& game, int seat);

}  // namespace drevik
