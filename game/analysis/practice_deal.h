#pragma once

#include <optional>

#include "game/analysis/deal_record.h"
#include "game/model/game_state.h"

namespace drevik {

// A deal played again for practice, counting nowhere: the game in progress
// waits aside meanwhile, whole, and comes back as it was once the practice is
// over. Whoever keeps the game saves nothing and tells the club nothing while
// a practice deal is Active.
class PracticeDeal {
 public:
  bool Active() const { return aside_.has_value(); }

  // Deals record's cards again in game's place, from the deal's own start, with
  // game's member and people; the game in progress goes aside unless a practice
  // deal already holds it there. False, with nothing changed, when record's
  // start does not deal.
  bool Begin(GameState& game, const RecordedDeal& record);
  // The game put aside back in game; nothing when none is.
  void End(GameState& game);
  // The practice deal's start, for its analysis; null when none is under way.
  const GameState* Start() const { return start_ ? &*start_ : nullptr; }

 private:
  std::optional<GameState> aside_;
  std::optional<GameState> start_;
};

}  // namespace drevik
