#pragma once

#include "game/model/deal_log.h"
#include "game/model/game_state.h"
#include "game/table/event.h"

namespace drevik {

// Adds what event shows to the log of the deal in now; a new deal starts a new log.
void RecordInLog(DealLog& log, const Event& event, const GameState& now);

}  // namespace drevik
