#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace drevik::test {

// The procedure the club has always sorted by, n²/2 comparisons, kept as the reference
// for the order of equal ratings: the positions of the ratings, first shown first.
inline std::vector<std::size_t> ExchangeSortReference(const std::vector<std::int32_t>& ratings) {
  std::vector<std::size_t> order(ratings.size());
  for (std::size_t i = 0; i < order.size(); ++i) {
    order[i] = i;
  }
  const std::size_t n = order.size();
  for (std::size_t i = 0; i + 1 < n; ++i) {
    for (std::size_t j = n - 1; j > i; --j) {
      if (ratings[order[i]] < ratings[order[j]]) {
        std::swap(order[i], order[j]);
      }
    }
  }
  return order;
}

}  // namespace drevik::test
