#include <gtest/gtest.h>

#include "ui/readable_colour.h"

namespace drevik {
namespace {

TEST(ContrastRatio, RunsFromOneForTheSameLightnessToTwentyOneForBlackOnWhite) {
  EXPECT_DOUBLE_EQ(ContrastRatio(Qt::black, Qt::white), 21.0);
  EXPECT_DOUBLE_EQ(ContrastRatio(Qt::white, Qt::black), 21.0);
  EXPECT_DOUBLE_EQ(ContrastRatio(QColor(12, 34, 56), QColor(12, 34, 56)), 1.0);
  EXPECT_NEAR(ContrastRatio(QColor(0, 0, 255), Qt::white), 8.59, 0.01);
}

struct ReadableCase {
  QColor text;
  QColor background;
  QColor shown;
};

TEST(ReadableOn, KeepsAColourThatStandsOutAndElseTakesBlackOrWhite) {
  const ReadableCase cases[] = {
      {Qt::black, Qt::black, Qt::white},  // the first run's talk
      {Qt::white, Qt::white, Qt::black},
      {QColor(0, 0, 128), Qt::black, Qt::white},                      // navy on black
      {QColor(128, 128, 128), QColor(140, 140, 140), Qt::black},      // grey on grey
      {QColor(0, 0, 255), QColor(0, 128, 0), Qt::white},              // blue on green: 2.0
      {QColor(0, 255, 255), QColor(0, 128, 0), QColor(0, 255, 255)},  // cyan on green: 4.1
      {QColor(0, 0, 128), QColor(239, 239, 239), QColor(0, 0, 128)},  // the game's blue
  };
  for (const ReadableCase& c : cases) {
    EXPECT_EQ(ReadableOn(c.text, c.background), c.shown)
        << c.text.name().toStdString() << " on " << c.background.name().toStdString();
  }
}

TEST(DarkenedFor, KeepsAColourThatReachesTheRatioAndDarkensOneThatDoesNotAsLittleAsItMust) {
  const ReadableCase cases[] = {
      {QColor(0, 128, 0), Qt::white, QColor(0, 128, 0)},                // 5.14
      {QColor(0, 128, 0), QColor(255, 255, 0), QColor(0, 128, 0)},      // 4.78
      {QColor(255, 0, 0), Qt::white, QColor(235, 0, 0)},                // 4.00, then 4.63
      {QColor(255, 0, 0), QColor(255, 255, 0), QColor(227, 0, 0)},      // 3.72, then 4.58
      {QColor(0, 128, 128), QColor(255, 255, 0), QColor(0, 126, 126)},  // 4.44, then 4.56
      {Qt::white, Qt::white, QColor(116, 116, 116)},                    // 1, then 4.6
      {QColor(0, 0, 128), QColor(100, 100, 100), Qt::black},  // 2.7; black has 3.5: no more
      {Qt::black, Qt::white, Qt::black},
  };
  for (const ReadableCase& c : cases) {
    const QColor shown = DarkenedFor(c.text, c.background, SmallTextContrast);
    EXPECT_EQ(shown, c.shown) << c.text.name().toStdString() << " on "
                              << c.background.name().toStdString() << ": "
                              << shown.name().toStdString();
  }
}

}  // namespace
}  // namespace drevik
