#pragma once

#include <array>

#include "game/model/game_state.h"
#include "game/strong/card_mask.h"
#include "game/strong/strong_level.h"

namespace drevik {

// The card a strong player at seat plays now, in the play of the tricks: the
// legal card with the best average, over worlds sampled from what the seat may
// know, of the deal's exact value for its side when every hand is open. The
// samples come from a seed named by that knowledge, so the same position gives
// the same card. game.Players sets the samples and the threads, the level what
// else it weighs.
int StrongCard(const GameState& game, int seat, const StrongLevel& level = StrongPlayerLevel);

// How the strong player weighs each card it may play: by card bit, the sum over
// the sampled worlds that finished of the card's value for the seat's side,
// each world counted by its weight (1 unless the level reads the table).
// No worlds are sampled when there is no choice.
struct CardJudgement {
  CardMask Legal = 0;
  std::array<double, CardCount> Sum{};
  int Worlds = 0;
  double Weight = 0;  // of the worlds that finished
};
CardJudgement JudgeCards(const GameState& game, int seat,
                         const StrongLevel& level = StrongPlayerLevel);

}  // namespace drevik
