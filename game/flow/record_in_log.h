#pragma once

#include <string>

#include "game/model/deal_log.h"
#include "game/model/game_state.h"
#include "game/table/event.h"

namespace drevik {

// Adds what event shows to the log of the deal in now; a new deal starts a new log.
void RecordInLog(DealLog& log, const Event& event, const GameState& now);

// Keeps a line seat said at the table in the deal's log; false when the deal has kept as many
// as it keeps. The game itself does not change: no decision depends on what is said.
bool AddSaid(GameState& game, int seat, std::string text);

}  // namespace drevik
