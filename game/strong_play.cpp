#include "game/strong_play.h"

#include <algorithm>
#include <array>
#include <thread>
#include <vector>

#include "game/deal_solver.h"
#include "game/world_sampler.h"

namespace drevik {

namespace {

// The value of every card, summed over samples first, first + step, ...
std::array<long, CardCount> SampleSums(const SeatKnowledge& known, int first, int step,
                                       int samples, DealSolver& solver) {
  std::array<long, CardCount> sums{};
  const std::uint64_t seed = KnowledgeSeed(known);
  const int side = known.Seat == known.Public.Declarer ? 1 : -1;
  for (int i = first; i < samples; i += step) {
    Random random(seed + static_cast<std::uint64_t>(i));
    OpenDeal world = known.Public;
    world.Hands = SampleHands(known, random);
    for (const DealSolver::MoveValue& m : solver.SolveMoves(world, Goal::Deal))
      sums[m.Bit] += side * m.Value;
  }
  return sums;
}

// Each thread keeps its solver's table from one decision to the next.
DealSolver& ThreadSolver() {
  thread_local DealSolver solver;
  return solver;
}

}  // namespace

int StrongCard(const GameState& game, int seat) {
  const SeatKnowledge known = KnowledgeOf(game, seat);
  const CardMask legal = LegalMoves(known.Public);
  if (legal == 0)
    return 0;
  if (CountCards(legal) == 1)
    return NumOfBit(LowestBit(legal));
  const int samples = std::max(1, int{game.Players.Samples});
  const int threads = std::clamp(int{game.Players.Threads}, 1, samples);
  std::vector<std::array<long, CardCount>> sums(static_cast<std::size_t>(threads));
  {
    std::vector<std::jthread> helpers;
    for (int t = 1; t < threads; ++t) {
      helpers.emplace_back([&, t] {
        sums[static_cast<std::size_t>(t)] =
            SampleSums(known, t, threads, samples, ThreadSolver());
      });
    }
    sums[0] = SampleSums(known, 0, threads, samples, ThreadSolver());
  }
  int best = -1;
  long bestSum = 0;
  for (CardMask m = legal; m != 0; m &= m - 1) {
    const int bit = LowestBit(m);
    long sum = 0;
    for (const auto& s : sums)
      sum += s[static_cast<std::size_t>(bit)];
    if (best < 0 || sum > bestSum) {
      best = bit;
      bestSum = sum;
    }
  }
  return NumOfBit(best);
}

}  // namespace drevik
