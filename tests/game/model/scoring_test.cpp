/*
 * Checks how card points become scores, from rounding a single number up to the member's rating
 * after a whole game. ScorePlayer is driven by a table of standings before and after one deal. The
 * fixture tests run ScoreDeal on a full GameState, where the contract is judged, the points are
 * turned into values and a row is added to the sheet. The GameEnd tests then take final scores
 * through GameResult and UpdatePlayer, which adds the result to the totals and derives the rating
 * from them.
 */
#include "game/model/scoring.h"

#include <gtest/gtest.h>

#include <limits>

#include "tests/case_name.h"

namespace drevik {
namespace {

const RuleSwitches Finish120 = IntToRules(DefaultRules);  // bit 8 set, bit 7 clear
// With this bit clear, 120 points from 880 no longer finish the game; the cases below need 125.
const RuleSwitches Finish125 = IntToRules(DefaultRules & ~(1 << RuleFinish120));
const RuleSwitches WithThreeBolts = IntToRules(DefaultRules | (1 << RuleThreeBolts));

// Rounding is symmetric about zero: 38 goes to 40 and -38 to -40, so a loss is not favoured over a
// gain. 1 and 2 become 0, which is what later turns a defender's two points into a bolt.
TEST(RoundTo5, RemaindersOneAndTwoTowardZeroThreeAndFourAway) {
  struct Case {
    int points, rounded;
  } cases[] = {{37, 35}, {38, 40}, {-38, -40}, {-37, -35}, {0, 0},      {1, 0},
               {2, 0},   {3, 5},   {4, 5},     {120, 120}, {-121, -120}};
  for (const Case& c : cases)
    EXPECT_EQ(RoundTo5(c.points), c.rounded) << c.points;
}

struct PlayerCase {
  const char* what;
  // The three numbers are the score, the bolts and the climbs onto the barrel at 880. While a
  // player stands on the barrel, the middle number counts the deals spent there instead of bolts.
  Standing before;
  std::int32_t value;
  bool declarer;
  RuleSwitches rules;
  Standing after;
  ScoreCell cell;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name instead
// of its raw bytes.
void PrintTo(const PlayerCase& c, std::ostream* os) {
  *os << c.what;
}

class ScorePlayerTest : public ::testing::TestWithParam<PlayerCase> {};

TEST_P(ScorePlayerTest, MovesTheStandingAndFillsTheCell) {
  const PlayerCase& c = GetParam();
  // A copy, because ScorePlayer moves the standing in place and the parameter is const.
  Standing s = c.before;
  ScoreCell cell;
  // The two seats are equal only for the declarer; with 0 and 1 the scored player is a defender.
  ScorePlayer(cell, s, c.value, 0, c.declarer ? 0 : 1, c.rules);
  EXPECT_EQ(s, c.after);
  EXPECT_EQ(cell, c.cell);
}

// A climb stops at exactly 880 and clears the bolts: 850 + 60 gives 880, not 910, and the cell
// shows the number of the climb instead of the score. A fall from the barrel costs at least 120,
// so losing 100 leaves 760 while losing 140 leaves 740. A third deal there without finishing also
// costs 120, even with 20 points won. Falling off the third climb wipes the whole standing to
// zero. Only the declarer finishes; a defender's 120 just uses up a deal.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScorePlayerTest,
    ::testing::Values(
        PlayerCase{"plain", {100, 0, 0}, 35, false, Finish120, {135, 0, 0}, {135, KindScore}},
        PlayerCase{
            "lost contract", {100, 1, 0}, -120, true, Finish120, {-20, 0, 0}, {-20, KindScore}},
        PlayerCase{
            "875 + 5 climbs", {875, 0, 0}, 5, false, Finish120, {880, 0, 1}, {0, KindBarrel1}},
        PlayerCase{"850 + 60 stops at 880",
                   {850, 2, 1},
                   60,
                   false,
                   Finish120,
                   {880, 0, 2},
                   {0, KindBarrel2}},
        PlayerCase{"third climb", {700, 0, 2}, 200, true, Finish120, {880, 0, 3}, {0, KindBarrel3}},
        PlayerCase{
            "bolt without bit 7", {300, 2, 0}, 0, false, Finish120, {300, 3, 0}, {300, KindBolt}},
        PlayerCase{"second bolt with bit 7",
                   {300, 1, 0},
                   0,
                   false,
                   WithThreeBolts,
                   {300, 2, 0},
                   {300, KindBolt}},
        PlayerCase{"third bolt with bit 7",
                   {300, 2, 0},
                   0,
                   false,
                   WithThreeBolts,
                   {180, 0, 0},
                   {180, KindScore}},
        PlayerCase{"a value resets the bolts",
                   {300, 2, 0},
                   10,
                   false,
                   WithThreeBolts,
                   {310, 0, 0},
                   {310, KindScore}},
        PlayerCase{
            "finish at 120", {880, 0, 1}, 120, true, Finish120, {1000, 0, 1}, {1000, KindFinished}},
        PlayerCase{"120 is not enough under 125",
                   {880, 0, 1},
                   120,
                   true,
                   Finish125,
                   {880, 1, 1},
                   {880, KindOnBarrel}},
        PlayerCase{
            "finish at 125", {880, 1, 1}, 125, true, Finish125, {1001, 1, 1}, {1001, KindFinished}},
        PlayerCase{"defender does not finish",
                   {880, 0, 1},
                   120,
                   false,
                   Finish120,
                   {880, 1, 1},
                   {880, KindOnBarrel}},
        PlayerCase{"third deal on the barrel",
                   {880, 2, 1},
                   20,
                   false,
                   Finish120,
                   {760, 0, 1},
                   {760, KindScore}},
        PlayerCase{"loses 140 on the barrel",
                   {880, 0, 1},
                   -140,
                   true,
                   Finish120,
                   {740, 0, 1},
                   {740, KindScore}},
        PlayerCase{"loses 120 on the barrel",
                   {880, 0, 1},
                   -120,
                   true,
                   Finish120,
                   {760, 0, 1},
                   {760, KindScore}},
        PlayerCase{"loses 100 on the barrel",
                   {880, 1, 2},
                   -100,
                   true,
                   Finish120,
                   {760, 0, 2},
                   {760, KindScore}},
        PlayerCase{
            "third stay ends at zero", {880, 2, 3}, 0, false, Finish120, {0, 0, 0}, {0, KindScore}},
        PlayerCase{"third stay, lost contract",
                   {880, 0, 3},
                   -200,
                   true,
                   Finish120,
                   {0, 0, 0},
                   {0, KindScore}}),
    test::CaseName());

class CheckGameTest : public ::testing::Test {
 protected:
  // A human declarer at 120 is the common start. DefaultRules has neither the golden round nor the
  // three bolts switched on, so tests that need them set the bit themselves.
  CheckGameTest() {
    game.Rules = IntToRules(DefaultRules);
    game.Declarer = Human;
    game.Bid = 120;
  }
  GameState game;
};

TEST_F(CheckGameTest, MadeContractScoresTheBidAndDefendersTheirRoundedPoints) {
  game.Points(Human) = 131;
  game.Points(LeftSeat) = 37;
  game.Points(RightSeat) = 2;
  EXPECT_FALSE(ScoreDeal(game));
  ASSERT_EQ(game.Sheet.size(), 1u);
  const ScoreRow& row = game.Sheet[0];
  // The sheet's columns run left, human, right, which is not the order of the seat numbers.
  EXPECT_EQ(row.Cells[0], (ScoreCell{35, KindScore}));   // left
  EXPECT_EQ(row.Cells[1], (ScoreCell{120, KindScore}));  // human
  EXPECT_EQ(row.Cells[2], (ScoreCell{0, KindBolt}));     // right: 2 rounds to a bolt
  EXPECT_EQ(row.Declarer, Human);
  EXPECT_EQ(row.Contract, 120);
  EXPECT_EQ(row.Result, ContractResult::Made);
  // ScoreDeal writes the scored value back over the card points: 131 taken becomes the 120 of the
  // bid.
  EXPECT_EQ(game.Points(Human), 120);
  EXPECT_EQ(game.Score(RightSeat).Bolts, 1);
}

// The contract is judged on unrounded points: 149 would round to 150, yet it fails a bid of 150.
// The defender's 3 points are rounded as usual and score 5.
TEST_F(CheckGameTest, LostContractCostsTheBid) {
  game.Declarer = RightSeat;
  game.Bid = 150;
  game.Points(RightSeat) = 149;
  game.Points(Human) = 3;
  ScoreDeal(game);
  EXPECT_EQ(game.Score(RightSeat).Score, -150);
  EXPECT_EQ(game.Sheet.back().Declarer, RightSeat);
  EXPECT_EQ(game.Sheet.back().Contract, 150) << "the contract, not what it cost";
  EXPECT_EQ(game.Sheet.back().Result, ContractResult::Failed) << "one point short";
  EXPECT_EQ(game.Score(Human).Score, 5);
}

// Rounding comes before doubling: 37 becomes 35 and then 70, whereas doubling first would give 74
// and round to 75. The doubling holds with the counter at 2 and at 1, and it applies to a lost bid
// too, so 120 costs 240.
TEST_F(CheckGameTest, GoldenRoundDoublesEveryValue) {
  game.Rules.set(RuleGoldenRound);
  game.GoldenRound = 2;
  game.Points(Human) = 125;
  game.Points(LeftSeat) = 37;
  ScoreDeal(game);
  EXPECT_EQ(game.Score(Human).Score, 240);
  EXPECT_EQ(game.Score(LeftSeat).Score, 70);

  GameState lost;
  lost.Rules = game.Rules;
  lost.GoldenRound = 1;
  lost.Bid = 120;
  lost.Points(Human) = 90;
  ScoreDeal(lost);
  EXPECT_EQ(lost.Score(Human).Score, -240);
}

TEST_F(CheckGameTest, GoldenRoundNeedsItsRuleBit) {
  game.GoldenRound = 1;
  game.Points(Human) = 125;
  ScoreDeal(game);
  EXPECT_EQ(game.Score(Human).Score, 120);
}

// From 880 the contract's 120 gives 1000, not the 130 points taken. The end of the game is
// reported both by the return value and in GameOver.
TEST_F(CheckGameTest, FinishingFromTheBarrelEndsTheGame) {
  game.Score(Human) = {880, 0, 1};
  game.Points(Human) = 130;
  EXPECT_TRUE(ScoreDeal(game));
  EXPECT_TRUE(game.GameOver);
  EXPECT_EQ(game.Sheet[0].Cells[1], (ScoreCell{1000, KindFinished}));
}

TEST_F(CheckGameTest, ThreeBoltsInARow) {
  game.Declarer = LeftSeat;
  game.Score(RightSeat).Score = 200;
  std::vector<ScoreCell> withRule, without;
  for (bool rule : {true, false}) {
    // Each run gets its own copy, so both start from the right player's 200 points and no bolts.
    GameState g = game;
    g.Rules.set(RuleThreeBolts, rule);
    for (int deal = 0; deal < 3; ++deal) {
      // Points are set again for every deal because ScoreDeal leaves its scored values in them.
      // The right player's 1 rounds to 0 and brings a bolt each time; the third costs 120 under
      // the rule, 200 to 80.
      g.Points(LeftSeat) = 120;
      g.Points(Human) = 10;
      g.Points(RightSeat) = 1;
      ScoreDeal(g);
      (rule ? withRule : without).push_back(g.Sheet.back().Cells[2]);
    }
  }
  EXPECT_EQ(withRule, (std::vector<ScoreCell>{{200, KindBolt}, {200, KindBolt}, {80, KindScore}}));
  EXPECT_EQ(without, (std::vector<ScoreCell>{{200, KindBolt}, {200, KindBolt}, {200, KindBolt}}));
}

// A win adds up the leads over both others, 500 + 700 = 1200. A loss counts only the distance to
// 1000, 640 - 1000 = -360, whatever the third player has. The rating is the running total over the
// games: 840 / 2 = 420.
TEST(GameEnd, ResultGamesAndRating) {
  GameState game;
  game.Score(Human).Score = 1000;
  game.Score(LeftSeat).Score = 500;
  game.Score(RightSeat).Score = 300;
  EXPECT_EQ(GameResult(game), 1200);
  UpdatePlayer(game);
  EXPECT_EQ(game.Player.Result, 1200);
  EXPECT_EQ(game.Player.Games, 1);
  EXPECT_EQ(game.Player.Rating, 1200);

  game.Score(Human).Score = 640;
  game.Score(LeftSeat).Score = 1000;
  EXPECT_EQ(GameResult(game), -360);
  UpdatePlayer(game);
  EXPECT_EQ(game.Player.Result, 840);
  EXPECT_EQ(game.Player.Games, 2);
  EXPECT_EQ(game.Player.Rating, 420);
}

TEST(GameEnd, RatingHalvesGoToEven) {
  // A member with one game behind him loses the next at 0 (-1000): the rating is
  // his new result over two games.
  struct Case {
    std::int32_t result, rating;
  } cases[] = {{-401, -200}, {-399, -200}, {5, 2}, {7, 4}, {-1, 0}};
  for (const Case& c : cases) {
    GameState game;
    // Offsets the coming -1000, so that the total after the game is exactly c.result: 599 becomes
    // -401, and -401 / 2 = -200.5 goes to -200.
    game.Player.Result = c.result + 1000;
    game.Player.Games = 1;
    UpdatePlayer(game);
    EXPECT_EQ(game.Player.Rating, c.rating) << c.result;
  }
}

// Signed overflow is undefined in C++, so the totals must saturate instead of wrapping. The win
// adds 2000 to a total only 100 below the maximum, and the full game count stays where it is,
// giving a rating of max / max = 1. The loss takes 1000 from a total 100 above the minimum.
TEST(GameEnd, DamagedTotalsStopAtTheirLimits) {
  using Limits = std::numeric_limits<std::int32_t>;
  GameState won;
  won.Score(Human).Score = 1000;
  won.Player.Result = Limits::max() - 100;
  won.Player.Games = Limits::max();
  UpdatePlayer(won);
  EXPECT_EQ(won.Player.Result, Limits::max());
  EXPECT_EQ(won.Player.Games, Limits::max());
  EXPECT_EQ(won.Player.Rating, 1);

  GameState lost;
  lost.Player.Result = Limits::min() + 100;
  lost.Player.Games = 1;
  UpdatePlayer(lost);
  EXPECT_EQ(lost.Player.Result, Limits::min());
  EXPECT_EQ(lost.Player.Games, 2);
}

}  // namespace
}  // namespace drevik
