// The records of whole games played on the real game core, checked against what the test
// follows itself: the standings before each deal, the score sheet, the auction's bids.
#include "history/deal_record.h"

#include <gtest/gtest.h>

#include <random>

#include "game/model/scoring.h"
#include "history/history_event.h"
#include "tests/game/random_deals.h"

namespace drevik::test {
namespace {

struct Follower : EventSink {
  std::vector<HistoryRecord> records;
  std::array<Standing, SeatCount> before{};  // the standings as the last deal left them
  std::vector<std::string> bids;
  int mismatches = 0;

  void Happened(const Event& e, const GameState& now) override {
    if (std::holds_alternative<GameStarted>(e))
      before = {};
    if (std::holds_alternative<DealStarted>(e))
      bids.clear();
    if (const auto* bid = std::get_if<BidMade>(&e))
      bids.push_back(std::to_string(bid->Seat) + ':' + std::to_string(bid->Bid));
    const std::optional<HistoryRecord> record = HistoryRecordOf(e, now, 42);
    if (!record)
      return;
    records.push_back(*record);
    if (const auto* deal = std::get_if<DealRecord>(&*record))
      Check(*deal, now);
    if (std::holds_alternative<DealScored>(e))
      before = now.Standings;
  }

  void Check(const DealRecord& deal, const GameState& now) {
    std::string auction;
    for (const std::string& bid : bids)
      auction += (auction.empty() ? "" : " ") + bid;
    EXPECT_EQ(deal.Auction, auction);
    EXPECT_EQ(deal.Rules, RulesToInt(now.Rules));
    for (int seat = 0; seat < SeatCount; ++seat) {
      const SeatResult& s = deal.Seats[static_cast<std::size_t>(seat)];
      const Standing& was = before[static_cast<std::size_t>(seat)];
      const Standing& is = now.Score(seat);
      EXPECT_EQ(s.Score, is.Score);
      if (deal.ThrownIn) {
        EXPECT_EQ(s, SeatResult{.Score = is.Score});
        continue;
      }
      EXPECT_EQ(s.Reached, is.Barrels == was.Barrels + 1 && is.Score == Barrel) << seat;
      EXPECT_EQ(s.Fell, was.Score >= Barrel && is.Score < Barrel) << seat;
      EXPECT_EQ(s.Finished, is.Score >= GameTarget) << seat;
      EXPECT_EQ(s.Bolt, was.Score < Barrel && s.Points == 0) << seat;
    }
    if (!deal.ThrownIn) {
      const std::int32_t declared = now.Points(deal.Declarer);
      EXPECT_EQ(deal.Made, declared > 0);
      EXPECT_EQ(std::abs(declared), deal.Contract * (deal.Golden ? 2 : 1));
    }
  }
};

TEST(DealRecord, WholeGamesGiveConsistentRecords) {
  GameState g;
  // The golden deals open each game.
  g.Rules = IntToRules(DefaultRules | 1 << RuleGoldenRound);
  g.Chance = Random(7);
  g.Player.Name = {.Length = 4, .Chars = {'\xc0', '\xed', '\xff', '1'}};  // "Аня1" in 1251
  std::mt19937 rng(7);
  Follower follower;
  Apply(g, Human, Decision::NewGame(), &follower);
  int games = 0, thrown = 0, reached = 0, fell = 0, golden = 0;
  while (games < 6) {
    Apply(g, Human, Decision::Deal(), &follower);
    while (g.Waiting != Wait::Deal)
      ASSERT_EQ(Apply(g, Human, RandomDecision(g, rng), &follower), Refusal::None);
    if (g.GameOver) {
      ++games;
      Apply(g, Human, Decision::NewGame(), &follower);
    }
  }
  ASSERT_EQ(follower.mismatches, 0);
  int finishedGames = 0;
  for (const HistoryRecord& record : follower.records) {
    if (const auto* game = std::get_if<GameRecord>(&record)) {
      ++finishedGames;
      EXPECT_EQ(game->Member, "Аня1");
      continue;
    }
    const auto& deal = std::get<DealRecord>(record);
    EXPECT_EQ(deal.Member, "Аня1");
    thrown += deal.ThrownIn;
    golden += deal.Golden && !deal.ThrownIn;
    for (const SeatResult& s : deal.Seats) {
      reached += s.Reached;
      fell += s.Fell;
    }
  }
  EXPECT_EQ(finishedGames, 6);
  // Six games of chance see every kind of deal the history tells apart.
  EXPECT_GT(thrown, 0);
  EXPECT_GT(reached, 0);
  EXPECT_GT(fell, 0);
  EXPECT_GE(golden, 18);
}

TEST(DealRecord, TheOpponentsAreKeptByLevelAndAnUnknownNumberReadsAsMixed) {
  const struct {
    std::array<PlayerKind, SeatCount> kinds;
    Opponents against;
  } seated[] = {{OpponentsOf(PlayerKind::Classic), Opponents::Classic},
                {OpponentsOf(PlayerKind::Strong), Opponents::Strong},
                {OpponentsOf(PlayerKind::Master), Opponents::Master},
                {OpponentsOf(PlayerKind::Novice), Opponents::Novice},
                {{PlayerKind::Classic, PlayerKind::Master, PlayerKind::Strong}, Opponents::Mixed}};
  for (const auto& c : seated) {
    GameState g;
    g.Players.Kinds = c.kinds;
    EXPECT_EQ(ThrownInDeal(g, {}, 0).Against, c.against);
  }
  // A friend at the table, or three at one screen, whatever plays the seats left.
  for (const int people : {0b011, 0b101, int{PersonAtEverySeat}}) {
    GameState g;
    g.Players.Kinds = OpponentsOf(PlayerKind::Strong);
    g.Players.People = static_cast<std::uint8_t>(people);
    EXPECT_EQ(ThrownInDeal(g, {}, 0).Against, Opponents::People) << people;
  }
  // The numbers an older history holds read as they always did.
  const struct {
    std::int64_t kept;
    Opponents read;
  } stored[] = {{0, Opponents::Classic}, {1, Opponents::Strong}, {2, Opponents::Mixed},
                {3, Opponents::Master},  {4, Opponents::Novice}, {5, Opponents::People},
                {6, Opponents::Mixed},   {-1, Opponents::Mixed}, {255, Opponents::Mixed}};
  for (const auto& c : stored)
    EXPECT_EQ(StoredOpponents(c.kept), c.read) << c.kept;
}

}  // namespace
}  // namespace drevik::test
