#pragma once

#include <algorithm>
#include <thread>
#include <vector>

#include "game/deal_solver.h"
#include "game/player_kind.h"

namespace drevik {

// The fewest worlds any decision samples.
inline constexpr int MinSamples = 4;

// A share of the worlds the players may sample, for a decision whose searches
// cost more than a card's late in the deal.
inline int SampleShare(const SeatPlayers& players, int numerator, int denominator) {
  return std::max(MinSamples, players.Samples * numerator / denominator);
}

// Each thread keeps its solver's table from one search to the next.
inline DealSolver& ThreadSolver() {
  thread_local DealSolver solver;
  return solver;
}

// Calls each(i, solver) for every sample i below samples, spread over at most
// threads threads (this one among them), each with a solver of its own. each
// must write only what belongs to its own sample.
template <typename Each>
void ForSamples(int samples, int threads, Each each) {
  threads = std::clamp(threads, 1, std::max(1, samples));
  const auto run = [&](int first) {
    DealSolver& solver = ThreadSolver();
    for (int i = first; i < samples; i += threads)
      each(i, solver);
  };
  std::vector<std::jthread> helpers;
  for (int t = 1; t < threads; ++t)
    helpers.emplace_back(run, t);
  run(0);
}

}  // namespace drevik
