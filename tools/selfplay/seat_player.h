#pragma once

#include "game/model/decision.h"
#include "game/model/game_state.h"
#include "game/model/player_kind.h"

namespace drevik::selfplay {

// The human's seat played by a computer player, through the decisions the
// human makes: the classic player (deciding as they would in a computer seat),
// the strong player or the master. A throw-in is answered by the classic rule for both,
// and the marriage question on the first trick plays the card without one, as
// the rule of that trick asks.
class SeatPlayer {
 public:
  explicit SeatPlayer(PlayerKind kind) : kind_(kind) {}

  Decision Decide(const GameState& game);

 private:
  Decision Bid(const GameState& game) const;
  Decision Pass(const GameState& game);
  Decision Contract(const GameState& game) const;
  Decision Card(const GameState& game) const;

  PlayerKind kind_;
  int secondPass_ = 0;  // the card to pass once the first is given
};

}  // namespace drevik::selfplay
