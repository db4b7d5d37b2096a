#pragma once

#include <algorithm>
#include <cstdint>
#include <thread>
#include <vector>

#include "game/model/player_kind.h"
#include "game/strong/deal_solver.h"

namespace drevik {

// The fewest worlds any decision samples.
inline constexpr int MinSamples = 4;

// A share of the worlds the players may sample, for a decision whose searches
// cost more than a card's late in the deal.
inline int SampleShare(const SeatPlayers& players, int numerator, int denominator) {
  return std::max(MinSamples, players.Samples * numerator / denominator);
}

// Each thread keeps its solver from one search to the next.
inline DealSolver& ThreadSolver() {
  thread_local DealSolver solver;
  return solver;
}

// Calls each(i, solver) for every sample i below samples, spread over at most
// the players' threads (this one among them), each with a solver of its own.
// Each sample's searches start afresh and share the decision's work evenly; a
// sample whose searches give up is left out, so that no world costs more than
// its share, and which are left out does not depend on the threads. Returns,
// for each sample, whether it finished. each must write only what belongs to
// its own sample.
template <typename Each>
std::vector<std::uint8_t> ForSamples(int samples, const SeatPlayers& players, Each each) {
  const int threads = std::clamp(static_cast<int>(players.Threads), 1, std::max(1, samples));
  const std::uint64_t share = players.Work / static_cast<std::uint64_t>(std::max(1, samples));
  std::vector<std::uint8_t> finished(static_cast<std::size_t>(std::max(0, samples)));
  const auto run = [&](int first) {
    DealSolver& solver = ThreadSolver();
    for (int i = first; i < samples; i += threads) {
      solver.BeginWork(share);
      each(i, solver);
      finished[static_cast<std::size_t>(i)] = solver.GaveUp() ? 0 : 1;
    }
  };
  std::vector<std::jthread> helpers;
  for (int t = 1; t < threads; ++t)
    helpers.emplace_back(run, t);
  run(0);
  helpers.clear();  // joined before their samples are read
  return finished;
}

// The values of the samples that finished, in sample order.
template <typename Value>
std::vector<Value> FinishedOnly(const std::vector<Value>& values,
                                const std::vector<std::uint8_t>& finished) {
  std::vector<Value> kept;
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (finished[i] != 0)
      kept.push_back(values[i]);
  }
  return kept;
}

}  // namespace drevik
