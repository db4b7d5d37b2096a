// The verdicts on hand-made end positions whose values were worked out by hand.
#include "game/analysis/verdict.h"

#include <gtest/gtest.h>

#include <string>

#include "game/text/state_text.h"
#include "tests/card_text.h"

namespace drevik::test {
namespace {

// Trick 7, clubs trump from the declarer's marriage, 120 or 100 to make.
struct EndCase {
  const char* name;
  const char* state;
  const char* best;
  const char* worse;
  int cost;  // what the worse card gives up, for the human's side
};

const EndCase EndCases[] = {
    // The human defends and leads: AS takes 10S and the last trick too, so the
    // declarer stays at 100 and fails (-240 - 60 - 20 = -320 for the declarer);
    // 9S gives the declarer both tricks, 130 and the contract (240 - 30 - 20 = 190).
    {"DefenderLeads",
     "drevik4 hands=AS,9S|10S,KD|JS,QD prikup=- "
     "played=9C0,9D1,9H2,10C0,10D1,10H2,JC0,JD1,JH2,QS0,QC1,QH2,KS0,KC1,KH2,AC0,AD1,AH2 desk=- "
     "last=-@0 deck=- dealer=0 declarer=1 bid=120 trump=C marriage=1 turn=0 trick=7 passed=0 "
     "golden=0 points=30,100,20 voids=-|-|- scores=0/0/0,0/0/0,0/0/0 sheet=- rules=367 over=0 "
     "wait=card offer=0 auction=0/0/0 led=- chance=1a08ee1184ba6d32 log=- "
     "players=rules,rules,rules shown=- given=- married=0,4,0",
     "AS", "9S", 320 + 190},
    // The human declares 100 with 100 and follows the right's KS: AS takes 18
    // and the last 10 (240 - 30 - 20 = 190); 9S lets the right take 28 more
    // (240 - 60 - 20 = 160).
    {"DeclarerFollows",
     "drevik4 hands=AS,9S|QS,9D|10D prikup=- "
     "played=9C0,9H1,10S2,10C0,10H1,JS2,JC0,JD1,JH2,QC0,QD1,QH2,KC0,KD1,KH2,AC0,AD1,AH2 desk=KS2 "
     "last=-@0 deck=- dealer=0 declarer=0 bid=100 trump=C marriage=0 turn=0 trick=7 passed=0 "
     "golden=0 points=100,22,30 voids=-|-|- scores=0/0/0,0/0/0,0/0/0 sheet=- rules=367 over=0 "
     "wait=card offer=0 auction=0/0/0 led=- chance=1a08ee1184ba6d32 log=- "
     "players=rules,rules,rules shown=- given=- married=4,0,0",
     "AS", "9S", 190 - 160},
};

class EndPositions : public testing::TestWithParam<EndCase> {};

TEST_P(EndPositions, NameTheBestCardAndTheExactCostOfTheWorse) {
  const EndCase& c = GetParam();
  std::string why;
  const std::optional<GameState> game = ReadStateText(c.state, &why, Reach::Position);
  ASSERT_TRUE(game) << why;
  DealSolver solver;
  const OpenDeal deal = OpenDealOf(*game);

  const CardVerdict worse = JudgeOpen(deal, Num(c.worse), solver);
  EXPECT_EQ(worse.Seat, Human);
  EXPECT_EQ(worse.OpenBest, Num(c.best));
  EXPECT_EQ(worse.OpenCost, c.cost);
  EXPECT_EQ(worse.Verdict, Mark::Mistake);

  const CardVerdict best = JudgeOpen(deal, Num(c.best), solver);
  EXPECT_EQ(best.OpenCost, 0);
  EXPECT_EQ(best.Verdict, Mark::Best);

  // On the evidence too the worse card is worse: no hidden hand excuses it.
  CardVerdict fair = worse;
  JudgeFair(fair, *game);
  ASSERT_TRUE(fair.Fair);
  EXPECT_EQ(fair.FairBest, Num(c.best));
  EXPECT_GT(fair.FairCost, FairSlack);
  EXPECT_EQ(fair.Verdict, Mark::Mistake);
}

INSTANTIATE_TEST_SUITE_P(Verdict, EndPositions, testing::ValuesIn(EndCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Verdict, AForcedCardIsNotJudged) {
  std::string why;
  const std::optional<GameState> game = ReadStateText(EndCases[0].state, &why, Reach::Position);
  ASSERT_TRUE(game) << why;
  OpenDeal deal = OpenDealOf(*game);
  PlayCard(deal, BitOfNum(Num("AS")));
  // The declarer holds one spade and must follow with it.
  DealSolver solver;
  const CardVerdict v = JudgeOpen(deal, Num("10S"), solver);
  EXPECT_EQ(v.Verdict, Mark::Forced);
  EXPECT_EQ(v.OpenCost, 0);
}

}  // namespace
}  // namespace drevik::test
