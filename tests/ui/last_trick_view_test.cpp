#include "ui/last_trick_view.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QWidget>
#include <cstdlib>
#include <string>

#include "game/model/game_state.h"
#include "tests/card_text.h"
#include "ui/table_scale.h"

namespace drevik::test {
namespace {

// Every pixel a shade of grey: white text on a backdrop of its own, nothing of the table
// showing through.
int ColouredPixels(const QImage& shot, const QRect& box) {
  int coloured = 0;
  const qreal dpr = shot.devicePixelRatio();
  const QRect pixels(box.topLeft() * dpr, box.size() * dpr);
  for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
    for (int x = pixels.left(); x <= pixels.right(); ++x) {
      const QColor c = shot.pixelColor(x, y);
      coloured += std::abs(c.red() - c.green()) > 8 || std::abs(c.green() - c.blue()) > 8;
    }
  }
  return coloured;
}

// The table under the view is full of colour, as its cards and its cloth are.
TEST(LastTrickView, ItsTextsStandOnABackdropOfTheirOwnOverTheTable) {
  for (const double factor : {1.0, 2.0}) {
    QWidget table;
    table.resize(TableScale::DesignSize * factor);
    QPixmap cloth(table.size());
    QPainter paint(&cloth);
    for (int x = 0; x < cloth.width(); x += 6)
      paint.fillRect(x, 0, 6, cloth.height(), x % 12 ? QColor(200, 0, 0) : QColor(0, 128, 0));
    paint.end();
    QPalette palette = table.palette();
    palette.setBrush(QPalette::Window, cloth);
    table.setPalette(palette);
    table.setAutoFillBackground(true);
    LastTrickView view(&table);
    view.ShowTrick({CardNamed("AS", LeftSeat), CardNamed("10S", Human), CardNamed("KS", RightSeat)},
                   Human);
    const QImage shot = table.grab().toImage();
    for (const QRect& box : {view.CaptionBox(), view.CloseHintBox()}) {
      ASSERT_TRUE(table.rect().contains(box)) << factor;
      EXPECT_EQ(ColouredPixels(shot, box), 0) << factor << " at " << box.y();
      for (int seat = 0; seat < SeatCount; ++seat)
        EXPECT_FALSE(box.intersects(view.CardPlace(seat))) << factor << " seat " << seat;
    }
  }
}

}  // namespace
}  // namespace drevik::test
