// Throughput of the hand valuation and the trick comparison over random hands.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <numeric>
#include <random>

#include "game/classic/hand_value.h"
#include "game/model/trick.h"

namespace drevik {
namespace {

std::vector<CardList> RandomHands(std::size_t count, std::size_t size) {
  std::mt19937 rng(12345);
  std::vector<int> deck(CardCount);
  std::iota(deck.begin(), deck.end(), 1);
  std::vector<CardList> hands(count);
  for (CardList& hand : hands) {
    std::shuffle(deck.begin(), deck.end(), rng);
    for (std::size_t i = 0; i < size; ++i)
      hand.push_back(CardOfNum(deck[i]));
  }
  return hands;
}

void BM_HandValue(benchmark::State& state) {
  const auto hands = RandomHands(4096, static_cast<std::size_t>(state.range(0)));
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(HandValue(hands[i++ & 4095]));
  }
}
BENCHMARK(BM_HandValue)->Arg(7)->Arg(8);

void BM_TrickCompare(benchmark::State& state) {
  const auto tricks = RandomHands(4096, 3);
  std::size_t i = 0;
  for (auto _ : state) {
    const CardList& t = tricks[i & 4095];
    benchmark::DoNotOptimize(TrickCompare(t[0], t[1], t[2], static_cast<int>(i % 5)));
    ++i;
  }
}
BENCHMARK(BM_TrickCompare);

}  // namespace
}  // namespace drevik
