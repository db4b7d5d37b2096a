#include "card/card_motion.h"

#include <gtest/gtest.h>

#include <vector>

namespace drevik {
namespace {

const QRect CardAt(int x, int y) {
  return QRect(x, y, 59, 80);
}

std::vector<QRect> Bounds(const CardMotion& m) {
  std::vector<QRect> out;
  for (const CardFrame& f : m)
    out.push_back(f.bounds);
  return out;
}

TEST(Nearest, HalvesGoToTheEvenNeighbour) {
  struct Case {
    double v;
    int expected;
  };
  const Case cases[] = {{2.5, 2}, {3.5, 4},     {-2.5, -2},      {-3.5, -4},      {0.5, 0},
                        {1.5, 2}, {2.4, 2},     {2.6, 3},        {-2.6, -3},      {-0.4, 0},
                        {7.0, 7}, {142.0, 142}, {-24 / 7.0, -3}, {140 / 7.0, 20}, {58.3, 58}};
  for (const Case& c : cases)
    EXPECT_EQ(Nearest(c.v), c.expected) << c.v;
}

TEST(PlanMoveTo, WorkedExampleStepsThenMakesUpTheRoundingInTheLastJump) {
  const CardMotion m = PlanMoveTo(CardAt(10, 230), 34, 90, 20, false);
  ASSERT_EQ(m.size(), 8u);
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(m[i].bounds, CardAt(10 + 3 * (i + 1), 230 - 20 * (i + 1))) << i;
    EXPECT_TRUE(m[i].show);
    EXPECT_FALSE(m[i].stretch);
    EXPECT_EQ(m[i].turn, CardTurn::None);
  }
  EXPECT_EQ(m[6].bounds, CardAt(31, 90));
  EXPECT_EQ(m[7].bounds, CardAt(34, 90));
  EXPECT_TRUE(m[7].show);
}

TEST(PlanMoveTo, StepCountRoundsHalvesToEven) {
  struct Case {
    int distance;
    int step;
    size_t steps;
  };
  // 25/10 = 2.5 -> 2 and 35/10 = 3.5 -> 4; a step longer than the way gives
  // at most one step before the final jump.
  const Case cases[] = {{25, 10, 2}, {35, 10, 4}, {0, 20, 0},  {5, 20, 0},
                        {10, 20, 0}, {11, 20, 1}, {30, 20, 2}, {690, 20, 34}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.distance);
    const CardMotion m = PlanMoveTo(CardAt(100, 100), 100 + c.distance, 100, c.step, false);
    ASSERT_EQ(m.size(), c.steps + 1);
    EXPECT_EQ(m.back().bounds, CardAt(100 + c.distance, 100));
  }
}

TEST(PlanMoveTo, ToItsOwnPlaceIsOneUpdateWhereItStands) {
  const CardMotion m = PlanMoveTo(CardAt(40, 50), 40, 50, 20, false);
  EXPECT_EQ(Bounds(m), std::vector<QRect>{CardAt(40, 50)});
  EXPECT_TRUE(m[0].show);
}

TEST(PlanMoveTo, FlipTurnsTheCardBeforeTheFirstFrame) {
  const CardMotion moving = PlanMoveTo(CardAt(0, 0), 100, 0, 20, true);
  EXPECT_EQ(moving.front().turn, CardTurn::Flip);
  for (size_t i = 1; i < moving.size(); ++i)
    EXPECT_EQ(moving[i].turn, CardTurn::None);
  const CardMotion standing = PlanMoveTo(CardAt(0, 0), 0, 0, 20, true);
  ASSERT_EQ(standing.size(), 1u);
  EXPECT_EQ(standing[0].turn, CardTurn::Flip);
}

TEST(PlanMoveTo, AStepBelowOneGoesStraightToTheTarget) {
  for (int step : {0, -5}) {
    const CardMotion m = PlanMoveTo(CardAt(0, 0), 300, 200, step, false);
    EXPECT_EQ(Bounds(m), std::vector<QRect>{CardAt(300, 200)});
  }
}

TEST(PlanMoveTo, FarTargetsDoNotOverflow) {
  const CardMotion m = PlanMoveTo(CardAt(0, 0), 60000, 60000, 5000, false);
  EXPECT_EQ(m.size(), 18u);  // 84853 / 5000 = 16.97 -> 17 steps and the jump
  EXPECT_EQ(m.back().bounds, CardAt(60000, 60000));
}

TEST(PlanFlipTo, WorkedExampleNarrowsTurnsAndWidens) {
  const CardMotion m = PlanFlipTo(CardAt(100, 200), 160, 100, 20);
  const std::vector<QRect> expected = {
      {110, 183, 40, 80}, {120, 166, 21, 80}, {130, 149, 2, 80}, {130, 149, 1, 80},
      {140, 132, 20, 80}, {150, 115, 39, 80}, {160, 98, 58, 80}, {160, 100, 59, 80},
  };
  EXPECT_EQ(Bounds(m), expected);
  for (size_t i = 0; i < m.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(m[i].turn, i == 3 ? CardTurn::Flip : CardTurn::None);
    EXPECT_EQ(m[i].stretch, i < 7);
    EXPECT_TRUE(m[i].show);
  }
}

TEST(PlanFlipTo, ShortWayTurnsOverWithoutNarrowing) {
  // half 29 / 20 -> 1; half 15 / 20 -> 1; no way at all -> 0.
  for (int distance : {58, 30, 0}) {
    SCOPED_TRACE(distance);
    const CardMotion m = PlanFlipTo(CardAt(10, 10), 10 + distance, 10, 20);
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0].bounds, CardAt(10 + distance, 10));
    EXPECT_EQ(m[0].turn, CardTurn::Flip);
    EXPECT_FALSE(m[0].stretch);
  }
}

TEST(PlanFlipTo, MoreStepsThanPixelsKeepsTheWidthAndThenOnePixel) {
  // half = 62 steps of 1 pixel: 59 div 62 = 0.
  const CardMotion m = PlanFlipTo(CardAt(0, 0), 124, 0, 1);
  ASSERT_EQ(m.size(), 62u * 2 + 2);
  for (int i = 0; i < 62; ++i)
    EXPECT_EQ(m[i].bounds.width(), 59) << i;
  for (int i = 62; i < 62 * 2 + 1; ++i)
    EXPECT_EQ(m[i].bounds.width(), 1) << i;
  EXPECT_EQ(m.back().bounds, CardAt(124, 0));
}

TEST(TurnedState, AFlipShowsTheFaceOfABackAndTheBackOfAnythingElse) {
  struct Case {
    std::uint8_t state;
    std::uint8_t flip;
  };
  const Case cases[] = {{0, 1}, {1, 0}, {2, 0}, {255, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(TurnedState(CardTurn::Flip, c.state), c.flip) << int(c.state);
    EXPECT_EQ(TurnedState(CardTurn::None, c.state), c.state) << int(c.state);
  }
}

}  // namespace
}  // namespace drevik
