#pragma once

#include <random>
#include <vector>

#include "game/analysis/deal_record.h"
#include "game/flow/flow.h"
#include "tests/game/random_deals.h"

namespace drevik::test {

struct Transcript : EventSink {
  std::vector<Event> events;
  void Happened(const Event& e, const GameState&) override { events.push_back(e); }
};

struct PlayedDeal {
  GameState before;  // at the deal button
  GameState after;   // back at the deal button, or where the deal was left
  std::vector<Event> events;
};

// Deals of a game with the human's seat played at random; each stops after
// stopAfter decisions of the human when that is given.
inline std::vector<PlayedDeal> PlayDeals(int count, std::uint32_t seed, PlayerKind opponents,
                                         int stopAfter = -1, std::uint8_t people = PersonAtSeat0) {
  std::mt19937 rng(seed);
  GameState g;
  g.Rules = IntToRules(DefaultRules);
  g.Chance = Random(seed);
  g.Players.Chosen = OpponentsOf(opponents);
  g.Players.Samples = 6;
  g.Players.People = people;
  Apply(g, Human, Decision::NewGame());
  std::vector<PlayedDeal> deals;
  while (static_cast<int>(deals.size()) < count) {
    if (g.GameOver)
      Apply(g, Human, Decision::NewGame());
    PlayedDeal d{.before = g};
    Transcript t;
    Apply(g, Human, Decision::Deal(), &t);
    for (int n = 0; g.Waiting != Wait::Deal && n != stopAfter; ++n)
      Apply(g, AskedSeat(g), RandomDecision(g, rng), &t);
    d.after = g;
    d.events = std::move(t.events);
    if (HasDeal(g))
      deals.push_back(std::move(d));
    if (g.Waiting != Wait::Deal)
      return deals;
  }
  return deals;
}

}  // namespace drevik::test
