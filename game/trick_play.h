#pragma once

#include "game/session.h"

namespace drevik {

// Eight tricks led first by Turn, then the end of the deal: scoring, the score
// sheet and, when a score reached 1000, the end of the game. Returns at once
// when the window closes or a new game begins.
void PlayTricks(Session& s);

// The finished trick leaves the desk towards its winner and joins the pile of
// played cards; the points labels show the deal points.
void SweepTrickToWinner(Game& game, Table& table, int winner);

}  // namespace drevik
