/*
 * Checks the summary of a finished game: who won, by how much, and how the game moved the member's
 * rating. Each case puts final scores and an earlier record into a GameState, has UpdatePlayer
 * book the game if a member plays, and only then calls SummaryOf. A game that is still running
 * must give no summary.
 */
#include "game/model/game_summary.h"

#include <gtest/gtest.h>

#include "game/model/scoring.h"

namespace drevik {
namespace {

struct SummaryCase {
  const char* what;
  std::int32_t human, left, right;  // the final scores
  std::uint8_t people;
  std::int32_t resultBefore, gamesBefore;  // the member's record before the game
  int winner, runnerUp;
  // Taken from the raw scores, whereas the result counts a finish as 1000: 1001 against 640 is a
  // margin of 361 but adds 360 to the result.
  std::int32_t margin;
  bool member;
  std::int32_t result, ratingBefore, ratingAfter;
};

TEST(SummaryOf, SaysWhoWonByHowMuchAndWhatTheGameDidToTheRating) {
  const SummaryCase cases[] = {
      // 360 + 580 over the two others; (300 + 940) / 5 = 248.
      {"the member wins", 1001, 640, 420, 1, 300, 4, Human, LeftSeat, 361, true, 940, 75, 248},
      // 880 - 1000 = -120; (-50 - 120) / 2 = -85.
      {"the left player wins", 880, 1001, 200, 1, -50, 1, LeftSeat, Human, 121, true, -120, -50,
       -85},
      {"the first game of the member", 500, 300, 1001, 1, 0, 0, RightSeat, Human, 501, true, -500,
       0, -500},
      // (-3 + -2) / 2 = -2.5 goes to the even neighbour, -2; before, -3 / 1.
      {"halves go to the even neighbour", 998, 1001, 0, 1, -3, 1, LeftSeat, Human, 3, true, -2, -3,
       -2},
      {"no member in seat 0", 100, 1001, 960, 0b110, 0, 0, LeftSeat, RightSeat, 41, false, 0, 0, 0},
  };
  for (const SummaryCase& c : cases) {
    GameState g;
    g.Sheet.emplace_back();
    g.Score(Human).Score = c.human;
    g.Score(LeftSeat).Score = c.left;
    g.Score(RightSeat).Score = c.right;
    g.Players.People = c.people;
    g.Player.Result = c.resultBefore;
    g.Player.Games = c.gamesBefore;
    g.GameOver = true;
    // Must come before SummaryOf: in the first case Player then holds 1240 over 5 games, and the
    // summary still has to report 300 / 4 = 75 as the earlier rating.
    if (c.member)
      UpdatePlayer(g);
    const std::optional<GameSummary> s = SummaryOf(g);
    ASSERT_TRUE(s) << c.what;
    EXPECT_EQ(s->Winner, c.winner) << c.what;
    EXPECT_EQ(s->WinnerScore, std::max({c.human, c.left, c.right})) << c.what;
    EXPECT_EQ(s->RunnerUp, c.runnerUp) << c.what;
    EXPECT_EQ(s->Margin, c.margin) << c.what;
    // Stops the test on a mismatch, because the checks below dereference Member.
    ASSERT_EQ(s->Member.has_value(), c.member) << c.what;
    if (c.member) {
      EXPECT_EQ(s->Member->Result, c.result) << c.what;
      EXPECT_EQ(s->Member->RatingBefore, c.ratingBefore) << c.what;
      EXPECT_EQ(s->Member->RatingAfter, c.ratingAfter) << c.what;
    }
  }
}

TEST(SummaryOf, SaysNothingWhileTheGameGoesOn) {
  GameState g;
  g.Sheet.emplace_back();
  g.Score(Human).Score = 995;
  EXPECT_EQ(SummaryOf(g), std::nullopt);
}

}  // namespace
}  // namespace drevik
