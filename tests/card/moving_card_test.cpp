#include "card/moving_card.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <memory>
#include <vector>

#include "card/rotate_bitmap.h"
#include "resources/bitmaps.h"

namespace drevik {
namespace {

// Records the card's bounds at every paint, which during an unpaced movement can
// only come from the movement's own repaints: it plays every frame at once.
class PaintLog : public QObject {
 public:
  std::vector<QRect> painted;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint)
      painted.push_back(static_cast<QWidget*>(watched)->geometry());
    return false;
  }
};

class CardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    table.resize(600, 400);
    card = new MovingCard(&table);
    card->SetFace(LoadBitmap(u"AS"));
    card->SetBack(LoadBitmap(u"BK2"));
  }

  // Shows the table and lets its first paint through before anything moves.
  void Show() {
    table.show();
    QApplication::processEvents();
    card->installEventFilter(&log);
  }

  QWidget table;
  MovingCard* card = nullptr;
  PaintLog log;
};

TEST_F(CardTest, NewCardHasNoIdentityAndAnEmptyPicture) {
  const MovingCard fresh;
  EXPECT_EQ(fresh.size(), QSize(59, 80));
  EXPECT_EQ(fresh.Code(), 0);
  EXPECT_EQ(fresh.Suit(), 0);
  EXPECT_EQ(fresh.Rank(), 0);
  EXPECT_EQ(fresh.CardState(), 0);
  EXPECT_EQ(fresh.Orientation(), 0);
  EXPECT_TRUE(fresh.Picture().isNull());
  EXPECT_FALSE(fresh.Stretch());
  EXPECT_FALSE(fresh.testAttribute(Qt::WA_NativeWindow));
}

TEST_F(CardTest, CodeGivesSuitAndRank) {
  struct Case {
    std::uint8_t code, suit, rank;
  };
  const Case cases[] = {{0, 0, 0},   {1, 1, 2},   {29, 1, 9},  {32, 4, 9},
                        {46, 2, 13}, {52, 4, 14}, {53, 5, 15}, {255, 5, 15}};
  for (const Case& c : cases) {
    card->SetCode(c.code, 2);
    EXPECT_EQ(card->Code(), c.code);
    EXPECT_EQ(card->Suit(), c.suit) << int(c.code);
    EXPECT_EQ(card->Rank(), c.rank) << int(c.code);
  }
}

TEST_F(CardTest, SuitAndRankGiveTheCodeIn8Bits) {
  struct Case {
    std::uint8_t suit, rank, code;
  };
  const Case cases[] = {{1, 9, 29},    {4, 14, 52}, {3, 12, 43}, {5, 9, 53},
                        {200, 14, 53}, {1, 0, 249}, {0, 9, 28}};
  for (const Case& c : cases) {
    card->SetSuitRank(c.suit, c.rank, 1);
    EXPECT_EQ(card->Code(), c.code) << int(c.suit) << " " << int(c.rank);
    EXPECT_EQ(card->CardState(), 1);
  }
}

TEST_F(CardTest, StateChoosesThePictureAndOtherStatesKeepIt) {
  card->SetCardState(1);
  EXPECT_EQ(card->Picture(), card->FaceBitmap());
  card->SetCardState(2);
  EXPECT_EQ(card->Picture(), card->FaceBitmap());
  card->SetCardState(0);
  EXPECT_EQ(card->Picture(), card->BackBitmap());
  card->SetCardState(7);
  EXPECT_EQ(card->Picture(), card->BackBitmap());
  EXPECT_EQ(card->CardState(), 7);
}

TEST_F(CardTest, NewPicturesShowOnlyAtTheNextShowState) {
  card->SetCardState(0);
  const QImage oldBack = card->Picture();
  card->SetBack(LoadBitmap(u"BK4"));
  EXPECT_EQ(card->Picture(), oldBack);
  card->ShowState();
  EXPECT_EQ(card->Picture(), LoadBitmapImage(u"BK4"));
}

TEST_F(CardTest, AMissingPictureKeepsTheOneTheCardHad) {
  card->SetCardState(0);
  const QImage back = card->BackBitmap();
  const QImage face = card->FaceBitmap();
  card->SetBack(LoadBitmap(u"BK9"));
  card->SetFace(QPixmap());
  card->ShowState();
  EXPECT_EQ(card->BackBitmap(), back);
  EXPECT_EQ(card->FaceBitmap(), face);
  EXPECT_EQ(card->Picture(), back);
}

TEST_F(CardTest, MoveToPaintsEveryStepAndEndsAtTheTarget) {
  card->move(10, 230);
  card->SetCardState(1);
  Show();
  card->StartMoveTo(34, 90, 20, false, nullptr);
  EXPECT_EQ(card->pos(), QPoint(34, 90));
  EXPECT_EQ(card->CardState(), 1);
  std::vector<QRect> expected;
  for (const CardFrame& f : PlanMoveTo(QRect(10, 230, 59, 80), 34, 90, 20, false))
    expected.push_back(f.bounds);
  EXPECT_EQ(log.painted, expected);
}

