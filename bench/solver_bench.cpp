// The exact solver's speed: whole open deals from the first trick, and the
// positions it searches per second.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <vector>

#include "game/strong/deal_solver.h"

namespace drevik {
namespace {

constexpr int DealCount = 64;
constexpr int OpeningContract = 100;

// Eight cards to each seat, a random declarer to lead, no trump yet.
std::vector<OpenDeal> RandomDeals(int tricksLeft) {
  std::mt19937 rng(7);
  std::vector<OpenDeal> deals;
  for (int i = 0; i < DealCount; ++i) {
    std::vector<int> bits(CardCount);
    std::iota(bits.begin(), bits.end(), 0);
    std::shuffle(bits.begin(), bits.end(), rng);
    OpenDeal d;
    for (int seat = 0; seat < SeatCount; ++seat) {
      for (int j = 0; j < tricksLeft; ++j)
        d.Hands[static_cast<std::size_t>(seat)] |=
            1u << bits[static_cast<std::size_t>(seat * TricksPerDeal + j)];
    }
    d.Declarer = static_cast<std::uint8_t>(rng() % SeatCount);
    d.Leader = d.Declarer;
    d.TrickNo = static_cast<std::uint8_t>(TricksPerDeal + 1 - tricksLeft);
    d.NoFirstMarriage = true;
    d.Bid = OpeningContract + static_cast<std::int16_t>(5 * (rng() % 10));
    deals.push_back(d);
  }
  return deals;
}

void SolveDeals(benchmark::State& state, Goal goal) {
  const std::vector<OpenDeal> deals = RandomDeals(static_cast<int>(state.range(0)));
  std::size_t i = 0;
  std::uint64_t nodes = 0;
  for (auto _ : state) {
    // A fresh solver each time: no table left from the same deal.
    DealSolver solver;
    benchmark::DoNotOptimize(solver.Solve(deals[i++ % deals.size()], goal));
    nodes += solver.nodes();
  }
  state.counters["positions/s"] =
      benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kIsRate);
  state.counters["positions/solve"] =
      benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kAvgIterations);
}

void BM_SolveDeal(benchmark::State& state) {
  SolveDeals(state, Goal::Deal);
}
void BM_SolveDeclarerPoints(benchmark::State& state) {
  SolveDeals(state, Goal::DeclarerPoints);
}
// Every card of the first lead, as a sampling player asks: one table for all.
void SolveMoves(benchmark::State& state, Goal goal) {
  const std::vector<OpenDeal> deals = RandomDeals(static_cast<int>(state.range(0)));
  std::size_t i = 0;
  for (auto _ : state) {
    DealSolver solver;
    benchmark::DoNotOptimize(solver.SolveMoves(deals[i++ % deals.size()], goal));
  }
}
void BM_SolveMovesDeal(benchmark::State& state) {
  SolveMoves(state, Goal::Deal);
}
void BM_SolveMovesDeclarerPoints(benchmark::State& state) {
  SolveMoves(state, Goal::DeclarerPoints);
}
BENCHMARK(BM_SolveMovesDeal)->Arg(8)->Arg(6)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SolveMovesDeclarerPoints)->Arg(8)->Arg(6)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SolveDeal)->Arg(4)->Arg(6)->Arg(8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SolveDeclarerPoints)->Arg(8)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace drevik
