#include "card/rotate_bitmap.h"

#include <gtest/gtest.h>

namespace drevik {
namespace {

// A 3 x 2 image whose pixels are numbered row by row: 1 2 3 / 4 5 6.
QImage Numbered() {
  QImage image(3, 2, QImage::Format_ARGB32_Premultiplied);
  int n = 1;
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 3; ++x)
      image.setPixel(x, y, qRgb(n++, 0, 0));
  }
  image.setDevicePixelRatio(2);
  return image;
}

std::vector<std::vector<int>> Rows(const QImage& image) {
  std::vector<std::vector<int>> rows(image.height());
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x)
      rows[y].push_back(qRed(image.pixel(x, y)));
  }
  return rows;
}

TEST(RotateBitmap, TurnsByQuartersAndHalves) {
  struct Case {
    int angle;
    std::vector<std::vector<int>> rows;
  };
  const Case cases[] = {
      {90, {{3, 6}, {2, 5}, {1, 4}}},                                   // counter-clockwise
      {180, {{6, 5, 4}, {3, 2, 1}}},  {270, {{4, 1}, {5, 2}, {6, 3}}},  // clockwise
      {0, {{1, 2, 3}, {4, 5, 6}}},    {45, {{1, 2, 3}, {4, 5, 6}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.angle);
    QImage image = Numbered();
    RotateBitmap(image, c.angle);
    EXPECT_EQ(Rows(image), c.rows);
    EXPECT_EQ(image.devicePixelRatio(), 2);
  }
}

TEST(RotateBitmap, QuarterThenThreeQuartersRestores) {
  QImage image = Numbered();
  RotateBitmap(image, 90);
  RotateBitmap(image, 270);
  EXPECT_EQ(image, Numbered());
}

TEST(RotateBitmap, LeavesANullImageAlone) {
  QImage image;
  RotateBitmap(image, 90);
  EXPECT_TRUE(image.isNull());
}

}  // namespace
}  // namespace drevik
