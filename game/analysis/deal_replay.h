#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/analysis/deal_record.h"
#include "game/model/game_state.h"
#include "game/strong/deal_solver.h"
#include "game/table/event.h"

namespace drevik {

// A deal played again from its record: the people's decisions taken from the
// record, the computer seats deciding as they do.
struct ReplayedDeal {
  // The game where the record ends.
  GameState Final;
  // By action of the record: the game as a person met that decision (a bid,
  // the pass's first card, the contract or a card); empty for the rest.
  std::vector<std::optional<GameState>> Before;
  // The card play's start, once the contract was declared.
  std::optional<OpenDeal> Play;
  // Why the record could not be played again: a decision the game refused, or
  // a computer seat that now decides otherwise than the record says.
  std::optional<std::string> Error;
};

// Plays record again; every event goes to out when given.
ReplayedDeal ReplayDeal(const RecordedDeal& record, EventSink* out = nullptr);

}  // namespace drevik
