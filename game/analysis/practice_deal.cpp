/*
 * Swaps a practice deal into the game's place and back; one End undoes several Begins, since only
 * the first sets the game aside.
 */
#include "game/analysis/practice_deal.h"

#include "game/flow/flow.h"

namespace drevik {

bool PracticeDeal::Begin(GameState& game, const RecordedDeal& record) {
  GameState practice = record.Start;
  practice.Player = game.Player;
  practice.Players.People = game.Players.People;
  // Copied before DealAgain changes practice, so that Start gives the game still waiting for its
  // deal.
  GameState start = practice;
  if (!DealAgain(practice, record.Deck))
    return false;
  if (!aside_)
    aside_ = game;
  start_ = std::move(start);
  game = std::move(practice);
  return true;
}

void PracticeDeal::End(GameState& game) {
  if (!aside_)
    return;
  game = std::move(*aside_);
  aside_.reset();
  start_.reset();
}

}  // namespace drevik
