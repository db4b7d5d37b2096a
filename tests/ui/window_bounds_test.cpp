#include "ui/window_bounds.h"

#include <gtest/gtest.h>

#include <limits>

namespace drevik {
namespace {

constexpr int Max = std::numeric_limits<int>::max();
constexpr int Min = std::numeric_limits<int>::min();
constexpr QSize Least(560, 430);
constexpr QSize NoFrame(0, 0);
const QRect Primary(0, 0, 1280, 1024);
const QRect Second(1280, 0, 1024, 768);

Settings Stored(int left, int top, int width, int height) {
  Settings s;
  s.Left = left;
  s.Top = top;
  s.Width = width;
  s.Height = height;
  return s;
}

TEST(WindowBounds, StoredBoundsWithinReachAreKeptAndOthersBrought) {
  const struct {
    const char* what;
    Settings stored;
    QRect shown;
  } cases[] = {
      {"the first start", Stored(100, 50, 600, 450), {100, 50, 600, 450}},
      {"on the second screen", Stored(1400, 100, 600, 450), {1400, 100, 600, 450}},
      {"top near the limit", Stored(100, Max - 7, 600, 450), {340, 287, 600, 450}},
      {"left near the limit", Stored(Max - 7, 50, 600, 450), {340, 287, 600, 450}},
      {"largest place", Stored(Max, Max, 600, 450), {340, 287, 600, 450}},
      {"largest size", Stored(100, 50, Max, Max), {0, 0, 1280, 1024}},
      {"least of everything", Stored(Min, Min, Min, Min), {360, 297, 560, 430}},
      {"below the least size", Stored(100, 50, 0, 0), {100, 50, 560, 430}},
      {"past the right edge", Stored(900, 50, 600, 450), {680, 50, 600, 450}},
      {"past the bottom", Stored(100, 900, 600, 450), {100, 574, 600, 450}},
      {"title above the screens", Stored(100, -20, 600, 450), {340, 287, 600, 450}},
      {"wider than its screen", Stored(1300, 0, 2000, 450), {1280, 0, 1024, 450}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(WindowBounds(c.stored, Least, NoFrame, {Primary, Second}), c.shown) << c.what;
  }
}

TEST(WindowBounds, AScreenSmallerThanTheLeastSizeGetsTheLeastSizeAtItsCorner) {
  EXPECT_EQ(WindowBounds(Stored(100, 50, 600, 450), Least, NoFrame, {QRect(0, 0, 400, 300)}),
            QRect(0, 0, 560, 430));
}

TEST(WindowBounds, TheFrameCountsAgainstTheScreen) {
  const QSize frame(8, 30);
  const struct {
    const char* what;
    Settings stored;
    QRect shown;
  } cases[] = {
      {"the first start", Stored(100, 50, 600, 450), {100, 50, 600, 450}},
      {"largest size", Stored(100, 50, Max, Max), {0, 0, 1272, 994}},
      {"past the right edge", Stored(900, 50, 600, 450), {672, 50, 600, 450}},
      {"off every screen", Stored(Max, Max, 600, 450), {336, 272, 600, 450}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(WindowBounds(c.stored, Least, frame, {Primary}), c.shown) << c.what;
  }
}

TEST(WindowBounds, WithoutScreensTheWindowHasTheLeastSize) {
  EXPECT_EQ(WindowBounds(Stored(Max, Max, Max, Max), Least, NoFrame, {}),
            QRect(QPoint(0, 0), Least));
}

}  // namespace
}  // namespace drevik
