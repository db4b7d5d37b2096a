// Random finished deals: their record played again gives the same deal, event
// for event, and the open values of the positions hold together with the solver.
#include "game/analysis/deal_replay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "game/analysis/deal_analysis.h"
#include "game/analysis/deal_course.h"
#include "game/flow/flow.h"
#include "game/text/state_text.h"
#include "tests/game/analysis/played_deals.h"

namespace drevik::test {
namespace {

struct Table {
  const char* name;
  PlayerKind opponents;
  std::uint8_t people;
};

class RandomDeals : public testing::TestWithParam<Table> {};

TEST_P(RandomDeals, PlayedAgainFromTheRecordGiveTheSameTranscript) {
  for (const PlayedDeal& d : PlayDeals(6, 11, GetParam().opponents, -1, GetParam().people)) {
    const std::optional<RecordedDeal> record = RecordOfDeal(d.after, &d.before);
    ASSERT_TRUE(record);
    Transcript again;
    const ReplayedDeal replayed = ReplayDeal(*record, &again);
    ASSERT_FALSE(replayed.Error) << *replayed.Error;
    EXPECT_EQ(again.events, d.events);
    EXPECT_EQ(StateText(replayed.Final), StateText(d.after));
    ASSERT_TRUE(replayed.Play);
    // The record alone gives the same start of the card play, and its course
    // ends with the hands empty and the last trick's taker.
    EXPECT_EQ(PlayStartOf(*record), replayed.Play);
    const std::vector<CourseStep> course = CourseOf(*record);
    ASSERT_EQ(course.size(), 2u + SeatCount * TricksPerDeal);
    EXPECT_EQ(course.back().Hands, (std::array<CardMask, SeatCount>{}));
    EXPECT_EQ(course.back().Taker, replayed.Final.LastTrickWinner);
  }
}

const Table Tables[] = {
    {"Classic", PlayerKind::Classic, PersonAtSeat0},
    {"Strong", PlayerKind::Strong, PersonAtSeat0},
    // People in seats 0 and 2, the classic player in seat 1.
    {"TwoPeople", PlayerKind::Classic, 0b101},
};

INSTANTIATE_TEST_SUITE_P(Replay, RandomDeals, testing::ValuesIn(Tables),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Replay, AGameReadBackMidDealGivesTheDealSoFar) {
  // In the pass, with a card passed; and in the card play.
  for (int stop : {3, 10}) {
    const std::vector<PlayedDeal> deals = PlayDeals(1, 5 + stop, PlayerKind::Classic, stop);
    ASSERT_FALSE(deals.empty());
    const PlayedDeal& d = deals.back();
    // As a resumed game has it: read from its saved text, without the deal's button.
    const std::optional<GameState> resumed = ReadStateText(StateText(d.after));
    ASSERT_TRUE(resumed);
    const std::optional<RecordedDeal> record = RecordOfDeal(*resumed, nullptr);
    ASSERT_TRUE(record);
    const ReplayedDeal replayed = ReplayDeal(*record);
    ASSERT_FALSE(replayed.Error) << *replayed.Error;
    EXPECT_EQ(ActionsOfDeal(replayed.Final), ActionsOfDeal(d.after));
    // A pass half made is no decision yet: the record stands before it.
    const bool passing = d.after.Waiting == Wait::Pass;
    for (int seat = 0; seat < SeatCount; ++seat) {
      const CardMask desk = passing && seat == Human ? MaskOf(d.after.DeskCards) : 0;
      EXPECT_EQ(MaskOf(replayed.Final.Hand(seat)), MaskOf(d.after.Hand(seat)) | desk)
          << StateText(d.after);
    }
    EXPECT_EQ(replayed.Final.Waiting, d.after.Waiting) << StateText(d.after);
  }
}

TEST(Replay, AStartOfAnotherDealIsLeftAlone) {
  const std::vector<PlayedDeal> deals = PlayDeals(2, 9, PlayerKind::Classic);
  ASSERT_EQ(deals.size(), 2u);
  // As a game taken up again may hold the button of a deal before it.
  const std::optional<RecordedDeal> record = RecordOfDeal(deals[1].after, &deals[0].before);
  ASSERT_TRUE(record);
  EXPECT_NE(StateText(record->Start), StateText(deals[0].before));
  const ReplayedDeal replayed = ReplayDeal(*record);
  ASSERT_FALSE(replayed.Error) << *replayed.Error;
  EXPECT_EQ(ActionsOfDeal(replayed.Final), ActionsOfDeal(deals[1].after));
}

TEST(Replay, ADecisionTheComputerNowMakesOtherwiseIsNamed) {
  const std::vector<PlayedDeal> deals = PlayDeals(1, 3, PlayerKind::Classic);
  std::optional<RecordedDeal> record = RecordOfDeal(deals[0].after, &deals[0].before);
  ASSERT_TRUE(record);
  // The left seat's first card swapped for another of its cards.
  for (std::size_t i = 0; i < record->Actions.size(); ++i) {
    DealAction& a = record->Actions[i];
    if (a.What == DealAction::Kind::Card && a.Seat == LeftSeat) {
      for (std::size_t j = i + 1; j < record->Actions.size(); ++j) {
        if (record->Actions[j].Seat == LeftSeat && record->Actions[j].What == a.What) {
          std::swap(a.Value, record->Actions[j].Value);
          break;
        }
      }
      break;
    }
  }
  const ReplayedDeal replayed = ReplayDeal(*record);
  ASSERT_TRUE(replayed.Error);
  EXPECT_NE(replayed.Error->find("differs"), std::string::npos) << *replayed.Error;
}

// Where the human bid, passed and declared, the strong player's choice in its
// place stands beside: a legal bid or pass, two cards of the ten, a contract
// the track offers; a contract or pass that gave points up is excused only when
// the strong player chose the same.
TEST(Analysis, TheStrongPlayersChoicesStandBesideTheHumans) {
  int declared = 0;
  for (const PlayedDeal& d : PlayDeals(8, 7, PlayerKind::Classic)) {
    const std::optional<RecordedDeal> record = RecordOfDeal(d.after, &d.before);
    DealAnalysis analysis(*record, {.Threads = 2});
    analysis.Start();
    analysis.Wait();
    ASSERT_FALSE(analysis.replayed().Error);
    for (std::size_t i = 0; i < record->Actions.size(); ++i) {
      const DealAction& a = record->Actions[i];
      const std::optional<BidVerdict> bid = analysis.Bid(i);
      EXPECT_EQ(bid.has_value(), a.What == DealAction::Kind::Bid && a.Seat == Human) << i;
      if (bid) {
        EXPECT_EQ(bid->Bid, a.Value);
        EXPECT_TRUE(bid->Strong == 0 || bid->Strong > analysis.replayed().Before[i]->Bid ||
                    analysis.replayed().Before[i]->AuctionTurn == 0)
            << bid->Strong;
      }
    }
    const std::optional<ContractVerdict> contract = analysis.Contract();
    if (!contract || contract->Declarer != Human)
      continue;
    ++declared;
    const std::optional<PassVerdict> pass = analysis.Pass();
    ASSERT_TRUE(pass && pass->Fair);
    const OpenDeal start = *analysis.replayed().Play;
    const CardMask ten =
        start.Hands[Human] | 1u << BitOfNum(pass->Passed[0]) | 1u << BitOfNum(pass->Passed[1]);
    const auto [first, second] = *pass->Fair;
    EXPECT_NE(first, second);
    EXPECT_NE(ten & 1u << BitOfNum(first), 0u);
    EXPECT_NE(ten & 1u << BitOfNum(second), 0u);
    EXPECT_EQ(pass->Verdict == Mark::Excused, pass->Cost > 0 && *pass->Fair == pass->Passed);
    if (contract->Fair) {
      EXPECT_GE(*contract->Fair, contract->Least);
      EXPECT_EQ(contract->Verdict == Mark::Excused,
                contract->Cost > 0 && *contract->Fair == contract->Contract);
    }
  }
  EXPECT_GT(declared, 0) << "no deal the human declared";
}

// The value of each position's card played is the value of the position after
// it, and the first card's best is the solver's value at the start: the
// positions follow the deal as the solver plays it.
TEST(Analysis, OpenValuesFollowTheDealFromTheSolversStart) {
  for (const PlayedDeal& d : PlayDeals(3, 21, PlayerKind::Classic)) {
    const std::optional<RecordedDeal> record = RecordOfDeal(d.after, &d.before);
    ASSERT_TRUE(record);
    DealAnalysis analysis(*record, {.AllSeats = true, .Fair = false, .Threads = 2});
    analysis.Start();
    analysis.Wait();
    ASSERT_FALSE(analysis.replayed().Error);
    ASSERT_TRUE(analysis.finished());
    const OpenDeal start = *analysis.replayed().Play;
    DealSolver solver;
    const int startValue = solver.Solve(start, Goal::Deal);
    const std::optional<ContractVerdict> contract = analysis.Contract();
    ASSERT_TRUE(contract);
    EXPECT_EQ(contract->StartValue, startValue);
    // The pass made is among those tried, worth what the play's start is worth.
    const std::optional<PassVerdict> pass = analysis.Pass();
    ASSERT_TRUE(pass);
    EXPECT_EQ(pass->Makeable, contract->Makeable);
    EXPECT_GE(pass->BestMakeable, pass->Makeable);
    EXPECT_EQ(pass->Cost, pass->BestMakeable - pass->Makeable);
    std::optional<int> after;  // the declarer's value after the card before
    bool first = true;
    for (std::size_t i = 0; i < record->Actions.size(); ++i) {
      const std::optional<CardVerdict> v = analysis.Verdict(i);
      if (record->Actions[i].What != DealAction::Kind::Card)
        continue;
      ASSERT_TRUE(v) << i;
      const OpenDeal& deal = *analysis.positions()[i];
      const int side = v->Seat == deal.Declarer ? 1 : -1;
      int best = std::numeric_limits<int>::min(), played = 0;
      for (const CardValue& c : v->Cards) {
        best = std::max(best, c.Open);
        if (c.Num == v->Played)
          played = c.Open;
      }
      if (v->Verdict == Mark::Forced)
        played = best = side * solver.Solve(deal, Goal::Deal);
      if (first)
        EXPECT_EQ(best, side * startValue);
      if (after)
        EXPECT_EQ(side * best, *after) << "card " << i;
      EXPECT_EQ(v->OpenCost, best - played);
      after = side * played;
      first = false;
    }
  }
}

}  // namespace
}  // namespace drevik::test
