#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "game/flow/flow.h"
#include "game/text/state_text.h"

namespace drevik::test {

// The seat asked played at random but legally, bidding now and then, so
// that every seat declares in turn.
inline Decision RandomDecision(const GameState& g, std::mt19937& rng) {
  switch (g.Waiting) {
    case Wait::Deal:
      return Decision::Deal();
    case Wait::Bid:
    case Wait::Contract: {
      const QuestionRequest r = *PendingQuestion(g);
      return Decision::Answer(!r.CancelEnabled || rng() % 3 == 0, r.TrackMin);
    }
    case Wait::ThrowIn:
    case Wait::Marriage:
      return Decision::Answer(false);
    case Wait::Pass:
      return g.PassCount >= 2 ? Decision::Next() : Decision::Card(g.Hand(AskedSeat(g))[0].Num);
    case Wait::TakeCards:
    case Wait::NextTrick:
      return Decision::Next();
    case Wait::Card: {
      const CardList legal = PlayableCards(g);
      return Decision::Card(legal[rng() % legal.size()].Num);
    }
  }
  return Decision::Next();
}

// Plays deals of a game with g's players, the human's seat by RandomDecision
// and the deck both seeded with seed, and calls before(g) ahead of every
// decision; every step must leave a state that play reaches. Stops at the first failure.
inline void PlayRandomDeals(GameState g, int deals, std::uint32_t seed,
                            const std::function<void(const GameState&)>& before) {
  std::mt19937 rng(seed);
  g.Rules = IntToRules(DefaultRules);
  g.Chance = Random(seed);
  Apply(g, Human, Decision::NewGame());
  for (int deal = 0; deal < deals; ++deal) {
    if (g.GameOver)
      Apply(g, Human, Decision::NewGame());
    Apply(g, Human, Decision::Deal());
    while (g.Waiting != Wait::Deal) {
      before(g);
      ASSERT_EQ(Apply(g, Human, RandomDecision(g, rng)), Refusal::None) << StateText(g);
      ASSERT_EQ(CheckState(g), std::nullopt) << StateText(g);
      if (testing::Test::HasFailure())
        return;
    }
  }
}

}  // namespace drevik::test
