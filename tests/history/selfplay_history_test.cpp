// drevik-selfplay writes seat 0's history while it plays; the counts read back from the
// database must be the totals the tool prints for the same seeds, which it counts itself.
#include <gtest/gtest.h>

#include <cstdio>
#include <regex>

#include "history/history_db.h"
#include "history/history_load.h"
#include "tests/temp_cwd.h"

namespace drevik::test {
namespace {

struct ToolTotals {
  int games = 0, deals = 0, thrown = 0, won = 0, made = 0, failed = 0;
  std::string pointsPerDeal;
};

std::string RunTool(const std::string& command) {
  std::string out;
  std::FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe)
    return out;
  char buffer[512];
  while (std::fgets(buffer, sizeof buffer, pipe))
    out += buffer;
  EXPECT_EQ(::pclose(pipe), 0) << out;
  return out;
}

ToolTotals ParseTotals(const std::string& out) {
  ToolTotals t;
  std::smatch m;
  const std::regex totals(R"(games (\d+), deals (\d+), thrown in (\d+))");
  const std::regex human(
      R"(human: games won (\d+), points per deal (-?[0-9.]+), contracts made (\d+), failed (\d+))");
  EXPECT_TRUE(std::regex_search(out, m, totals)) << out;
  t.games = std::stoi(m[1]);
  t.deals = std::stoi(m[2]);
  t.thrown = std::stoi(m[3]);
  EXPECT_TRUE(std::regex_search(out, m, human)) << out;
  t.won = std::stoi(m[1]);
  t.pointsPerDeal = m[2];
  t.made = std::stoi(m[3]);
  t.failed = std::stoi(m[4]);
  return t;
}

struct SelfPlay {
  const char* name;
  const char* options;
  Opponents against = Opponents::Classic;
};

class SelfPlayHistory : public ::testing::TestWithParam<SelfPlay> {};

TEST_P(SelfPlayHistory, CountsAreTheToolsTotals) {
  TempCwd cwd;
  const ToolTotals t = ParseTotals(
      RunTool(std::string(SELFPLAY) + " " + GetParam().options + " --history " + HistoryFile));
  const LoadedHistory loaded = LoadHistory(HistoryFile, "selfplay", {});
  ASSERT_FALSE(loaded.Trouble) << *loaded.Trouble;
  const Statistics& s = loaded.Counted;
  int played = 0, won = 0, declared = 0, made = 0;
  for (const GameTally& games : s.Games) {
    played += games.Played;
    won += games.Won;
  }
  for (const ContractTally& size : s.Contracts) {
    declared += size.Declared;
    made += size.Made;
  }
  EXPECT_EQ(played, t.games);
  EXPECT_EQ(s.Games[static_cast<std::size_t>(GetParam().against)].Played, t.games);
  EXPECT_EQ(static_cast<int>(loaded.History.Games.size()), t.games);
  EXPECT_EQ(won, t.won);
  EXPECT_EQ(s.Deals, t.deals);
  EXPECT_EQ(s.ThrowIns, t.thrown);
  EXPECT_EQ(s.DeclarerDeals, t.made + t.failed);
  EXPECT_EQ(made, t.made);
  EXPECT_EQ(declared - made, t.failed);
  char perDeal[32];
  std::snprintf(perDeal, sizeof perDeal, "%.2f",
                static_cast<double>(s.DeclarerPoints + s.DefencePoints) / s.Deals);
  EXPECT_EQ(perDeal, t.pointsPerDeal);
  EXPECT_EQ(s.Ratings.size(), static_cast<std::size_t>(t.games));
}

INSTANTIATE_TEST_SUITE_P(
    History, SelfPlayHistory,
    ::testing::Values(SelfPlay{"Classic", "--games 12 --seed 3"},
                      SelfPlay{"GoldenDealsAndOtherRules", "--games 8 --seed 11 --rules 927"},
                      SelfPlay{"ClassicInSeatZero",
                               "--games 6 --seed 5 --seats classic,classic,classic"},
                      SelfPlay{"StrongOpponents",
                               // The shortest of the first few seeds: a few seconds.
                               "--games 1 --seed 4 --seats random,strong,strong "
                               "--strong-samples 1 --strong-threads 1",
                               Opponents::Strong},
                      SelfPlay{"NoviceOpponents", "--games 4 --seed 3 --seats random,novice,novice",
                               Opponents::Novice}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace drevik::test
