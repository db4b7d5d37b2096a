#include "history/history_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>

#include "tests/history/sample_deals.h"
#include "tests/temp_cwd.h"

namespace drevik::test {
namespace {

TEST(HistoryReader, TheLatestRequestIsAlwaysReadAndToldLast) {
  TempCwd cwd;
  {
    HistoryOpening opening;
    auto db = HistoryDb::OpenForWriting(HistoryFile, opening);
    for (int row = 1; row <= 30; ++row)
      ASSERT_EQ(db->AddDeal(SampleDeal("Аня", row, row % 3, 100, true)), std::nullopt);
  }
  std::mutex mutex;
  std::condition_variable told;
  std::vector<unsigned> numbers;
  std::vector<int> deals;
  HistoryReader reader([&](unsigned request, LoadedHistory loaded) {
    const std::lock_guard lock(mutex);
    numbers.push_back(request);
    deals.push_back(loaded.Counted.Deals);
    told.notify_all();
  });
  constexpr unsigned Requests = 20;
  for (unsigned request = 1; request <= Requests; ++request)
    reader.Read(request, HistoryFile, request % 2 == 0 ? "Аня" : "Никто", {});
  std::unique_lock lock(mutex);
  // Bounded, so a lost request fails the test rather than hanging it.
  ASSERT_TRUE(told.wait_for(lock, std::chrono::minutes(1),
                            [&] { return !numbers.empty() && numbers.back() == Requests; }));
  // Those made while one was read gave way to the next; none is told twice or out of order.
  EXPECT_LE(numbers.size(), static_cast<std::size_t>(Requests));
  EXPECT_TRUE(std::is_sorted(numbers.begin(), numbers.end()));
  EXPECT_EQ(std::adjacent_find(numbers.begin(), numbers.end()), numbers.end());
  for (std::size_t i = 0; i < numbers.size(); ++i)
    EXPECT_EQ(deals[i], numbers[i] % 2 == 0 ? 30 : 0) << numbers[i];
}

}  // namespace
}  // namespace drevik::test
