#pragma once

#include <random>

#include "game/flow.h"

namespace drevik::test {

// The human's seat played at random but legally, bidding now and then, so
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
      return g.PassCount >= 2 ? Decision::Next() : Decision::Card(g.Hand(Human)[0].Num);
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

}  // namespace drevik::test
