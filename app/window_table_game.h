#pragma once

#include <string>
#include <utility>

#include "game/flow/decision_pump.h"
#include "game/flow/record_in_log.h"
#include "game/model/game_state.h"
#include "net/host_game.h"

namespace drevik {

// The program's game as its table's: a friend's decision goes through the pump as the host's
// own do, acted on once what the table shows is done.
class WindowTableGame final : public net::HostGame {
 public:
  WindowTableGame(GameState& game, DecisionPump& pump) : game_(game), pump_(pump) {}
  const GameState& Game() const override { return game_; }
  void Decide(int seat, Decision decision, Answer answer) override {
    pump_.DecideFor(seat, decision, std::move(answer));
  }
  bool Say(int seat, const std::string& line) override { return AddSaid(game_, seat, line); }

 private:
  GameState& game_;
  DecisionPump& pump_;
};

}  // namespace drevik
