#include "ui/turn_marks.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QWidget>

#include "ui/table_scale.h"

namespace drevik {
namespace {

class TurnMarksTest : public testing::Test {
 protected:
  TurnMarksTest() {
    table.resize(TableScale::DesignSize);
    for (QLabel*& talk : talks) {
      talk = new QLabel(QStringLiteral("Пас"), &table);
      talk->adjustSize();
    }
    talks[0]->move(10, 250);
    talks[1]->move(10, 120);
    talks[2]->move(420, 120);
    card->setGeometry(250, 110, 59, 80);
    table.show();
  }

  QWidget table;
  std::array<QLabel*, 3> talks{};
  QWidget* card = new QWidget(&table);
  TableScale scale;
  TurnMarks marks{table, [this]() -> const TableScale& { return scale; }};
};

TEST_F(TurnMarksTest, TheSeatToActIsLitBehindItsTalkAndTheMarkMovesWithIt) {
  marks.MarkSeat(talks[1]);
  QWidget* band = marks.seatMark();
  ASSERT_TRUE(band->isVisible());
  EXPECT_TRUE(band->geometry().contains(talks[1]->geometry()));
  const QObjectList& order = table.children();
  EXPECT_LT(order.indexOf(band), order.indexOf(talks[1])) << "under the words, not over them";

  talks[1]->move(30, 140);
  EXPECT_TRUE(band->geometry().contains(talks[1]->geometry())) << "follows the label";
  marks.MarkSeat(talks[2]);
  EXPECT_TRUE(band->geometry().contains(talks[2]->geometry()));
  talks[1]->move(10, 120);
  EXPECT_TRUE(band->geometry().contains(talks[2]->geometry())) << "no longer follows the first";
  marks.MarkSeat(nullptr);
  EXPECT_FALSE(band->isVisible());
}

TEST_F(TurnMarksTest, AnEmptyTalkStillShowsABand) {
  talks[0]->setText(QString());
  talks[0]->resize(0, talks[0]->height());
  marks.MarkSeat(talks[0]);
  EXPECT_GE(marks.seatMark()->width(), 24);
}

TEST_F(TurnMarksTest, TheLedCardIsFramedUnderItAndTheFrameGoesWithIt) {
  marks.MarkLedCard(card);
  QWidget* frame = marks.ledMark();
  ASSERT_TRUE(frame->isVisible());
  EXPECT_TRUE(frame->geometry().contains(card->geometry()));
  EXPECT_GT(frame->width(), card->width());
  const QObjectList& order = table.children();
  EXPECT_LT(order.indexOf(frame), order.indexOf(card)) << "the card stays whole over it";
  card->move(200, 150);
  EXPECT_TRUE(frame->geometry().contains(card->geometry()));
  card->hide();
  EXPECT_FALSE(frame->isVisible()) << "a card swept from the desk takes its frame";
  marks.MarkLedCard(nullptr);
  EXPECT_FALSE(frame->isVisible());
}

TEST_F(TurnMarksTest, ThinkingIsSaidBesideTheSeatsThatThinkAndNoneOther) {
  marks.MarkThinking({nullptr, talks[1], talks[2]});
  EXPECT_FALSE(marks.thinkingMark(0)->isVisible());
  for (int seat : {1, 2}) {
    QWidget* dots = marks.thinkingMark(seat);
    ASSERT_TRUE(dots->isVisible()) << seat;
    EXPECT_GT(dots->x(), talks[static_cast<std::size_t>(seat)]->geometry().right()) << seat;
  }
  marks.MarkThinking({});
  for (int seat = 0; seat < 3; ++seat)
    EXPECT_FALSE(marks.thinkingMark(seat)->isVisible()) << seat;
}

}  // namespace
}  // namespace drevik
