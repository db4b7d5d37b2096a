// A whole deal's analysis: every card of the person's seat solved with every
// hand open and weighed on the strong player's worlds, on two threads, against
// classic and against strong opponents; and every seat's cards with the open
// hands only, as drevik-analyse does.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "game/analysis/deal_analysis.h"
#include "game/flow/flow.h"
#include "tests/game/random_deals.h"

namespace drevik {
namespace {

constexpr int DealCount = 8;

// Finished deals of a game against two opponents of kind.
std::vector<RecordedDeal> FinishedDeals(PlayerKind kind) {
  std::mt19937 rng(5);
  GameState g;
  g.Rules = IntToRules(DefaultRules);
  g.Chance = Random(5);
  g.Players.Chosen = OpponentsOf(kind);
  Apply(g, Human, Decision::NewGame());
  std::vector<RecordedDeal> deals;
  while (static_cast<int>(deals.size()) < DealCount) {
    if (g.GameOver)
      Apply(g, Human, Decision::NewGame());
    const GameState before = g;
    Apply(g, Human, Decision::Deal());
    while (g.Waiting != Wait::Deal)
      Apply(g, AskedSeat(g), test::RandomDecision(g, rng));
    if (std::optional<RecordedDeal> r = RecordOfDeal(g, &before))
      deals.push_back(std::move(*r));
  }
  return deals;
}

void Analyse(benchmark::State& state, AnalysisOptions options,
             PlayerKind opponents = PlayerKind::Classic) {
  const std::vector<RecordedDeal> deals = FinishedDeals(opponents);
  std::size_t i = 0;
  for (auto _ : state) {
    DealAnalysis analysis(deals[i++ % deals.size()], options);
    analysis.Start();
    analysis.Wait();
    benchmark::DoNotOptimize(analysis.done());
  }
}

void BM_AnalyseDealTwoCores(benchmark::State& state) {
  Analyse(state, {.AllSeats = false, .Fair = true, .Threads = 2});
}
BENCHMARK(BM_AnalyseDealTwoCores)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(16);

void BM_AnalyseEverySeatOpenTwoCores(benchmark::State& state) {
  Analyse(state, {.AllSeats = true, .Fair = false, .Threads = 2});
}
BENCHMARK(BM_AnalyseEverySeatOpenTwoCores)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(16);

// Against strong opponents the replay takes their searches again.
void BM_AnalyseDealStrongOpponentsTwoCores(benchmark::State& state) {
  Analyse(state, {.AllSeats = false, .Fair = true, .Threads = 2}, PlayerKind::Strong);
}
BENCHMARK(BM_AnalyseDealStrongOpponentsTwoCores)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(8);

}  // namespace
}  // namespace drevik
