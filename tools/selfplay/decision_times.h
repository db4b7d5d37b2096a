#pragma once

#include <array>
#include <vector>

#include "game/model/game_state.h"

namespace drevik::selfplay {

// The times of the decisions a computer player makes for seat 0's person, by
// kind: the bid, the pass (timed at its first card, where both are chosen), the
// contract and the card. Each on the wall clock and in the process's processor
// time, which other programs on the machine do not lengthen: on as many free
// cores as the player has threads, a decision takes no longer than that.
class DecisionTimes {
 public:
  // A decision taken in game, as it stood before it, took ms on the wall clock
  // and processorMs of processor time; decisions of other kinds (the deal
  // button, "Дальше", a throw-in) are not counted.
  void Add(const GameState& game, double ms, double processorMs);
  // The line of all of them and one for each kind: how many, the median, the
  // 99th percentile and the worst, then the same in processor time. Nothing
  // when none was timed.
  void Print();

 private:
  static constexpr int Kinds = 4;
  std::array<std::vector<double>, Kinds> ms_, processorMs_;
};

}  // namespace drevik::selfplay
