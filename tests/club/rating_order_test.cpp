#include "club/rating_order.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "tests/club/exchange_sort.h"

namespace drevik {
namespace {

using test::ExchangeSortReference;

TEST(ExchangeRatingOrder, SmallCasesByHand) {
  const struct {
    std::vector<std::int32_t> ratings;
    std::vector<std::size_t> order;
  } cases[] = {
      {{}, {}},
      {{7}, {0}},
      {{5, 5, 5}, {0, 1, 2}},
      {{1, 2, 3}, {2, 1, 0}},
      // The pass at the 10 meets the later 30 first: equal ratings change places.
      {{10, 30, 20, 30, -5, -40, 0}, {3, 1, 2, 0, 6, 4, 5}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ExchangeRatingOrder(c.ratings), c.order);
    EXPECT_EQ(ExchangeSortReference(c.ratings), c.order);
  }
}

TEST(ExchangeRatingOrder, EqualsTheExchangeProcedureOnRandomClubsWithEqualRatings) {
  std::mt19937 rng(17);
  for (int club = 0; club < 20000; ++club) {
    const std::size_t size = std::uniform_int_distribution<std::size_t>(0, 40)(rng);
    const std::int32_t distinct = std::uniform_int_distribution<std::int32_t>(1, 8)(rng);
    std::uniform_int_distribution<std::int32_t> rating(-distinct, distinct);
    std::vector<std::int32_t> ratings(size);
    for (std::int32_t& r : ratings) {
      r = rating(rng);
    }
    ASSERT_EQ(ExchangeRatingOrder(ratings), ExchangeSortReference(ratings))
        << "club " << club << " of " << size;
  }
}

TEST(ExchangeRatingOrder, EqualsTheExchangeProcedureOnLargeClubs) {
  std::mt19937 rng(29);
  for (const std::int32_t distinct : {2, 20, 300, 1000000}) {
    std::uniform_int_distribution<std::int32_t> rating(-distinct, distinct);
    std::vector<std::int32_t> ratings(1500);
    for (std::int32_t& r : ratings) {
      r = rating(rng);
    }
    EXPECT_EQ(ExchangeRatingOrder(ratings), ExchangeSortReference(ratings)) << distinct;
  }
}

// Pairs of equal ratings, descending in two halves: the procedure moves members of
// equal rating back and forth about n²/8 times here.
TEST(ExchangeRatingOrder, EqualsTheExchangeProcedureWhereItSwapsMost) {
  std::vector<std::int32_t> ratings;
  const std::int32_t half = 400;
  for (std::int32_t v = half - 1; v >= 0; --v) {
    ratings.insert(ratings.end(), {v, v});
  }
  for (std::int32_t v = 2 * half - 1; v >= half; --v) {
    ratings.insert(ratings.end(), {v, v});
  }
  EXPECT_EQ(ExchangeRatingOrder(ratings), ExchangeSortReference(ratings));
}

}  // namespace
}  // namespace drevik