TEST_F(CardTest, MoveToWithFlipTurnsTheCard) {
  struct Case {
    std::uint8_t before, after;
  };
  for (const Case c : {Case{0, 1}, Case{1, 0}, Case{2, 0}}) {
    card->move(0, 0);
    card->SetCardState(c.before);
    card->StartMoveTo(100, 50, 20, true, nullptr);
    EXPECT_EQ(card->CardState(), c.after) << int(c.before);
    EXPECT_EQ(card->pos(), QPoint(100, 50));
  }
  EXPECT_EQ(card->Picture(), card->BackBitmap());
}

TEST_F(CardTest, FlipToShowsTheNarrowingAndEndsWhole) {
  card->move(100, 200);
  card->SetCardState(0);
  Show();
  card->StartFlipTo(160, 100, 20, nullptr);
  EXPECT_EQ(card->geometry(), QRect(160, 100, 59, 80));
  EXPECT_EQ(card->CardState(), 1);
  EXPECT_EQ(card->Picture(), card->FaceBitmap());
  EXPECT_FALSE(card->Stretch());
  std::vector<int> widths;
  for (const QRect& r : log.painted)
    widths.push_back(r.width());
  EXPECT_EQ(widths, (std::vector<int>{40, 21, 2, 1, 20, 39, 58, 59}));
}

// An unpaced movement plays at once and pumps no events: what was queued before
// it runs only afterwards.
TEST_F(CardTest, MovementsHandleNoEvents) {
  Show();
  bool handled = false;
  QTimer::singleShot(0, &table, [&handled] { handled = true; });
  card->StartMoveTo(300, 200, 5, true, nullptr);
  card->StartFlipTo(0, 0, 5, nullptr);
  EXPECT_FALSE(handled);
  QApplication::processEvents();
  EXPECT_TRUE(handled);
}

// Every frame repaints, at once, both the place the card has just left and the
// place it now covers, so it leaves no trail.
TEST_F(CardTest, EveryFrameRepaintsTheVacatedArea) {
  class Surface : public QWidget {
   public:
    std::vector<QRegion> painted;

   protected:
    void paintEvent(QPaintEvent* event) override { painted.push_back(event->region()); }
  };
  Surface surface;
  surface.resize(600, 400);
  MovingCard moving(&surface);
  moving.SetFace(LoadBitmap(u"9H"));
  moving.SetCardState(1);
  moving.move(0, 0);
  surface.show();
  QApplication::processEvents();
  surface.painted.clear();
  moving.StartMoveTo(200, 0, 20, false, nullptr);
  ASSERT_EQ(surface.painted.size(), 11u);
  for (int i = 0; i < 10; ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE((QRegion(20 * i, 0, 59, 80) - surface.painted[i]).isEmpty());
    EXPECT_TRUE((QRegion(20 * (i + 1), 0, 59, 80) - surface.painted[i]).isEmpty());
  }
}

TEST_F(CardTest, RotateTurnsTheCardAndTwiceRestoresIt) {
  card->setGeometry(30, 40, 59, 80);
  card->SetCardState(1);
  const QImage face = card->FaceBitmap();
  const QImage back = card->BackBitmap();
  card->Rotate();
  EXPECT_EQ(card->geometry(), QRect(30, 40, 80, 59));
  EXPECT_EQ(card->Orientation(), 1);
  QImage turned = face;
  RotateBitmap(turned, 90);
  EXPECT_EQ(card->FaceBitmap(), turned);
  EXPECT_EQ(card->Picture(), turned);
  card->Rotate();
  EXPECT_EQ(card->geometry(), QRect(30, 40, 59, 80));
  EXPECT_EQ(card->Orientation(), 0);
  EXPECT_EQ(card->FaceBitmap(), face);
  EXPECT_EQ(card->BackBitmap(), back);
  EXPECT_EQ(card->Picture(), face);
}

// A picture drawn at the screen's ratio is shown pixel for pixel, not scaled.
TEST_F(CardTest, HighRatioPicturesArePaintedPixelForPixel) {
  card->SetFace(LoadBitmap(u"KD", 2.0));
  card->SetCardState(1);
  QImage shown(118, 160, QImage::Format_ARGB32_Premultiplied);
  shown.setDevicePixelRatio(2.0);
  shown.fill(Qt::transparent);
  card->render(&shown, QPoint(), QRegion(), QWidget::DrawChildren);
  EXPECT_EQ(card->size(), QSize(59, 80));
  EXPECT_EQ(shown, LoadBitmapImage(u"KD", 2.0));
}

TEST_F(CardTest, StretchDrawsThePictureScaledToTheCard) {
  card->SetCardState(1);
  card->resize(20, 80);
  QImage unscaled(20, 80, QImage::Format_ARGB32_Premultiplied);
  unscaled.fill(Qt::transparent);
  card->render(&unscaled, QPoint(), QRegion(), QWidget::DrawChildren);
  card->SetStretch(true);
  QImage scaled(20, 80, QImage::Format_ARGB32_Premultiplied);
  scaled.fill(Qt::transparent);
  card->render(&scaled, QPoint(), QRegion(), QWidget::DrawChildren);
  EXPECT_EQ(unscaled, LoadBitmapImage(u"AS").copy(0, 0, 20, 80));
  EXPECT_NE(scaled, unscaled);
}

}  // namespace
}  // namespace drevik
