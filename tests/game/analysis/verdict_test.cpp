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

// The human declares 105 with 29 and cannot make it (-210); leading at trick 7
// with QD and AD, the left holding diamonds only (it showed voids in the rest),
// the right one diamond and 10C. Open: AD takes JD and 9D, then QD loses 10D and
// 10C to the left, 38 -> 40 (-210 - 40 - 40 = -290); QD loses to 10D, then AD
// takes 9D and 10C, the left at 30 (-210 - 30 - 40 = -280). Of the three ways the
// diamonds may lie, AD is the better lead in the others: right on the evidence.
TEST(Verdict, ACardRightOnTheEvidenceIsExcused) {
  std::string why;
  const std::optional<GameState> game = ReadStateText(
      "drevik4 hands=QD,AD|10D,9D|JD,10C prikup=- "
      "played=KH0,AH1,9H2,9S1,KS2,AS0,JC0,QC1,KC2,10H2,QH0,JH1,10S2,KD0,JS1,9C2,AC0,QS1 desk=- "
      "last=9C2,AC0,QS1@0 deck=QS,10H,AC,QH,KH,KD,JC,AH,QC,10D,JH,9D,9S,JS,KC,10C,KS,JD,10S,9C,9H,"
      "QD,AD,AS dealer=1 declarer=0 bid=105 trump=- marriage=0 turn=0 trick=7 passed=0 golden=1 "
      "points=29,15,40 voids=SH|SCH|SH scores=0/0/0,0/0/0,0/0/0 sheet=- rules=367 over=0 "
      "wait=card offer=0 auction=2/4/1 led=- chance=9324b41cf569e9e3 "
      "log=bid:1:0:100:-,bid:2:0:0:-,bid:0:0:105:-,bid:1:0:0:-,declarer:0:0:105:-,"
      "prikup:0:0:0:QD+AD+AS,passed:1:0:0:QS,passed:2:0:0:10H,contract:0:0:105:-,"
      "trick:1:0:15:KH+AH+9H,trick:0:1:15:9S+KS+AS,trick:2:0:9:JC+QC+KC,trick:2:2:15:10H+QH+JH,"
      "trick:2:2:16:10S+KD+JS,trick:0:2:14:9C+AC+QS players=rules,rules,rules shown=QD,AD,AS "
      "given=QS1,10H2 married=0,0,0",
      &why);
  ASSERT_TRUE(game) << why;
  DealSolver solver;
  CardVerdict v = JudgeOpen(OpenDealOf(*game), Num("AD"), solver);
  EXPECT_EQ(v.OpenBest, Num("QD"));
  EXPECT_EQ(v.OpenCost, 10);
  JudgeFair(v, *game);
  ASSERT_TRUE(v.Fair);
  EXPECT_EQ(v.FairBest, Num("AD"));
  EXPECT_EQ(v.Verdict, Mark::Excused);
}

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
