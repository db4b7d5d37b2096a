#pragma once

#include <algorithm>
#include <random>

#include "game/model/game_state.h"

namespace drevik::test {

// Deals the cards of the two seats other than seat afresh, keeping how many
// each holds: what seat cannot see.
inline GameState WithOthersRedealt(const GameState& g, int seat, std::mt19937& rng) {
  GameState copy = g;
  CardList& a = copy.Hand(NextSeat(seat));
  CardList& b = copy.Hand(NextSeat(NextSeat(seat)));
  CardList pool = a;
  for (const Card& k : b)
    pool.push_back(k);
  std::shuffle(pool.begin(), pool.end(), rng);
  const auto split = pool.begin() + static_cast<std::ptrdiff_t>(a.size());
  a = CardList(pool.begin(), split);
  b = CardList(split, pool.end());
  return copy;
}

}  // namespace drevik::test
