#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "game/model/decision.h"
#include "game/model/game_state.h"

namespace drevik {

// The human's decisions of the current deal that can be taken back, each kept as
// the game stood just before it: a bid or any answer in the auction, a throw-in
// answer, a card passed or taken back, the contract, a card played. Going on
// ("Дальше", "Берем", "Берите") and a marriage answer are part of the decision
// before them. A new deal, a new game and a finished game forget them all: the
// club has the result by then. Undo is for a table with one person: with more
// people one of them would take back what the others saw, so none is kept.
class UndoHistory {
 public:
  // Notes that decision took the game from before to after; a decision the game
  // refused (a card against the rules) is not kept.
  void Applied(const GameState& before, Decision decision, const GameState& after);
  bool CanUndo() const { return !states_.empty(); }
  // The game as it stood before the latest decision kept, which is forgotten.
  std::optional<GameState> Undo();
  void Clear() { states_.clear(); }
  // The games before the decisions kept, the earliest first: kept with a saved game, and taken
  // up again with it.
  const std::vector<GameState>& Kept() const { return states_; }
  void Restore(std::vector<GameState> states) { states_ = std::move(states); }
  // The game at the button of the latest deal, kept until a new game: what the
  // deal's analysis and its playing again start from. A game taken up again
  // may have been dealt from another: see RecordOfDeal.
  const std::optional<GameState>& DealStart() const { return dealStart_; }

 private:
  std::vector<GameState> states_;
  std::optional<GameState> dealStart_;
};

}  // namespace drevik
