#include "resources/bitmaps.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace drevik {
namespace {

struct Expected {
  std::string name;
  QSize size;
};

const QSize Card(59, 80);

std::vector<Expected> AllNames() {
  std::vector<Expected> all;
  for (const char* suit : {"S", "C", "D", "H"}) {
    for (const char* rank : {"9", "10", "J", "D", "K", "A"})
      all.push_back({std::string(rank) + suit, Card});
  }
  for (const char* n : {"BK1", "BK2", "BK3", "BK4"})
    all.push_back({n, Card});
  all.push_back({"DT1", {96, 96}});
  all.push_back({"DT2", {96, 96}});
  all.push_back({"DT3", {128, 128}});
  all.push_back({"DT4", {100, 100}});
  all.push_back({"DT5", {75, 75}});
  all.push_back({"DT6", {100, 100}});
  all.push_back({"DT7", {80, 80}});
  for (const char* n : {"S", "C", "D", "H"})
    all.push_back({n, {35, 34}});
  all.push_back({"FNT", {32, 32}});
  all.push_back({"BOLT", {40, 25}});
  all.push_back({"BOLTG", {40, 25}});
  all.push_back({"BOCHKA", {19, 25}});
  return all;
}

TEST(Bitmaps, EveryNameResolvesInAnyCaseToItsSize) {
  for (const Expected& e : AllNames()) {
    const QString upper = QString::fromStdString(e.name);
    for (const QString& name : {upper, upper.toLower(), upper.left(1) + upper.mid(1).toLower()}) {
      SCOPED_TRACE(name.toStdString());
      EXPECT_EQ(BitmapSize(name), e.size);
      const QPixmap pixmap = LoadBitmap(name);
      ASSERT_FALSE(pixmap.isNull());
      EXPECT_EQ(pixmap.deviceIndependentSize().toSize(), e.size);
      EXPECT_EQ(pixmap.size(), e.size);
    }
  }
}

TEST(Bitmaps, TheListHoldsExactlyTheNamedBitmaps) {
  QStringList expected;
  for (const Expected& e : AllNames())
    expected << QString::fromStdString(e.name);
  QStringList names = BitmapNames();
  names.sort();
  expected.sort();
  EXPECT_EQ(names, expected);
}

TEST(Bitmaps, HighRatioKeepsTheSizeAndDoublesThePixels) {
  for (qreal dpr : {1.5, 2.0, 3.0}) {
    SCOPED_TRACE(dpr);
    const QPixmap pixmap = LoadBitmap(u"KH", dpr);
    ASSERT_FALSE(pixmap.isNull());
    EXPECT_EQ(pixmap.devicePixelRatio(), dpr);
    EXPECT_EQ(pixmap.deviceIndependentSize().toSize(), Card);
    EXPECT_EQ(pixmap.width(), qRound(Card.width() * dpr));
    const QImage image = LoadBitmapImage(u"kh", dpr);
    EXPECT_EQ(image.devicePixelRatio(), dpr);
    EXPECT_EQ(image.size(), pixmap.size());
  }
}

TEST(Bitmaps, UnknownNamesGiveNothing) {
  for (const char* name :
       {"", "QH", "8S", "JJ", "BK0", "BK5", "DT0", "DT8", "BOLTS", " S", "AH "}) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(LoadBitmap(QString::fromLatin1(name)).isNull());
    EXPECT_TRUE(LoadBitmapImage(QString::fromLatin1(name)).isNull());
    EXPECT_FALSE(BitmapSize(QString::fromLatin1(name)).isValid());
  }
  EXPECT_TRUE(LoadBitmap(u"AH", 0).isNull());
  EXPECT_TRUE(LoadBitmap(u"AH", -1).isNull());
}

// The highlight takes the face's colour at (width div 2, 3) as the card's ground:
// it must be the white that covers the face, and the pips must not share it.
TEST(Bitmaps, FacesHaveAWhiteGroundAtTheKeyPoint) {
  for (const QString& name : BitmapNames()) {
    if (BitmapSize(name) != Card || name.startsWith(QLatin1String("BK")))
      continue;
    SCOPED_TRACE(name.toStdString());
    for (qreal dpr : {1.0, 2.0}) {
      const QImage face = LoadBitmapImage(name, dpr);
      const QPoint key(qFloor(Card.width() / 2 * dpr), qFloor(3 * dpr));
      EXPECT_EQ(face.pixel(key), qRgb(255, 255, 255));
      int white = 0, inked = 0;
      for (int y = 0; y < face.height(); ++y) {
        for (int x = 0; x < face.width(); ++x) {
          const QRgb c = face.pixel(x, y);
          if (c == qRgb(255, 255, 255))
            ++white;
          else if (qAlpha(c) == 255)
            ++inked;
        }
      }
      EXPECT_GT(white, face.width() * face.height() / 4);
      EXPECT_GT(inked, face.width() * face.height() / 20);
    }
  }
}

TEST(Bitmaps, CardsAreOpaqueInsideTheirRoundedCorners) {
  for (const char* name : {"9S", "AH", "KD", "BK1", "BK4"}) {
    SCOPED_TRACE(name);
    const QImage card = LoadBitmapImage(QString::fromLatin1(name));
    EXPECT_EQ(qAlpha(card.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(card.pixel(58, 79)), 0);
    for (const QPoint p : {QPoint(29, 0), QPoint(0, 40), QPoint(29, 40), QPoint(58, 40)})
      EXPECT_EQ(qAlpha(card.pixel(p)), 255);
  }
}

TEST(Bitmaps, EveryFaceAndBackIsDistinct) {
  QStringList cards;
  for (const QString& name : BitmapNames()) {
    if (BitmapSize(name) == Card)
      cards << name;
  }
  ASSERT_EQ(cards.size(), 28);
  for (int i = 0; i < cards.size(); ++i) {
    for (int j = i + 1; j < cards.size(); ++j)
      EXPECT_NE(LoadBitmapImage(cards[i]), LoadBitmapImage(cards[j]))
          << cards[i].toStdString() << " " << cards[j].toStdString();
  }
}

}  // namespace
}  // namespace drevik
