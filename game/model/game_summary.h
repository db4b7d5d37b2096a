#pragma once

#include <cstdint>
#include <optional>

#include "game/model/game_state.h"

namespace drevik {

// What a finished game comes to, for the player: who won and by how much, and, for the
// club's member in seat 0, the game's result and the rating before and after it (the
// rating is the mean result of the member's games).
struct GameSummary {
  int Winner = 0;
  std::int32_t WinnerScore = 0;
  int RunnerUp = 0;
  std::int32_t Margin = 0;  // the winner's score over the runner-up's
  struct Club {
    std::int32_t Result = 0;
    std::int32_t RatingBefore = 0;
    std::int32_t RatingAfter = 0;
  };
  std::optional<Club> Member;  // none where no member of the club played seat 0
};

// The summary of game once it is won, its member's record already counting it; none
// while the game goes on.
std::optional<GameSummary> SummaryOf(const GameState& game);

}  // namespace drevik
