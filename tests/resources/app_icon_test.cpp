#include "resources/app_icon.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPixmap>

namespace drevik {
namespace {

// What an icon's pixels hold.
struct Census {
  int left = -1, right = -1, top = -1, bottom = -1;  // the opaque pixels' bounds
  int red = 0;                                       // clearly the hearts' colour
  int black = 0;                                     // clearly the spades' colour
  int white = 0;                                     // the cards' faces
};

Census Count(const QImage& image) {
  Census c;
  c.left = image.width();
  c.top = image.height();
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QColor colour = image.pixelColor(x, y);
      if (colour.alpha() == 0) {
        continue;
      }
      c.left = std::min(c.left, x);
      c.right = std::max(c.right, x);
      c.top = std::min(c.top, y);
      c.bottom = std::max(c.bottom, y);
      if (colour.alpha() < 250) {
        continue;
      }
      c.red += colour.red() > 170 && colour.green() < 80 && colour.blue() < 80 ? 1 : 0;
      c.black += colour.red() < 60 && colour.green() < 60 && colour.blue() < 60 ? 1 : 0;
      c.white += colour.red() > 245 && colour.green() > 245 && colour.blue() > 245 ? 1 : 0;
    }
  }
  return c;
}

class AppIconTest : public ::testing::TestWithParam<int> {};

TEST_P(AppIconTest, TheWholeFanFillsTheSquareWithItsHeartsShowing) {
  const int side = GetParam();
  const QImage image = AppIconImage(side);
  ASSERT_EQ(image.size(), QSize(side, side));
  const Census c = Count(image);
  EXPECT_GE(c.left, 1) << "nothing cut off at the edges";
  EXPECT_GE(c.top, 1);
  EXPECT_LE(c.right, side - 2);
  EXPECT_LE(c.bottom, side - 2);
  EXPECT_GE(c.right - c.left + 1, side * 8 / 10) << "the fan fills the square's width";
  EXPECT_GE(c.red, side * side / 40) << "the heart reads at this size";
  EXPECT_GE(c.white, side * side / 16) << "the cards are white";
  if (side >= 32) {
    EXPECT_GE(c.black, side * side / 100) << "the spade shows beside the heart";
  }
}

INSTANTIATE_TEST_SUITE_P(Sides, AppIconTest,
                         ::testing::Values(16, 20, 22, 24, 32, 48, 64, 128, 256, 512),
                         ::testing::PrintToStringParamName());

TEST(AppIconWindowTest, TheWindowsIconIsDrawnAtTheSizeAskedFor) {
  const QIcon icon = AppIcon();
  for (const int side : {16, 40, 96}) {
    const QPixmap pixmap = icon.pixmap(QSize(side, side));
    ASSERT_EQ(pixmap.size(), QSize(side, side));
    EXPECT_EQ(pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
              AppIconImage(side))
        << side;
  }
}

}  // namespace
}  // namespace drevik
