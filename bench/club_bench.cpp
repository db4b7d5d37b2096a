// The club's rating order for large clubs: the n log n computation against the exchange
// procedure it replaces, on random ratings with many equal ones, on the order that makes
// the procedure move members the most, and on a club already in order (as saved).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <random>
#include <vector>

#include "club/rating_order.h"
#include "tests/club/exchange_sort.h"

namespace drevik {
namespace {

enum Shape { RandomWithTies, MostSwaps, InOrder };

std::vector<std::int32_t> Ratings(std::size_t n, Shape shape) {
  std::vector<std::int32_t> ratings(n);
  if (shape == MostSwaps) {
    // Pairs of equal ratings descending in two halves.
    const auto half = static_cast<std::int32_t>(n / 4);
    std::size_t i = 0;
    for (std::int32_t v = half - 1; v >= 0 && i + 1 < n; --v, i += 2) {
      ratings[i] = ratings[i + 1] = v;
    }
    for (std::int32_t v = 2 * half - 1; v >= half && i + 1 < n; --v, i += 2) {
      ratings[i] = ratings[i + 1] = v;
    }
    return ratings;
  }
  std::mt19937 rng(7);
  std::uniform_int_distribution<std::int32_t> rating(-500, 1500);
  for (std::int32_t& r : ratings) {
    r = rating(rng);
  }
  if (shape == InOrder) {
    std::sort(ratings.begin(), ratings.end(), std::greater<>());
  }
  return ratings;
}

void BM_RatingOrder(benchmark::State& state) {
  const auto ratings =
      Ratings(static_cast<std::size_t>(state.range(0)), static_cast<Shape>(state.range(1)));
  for (auto _ : state) {
    benchmark::DoNotOptimize(ExchangeRatingOrder(ratings));
  }
}
BENCHMARK(BM_RatingOrder)
    ->ArgsProduct({{1000, 20000, 80000}, {RandomWithTies, MostSwaps, InOrder}})
    ->Unit(benchmark::kMillisecond);

void BM_ExchangeProcedure(benchmark::State& state) {
  const auto ratings =
      Ratings(static_cast<std::size_t>(state.range(0)), static_cast<Shape>(state.range(1)));
  for (auto _ : state) {
    benchmark::DoNotOptimize(test::ExchangeSortReference(ratings));
  }
}
BENCHMARK(BM_ExchangeProcedure)
    ->ArgsProduct({{1000, 20000}, {RandomWithTies, MostSwaps, InOrder}})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace drevik
