#include "card/hot_card.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QEnterEvent>
#include <QSignalSpy>
#include <QTest>

#include "resources/bitmaps.h"

namespace drevik {
namespace {

const QRgb White = qRgb(255, 255, 255);

class HotCardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    card.SetFace(LoadBitmap(u"KH"));
    card.SetBack(LoadBitmap(u"BK1"));
  }

  void Enter() {
    QEnterEvent event(QPointF(20, 20), QPointF(20, 20), QPointF(20, 20));
    QApplication::sendEvent(&card, &event);
  }
  void Leave() {
    QEvent event(QEvent::Leave);
    QApplication::sendEvent(&card, &event);
  }

  HotCard card;
};

TEST_F(HotCardTest, StartsColdWithAYellowHighlight) {
  const HotCard fresh;
  EXPECT_FALSE(fresh.HotMouse());
  EXPECT_EQ(fresh.HotMouseColor(), QColor(255, 255, 0));
}

// Exactly the pixels of the key colour change, every one of them, to the hot colour.
TEST_F(HotCardTest, HighlightReplacesExactlyTheKeyColour) {
  card.SetCode(48, 1);
  card.SetHotMouse(true);
  card.SetHotMouseColor(QColor(0, 200, 100));
  Enter();
  const QImage face = card.FaceBitmap();
  const QImage lit = card.Picture();
  ASSERT_EQ(lit.size(), face.size());
  EXPECT_EQ(face.pixel(29, 3), White);
  int changed = 0;
  for (int y = 0; y < face.height(); ++y) {
    for (int x = 0; x < face.width(); ++x) {
      if (face.pixel(x, y) == White) {
        ASSERT_EQ(lit.pixel(x, y), qRgb(0, 200, 100)) << x << "," << y;
        ++changed;
      } else {
        ASSERT_EQ(lit.pixel(x, y), face.pixel(x, y)) << x << "," << y;
      }
    }
  }
  EXPECT_GT(changed, 1000);
  Leave();
  EXPECT_EQ(card.Picture(), face);
}

TEST_F(HotCardTest, HighlightWorksOnHighRatioFaces) {
  card.SetFace(LoadBitmap(u"9D", 2.0));
  card.SetCode(31, 1);
  card.SetHotMouse(true);
  Enter();
  EXPECT_EQ(card.Picture().pixel(58, 6), qRgb(255, 255, 0));
  EXPECT_EQ(card.Picture().devicePixelRatio(), 2.0);
  card.SetHotMouse(false);
  EXPECT_EQ(card.Picture(), card.FaceBitmap());
}

TEST_F(HotCardTest, FaceDownOrColdCardsIgnoreTheMouse) {
  card.SetCode(48, 0);
  card.SetHotMouse(true);
  Enter();
  EXPECT_EQ(card.Picture(), card.BackBitmap());
  Leave();
  EXPECT_EQ(card.Picture(), card.BackBitmap());

  card.SetCardState(1);
  card.SetHotMouse(false);
  Enter();
  EXPECT_EQ(card.Picture(), card.FaceBitmap());
}

TEST_F(HotCardTest, TurningTheHighlightOffRestoresTheFaceAtOnce) {
  card.SetCode(48, 1);
  card.SetHotMouse(true);
  Enter();
  ASSERT_NE(card.Picture(), card.FaceBitmap());
  card.SetHotMouse(false);
  EXPECT_EQ(card.Picture(), card.FaceBitmap());
}

TEST_F(HotCardTest, NewColourWaitsForTheNextEntry) {
  card.SetCode(48, 1);
  card.SetHotMouse(true);
  Enter();
  const QImage yellow = card.Picture();
  card.SetHotMouseColor(QColor(255, 0, 255));
  EXPECT_EQ(card.Picture(), yellow);
  Leave();
  Enter();
  EXPECT_EQ(card.Picture().pixel(29, 3), qRgb(255, 0, 255));
}

TEST_F(HotCardTest, RestoreFaceLeavesABackAlone) {
  card.SetCode(48, 0);
  card.RestoreFace();
  EXPECT_EQ(card.Picture(), card.BackBitmap());
}

TEST_F(HotCardTest, CaptionIsCutToTenCharacters) {
  HotCard other;
  other.SetFace(LoadBitmap(u"KH"));
  other.SetCode(48, 1);
  card.SetCode(48, 1);
  card.DrawCaption(QStringLiteral("Подсказка!X"), Qt::black, Qt::yellow, 8, true);
  other.DrawCaption(QStringLiteral("Подсказка!"), Qt::black, Qt::yellow, 8, true);
  EXPECT_EQ(card.Picture(), other.Picture());
  EXPECT_NE(card.Picture(), card.FaceBitmap());
  HotCard shorter;
  shorter.SetFace(LoadBitmap(u"KH"));
  shorter.SetCode(48, 1);
  shorter.DrawCaption(QStringLiteral("Подсказка"), Qt::black, Qt::yellow, 8, true);
  EXPECT_NE(card.Picture(), shorter.Picture());
}

TEST_F(HotCardTest, CaptionBandStopsShortOfTheLastColumn) {
  card.SetCode(48, 1);
  card.SetHotMouse(true);
  card.DrawCaption(QStringLiteral("ok"), Qt::black, QColor(0, 0, 255), 8, false);
  EXPECT_FALSE(card.HotMouse());
  const QImage& picture = card.Picture();
  int bandRows = 0;
  for (int y = 0; y < picture.height(); ++y) {
    if (picture.pixel(0, y) == qRgb(0, 0, 255)) {
      ++bandRows;
      EXPECT_EQ(picture.pixel(57, y), qRgb(0, 0, 255));
      EXPECT_NE(picture.pixel(58, y), qRgb(0, 0, 255));
    }
  }
  EXPECT_GT(bandRows, 8);
  // The band lies across the middle.
  EXPECT_EQ(picture.pixel(0, 40), qRgb(0, 0, 255));
}

TEST_F(HotCardTest, ClickCarriesTheCard) {
  QSignalSpy spy(&card, &CardControl::clicked);
  card.SetCode(48, 1);
  QTest::mouseClick(&card, Qt::LeftButton, {}, QPoint(10, 10));
  ASSERT_EQ(spy.count(), 1);
  EXPECT_EQ(spy.at(0).at(0).value<CardControl*>(), &card);
  QTest::mouseClick(&card, Qt::RightButton, {}, QPoint(10, 10));
  EXPECT_EQ(spy.count(), 1);
}

}  // namespace
}  // namespace drevik
