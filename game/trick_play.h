#pragma once

#include "game/session.h"

namespace drevik {

// How the trick play of a deal ended.
enum class TricksOutcome : std::uint8_t {
  Stopped,  // the window closed or a new game began
  Scored,   // the deal is scored and the game goes on
  GameWon   // the deal is scored and a score reached 1000
};

// Eight tricks led first by Turn, then the end of the deal: scoring and the
// score sheet. Returns at once when the window closes or a new game begins.
TricksOutcome PlayTricks(Session& s);

// The finished trick leaves the desk towards its winner, joins the pile of
// played cards and becomes the last trick; the points labels show the deal points.
void SweepTrickToWinner(Session& s, int winner);

}  // namespace drevik
