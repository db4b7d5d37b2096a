#pragma once

#include <array>
#include <vector>

#include "game/model/game_state.h"

namespace drevik::selfplay {

// The wall-clock times of the decisions a computer player makes for seat 0's
// person, by kind: the bid, the pass (timed at its first card, where both
// are chosen), the contract and the card.
class DecisionTimes {
 public:
  // A decision taken in game, as it stood before it, took ms; decisions of
  // other kinds (the deal button, "Дальше", a throw-in) are not counted.
  void Add(const GameState& game, double ms);
  // The line of all of them and one for each kind: how many, the median, the
  // 99th percentile and the worst. Nothing when none was timed.
  void Print();

 private:
  static constexpr int Kinds = 4;
  std::array<std::vector<double>, Kinds> ms_;
};

}  // namespace drevik::selfplay
