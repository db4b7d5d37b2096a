#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace drevik {

// The order the club has always shown its members in: highest rating first, with
// equal ratings in the order left by the exchange procedure
//   for i in 0..n-2: for j from n-1 down to i+1: if r[i] < r[j], swap r[i] and r[j]
// which depends on all the ratings, not just the equal ones. Computed in O(n log n)
// instead of the procedure's n²/2 comparisons. The result lists the positions of
// the ratings, first shown first.
std::vector<std::size_t> ExchangeRatingOrder(const std::vector<std::int32_t>& ratings);

}  // namespace drevik
