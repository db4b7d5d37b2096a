#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "resources/bitmaps.h"

namespace drevik {
namespace {

// Mean colour distance between two lines of pixels, along x (columns) or y (rows).
double LineDistance(const QImage& image, int a, int b, bool columns) {
  const int n = columns ? image.height() : image.width();
  double sum = 0;
  for (int i = 0; i < n; ++i) {
    const QRgb p = columns ? image.pixel(a, i) : image.pixel(i, a);
    const QRgb q = columns ? image.pixel(b, i) : image.pixel(i, b);
    sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
           std::abs(qBlue(p) - qBlue(q));
  }
  return sum / n;
}

// A tile repeats without a seam when the step from its last line back to its
// first is no harsher than the harshest step between two lines inside it (with
// a little room for the grain of wood, which differs from line to line).
TEST(Tiles, RepeatWithoutASeamAtEveryRatio) {
  for (int design = 1; design <= 7; ++design) {
    for (qreal dpr : {1.0, 2.0}) {
      const QString name = QStringLiteral("DT%1").arg(design);
      SCOPED_TRACE(name.toStdString() + " at " + std::to_string(dpr));
      const QImage tile = LoadBitmapImage(name, dpr);
      ASSERT_FALSE(tile.isNull());
      for (bool columns : {true, false}) {
        const int n = columns ? tile.width() : tile.height();
        double inside = 0;
        for (int i = 0; i + 1 < n; ++i)
          inside = std::max(inside, LineDistance(tile, i, i + 1, columns));
        EXPECT_LE(LineDistance(tile, n - 1, 0, columns), inside * 1.1);
      }
    }
  }
}

TEST(Tiles, AreOpaqueAndNotFlat) {
  for (int design = 1; design <= 7; ++design) {
    const QImage tile = LoadBitmapImage(QStringLiteral("DT%1").arg(design));
    SCOPED_TRACE(design);
    std::vector<QRgb> colours;
    for (int y = 0; y < tile.height(); ++y) {
      for (int x = 0; x < tile.width(); ++x) {
        ASSERT_EQ(qAlpha(tile.pixel(x, y)), 255);
        colours.push_back(tile.pixel(x, y));
      }
    }
    std::sort(colours.begin(), colours.end());
    colours.erase(std::unique(colours.begin(), colours.end()), colours.end());
    EXPECT_GT(colours.size(), 20u);
  }
}

}  // namespace
}  // namespace drevik
