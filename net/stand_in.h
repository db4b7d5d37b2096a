#pragma once

#include "game/model/decision.h"
#include "game/model/game_state.h"

namespace drevik::net {

// The decision a classic player makes in the seat the game asks now, for a friend whose
// connection dropped and whose wait ran out: the classic rules' hint where it gives one and
// the game takes it, else the first decision the game takes there.
Decision StandInDecision(const GameState& game);

}  // namespace drevik::net
