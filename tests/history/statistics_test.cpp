#include "history/statistics.h"

#include <gtest/gtest.h>

#include "tests/history/sample_deals.h"

namespace drevik::test {
namespace {

StoredGame Game(std::int64_t started, std::vector<DealRecord> deals,
                std::optional<GameRecord> finish = {}) {
  return {
      .Id = started, .Started = started, .Finish = std::move(finish), .Deals = std::move(deals)};
}

TEST(Statistics, CountsTheMembersDealsAndGames) {
  DealRecord golden = SampleDeal("А", 1, 0, 120, true);
  golden.Golden = true;
  golden.Seats[0].Points = 240;
  DealRecord bolt = SampleDeal("А", 2, 1, 100, true);
  bolt.Seats[0].Points = 0;
  bolt.Seats[0].Bolt = true;
  DealRecord fell = SampleDeal("А", 3, 0, 145, false);
  fell.Seats[0].Fell = true;
  DealRecord reached = SampleDeal("А", 1, 0, 160, true);
  reached.Seats[0].Reached = true;
  DealRecord finished = SampleDeal("А", 2, 0, 120, true);
  finished.Seats[0].Finished = true;
  DealRecord strong = SampleDeal("А", 1, 2, 100, true);
  strong.Against = Opponents::Strong;
  MemberHistory history{{
      Game(10, {golden, bolt, SampleThrowIn("А", 2), fell}, SampleGame("А", 3, false, -300, -300)),
      Game(20, {reached, finished}, SampleGame("А", 2, true, 900, 300)),
      Game(30, {strong}, SampleGame("А", 1, false, -200, 133)),
      Game(40, {SampleDeal("А", 1, 0, 230, false)}),
  }};
  const Statistics s = Compute(history);
  EXPECT_EQ(s.Games[0], (GameTally{.Played = 2, .Won = 1}));
  EXPECT_EQ(s.Games[1], (GameTally{.Played = 1, .Won = 0}));
  EXPECT_EQ(s.Games[2], GameTally{});
  EXPECT_EQ(s.Deals, 8);
  EXPECT_EQ(s.ThrowIns, 1);
  EXPECT_EQ(s.GoldenDeals, 1);
  EXPECT_EQ(s.Bolts, 1);
  EXPECT_EQ(s.Falls, 1);
  EXPECT_EQ(s.BarrelsReached, 1);
  EXPECT_EQ(s.BarrelsFinished, 1);
  EXPECT_EQ(s.DeclarerDeals, 5);
  EXPECT_EQ(s.DeclarerPoints, 240 - 145 + 160 + 120 - 230);
  EXPECT_EQ(s.DefenceDeals, 2);
  EXPECT_EQ(s.DefencePoints, 0 + 20);
  const std::vector<ContractTally> contracts = {
      {100, 115, 0, 0}, {120, 135, 2, 2}, {140, 155, 1, 0}, {160, 175, 1, 1},
      {180, 195, 0, 0}, {200, 215, 0, 0}, {220, 235, 1, 0}};
  EXPECT_EQ(s.Contracts, contracts);
  EXPECT_EQ(s.BestGame, 1u);
  ASSERT_EQ(s.Ratings.size(), 3u);
  EXPECT_EQ(s.Ratings[2].Game, 2u);
  EXPECT_EQ(s.Ratings[2].Value, 133);
}

struct FilterCase {
  const char* name;
  HistoryFilter filter;
  std::vector<std::int64_t> kept;
};

class HistoryFilters : public ::testing::TestWithParam<FilterCase> {};

TEST_P(HistoryFilters, KeepTheGamesAsked) {
  DealRecord strong = SampleDeal("А", 1, 0, 100, true);
  strong.Against = Opponents::Strong;
  DealRecord classic = SampleDeal("А", 2, 0, 100, true);
  const MemberHistory history{
      {Game(100, {classic}), Game(200, {strong}), Game(300, {strong, classic}), Game(400, {})}};
  std::vector<std::int64_t> kept;
  for (const StoredGame& game : Filtered(history, GetParam().filter).Games)
    kept.push_back(game.Started);
  EXPECT_EQ(kept, GetParam().kept);
}

INSTANTIATE_TEST_SUITE_P(
    Statistics, HistoryFilters,
    ::testing::Values(FilterCase{"All", {}, {100, 200, 300, 400}},
                      FilterCase{"From", {.From = 200}, {200, 300, 400}},
                      FilterCase{"To", {.To = 300}, {100, 200}},
                      FilterCase{"Period", {.From = 150, .To = 301}, {200, 300}},
                      FilterCase{"Classic", {.Against = Opponents::Classic}, {100, 400}},
                      FilterCase{"Strong", {.Against = Opponents::Strong}, {200}},
                      FilterCase{"Mixed", {.Against = Opponents::Mixed}, {300}},
                      FilterCase{
                          "StrongInPeriod", {.From = 250, .Against = Opponents::Strong}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Statistics, EmptyHistoryHasNoAverages) {
  const Statistics s = Compute({});
  EXPECT_FALSE(PerDeal(s.DeclarerPoints, s.DeclarerDeals));
  EXPECT_FALSE(s.BestGame);
  EXPECT_TRUE(s.Contracts.empty());
}

}  // namespace
}  // namespace drevik::test
