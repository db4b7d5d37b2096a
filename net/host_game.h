#pragma once

#include <functional>
#include <string>

#include "game/flow/flow.h"
#include "game/model/decision.h"
#include "game/model/game_state.h"

namespace drevik::net {

// Where a hosted table's one game lives and how a decision reaches it: the host's own for a
// table without a screen, or the window's game, whose pump acts on a decision once what the
// table shows is done. Whoever applies a decision the game takes tells the session so
// (HostSession::Taken).
class HostGame {
 public:
  using Answer = std::function<void(Refusal)>;

  virtual const GameState& Game() const = 0;
  // Acts on the seat's decision; answer is told the game's answer once, at once or later.
  virtual void Decide(int seat, Decision decision, Answer answer) = 0;
  // Keeps a line the seat said at the table with the deal (AddSaid); false past the deal's
  // room.
  virtual bool Say(int seat, const std::string& line) = 0;

 protected:
  ~HostGame() = default;
};

}  // namespace drevik::net
