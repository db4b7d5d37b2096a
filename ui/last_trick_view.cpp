#include "ui/last_trick_view.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "card/card_control.h"
#include "game/game_state.h"
#include "resources/bitmaps.h"
#include "resources/card_res_name.h"
#include "ui/deal_log_text.h"

namespace drevik {

namespace {

constexpr int CardWidth = CardControl::DefaultWidth;
constexpr int CardHeight = CardControl::DefaultHeight;
constexpr int Gap = 24;  // between the cards, room for the names under them
constexpr int NameHeight = 18;
const QColor Veil(0, 0, 0, 150);

}  // namespace

LastTrickView::LastTrickView(QWidget* table) : QWidget(table) {
  setObjectName(QStringLiteral("lastTrickView"));
  setFocusPolicy(Qt::StrongFocus);
  hide();
}

void LastTrickView::ShowTrick(const CardList& trick, int winner) {
  trick_ = trick;
  winner_ = winner;
  setGeometry(parentWidget()->rect());
  raise();
  show();
  setFocus(Qt::OtherFocusReason);
  update();
}

QRect LastTrickView::CardPlace(int seat) const {
  // Left, the human and right side by side, as they sit.
  const int column = seat == LeftSeat ? 0 : seat == Human ? 1 : 2;
  const int total = 3 * CardWidth + 2 * Gap;
  const int x = (width() - total) / 2 + column * (CardWidth + Gap);
  const int y = (height() - CardHeight) / 2 + (seat == Human ? CardHeight / 4 : 0);
  return {x, y, CardWidth, CardHeight};
}

QString LastTrickView::Caption() const {
  return winner_ == Human ? tr("Последняя взятка: взяли вы")
                          : tr("Последняя взятка: взял %1").arg(SeatName(winner_));
}

void LastTrickView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), Veil);
  p.setPen(Qt::white);
  QFont font = p.font();
  font.setBold(true);
  p.setFont(font);
  const QRect first = CardPlace(LeftSeat);
  p.drawText(QRect(0, first.top() - 3 * NameHeight, width(), NameHeight), Qt::AlignCenter,
             Caption());
  const qreal dpr = devicePixelRatioF();
  for (const Card& k : trick_) {
    const QRect place = CardPlace(k.Seat);
    p.drawPixmap(place.topLeft(), LoadBitmap(CardResName(k.Code), dpr));
    if (k.Seat == winner_) {
      p.setPen(QPen(QColor(255, 215, 0), 3));
      p.drawRoundedRect(place.adjusted(-3, -3, 3, 3), 6, 6);
      p.setPen(Qt::white);
    }
    p.drawText(QRect(place.left() - Gap / 2, place.bottom() + 4, CardWidth + Gap, NameHeight),
               Qt::AlignCenter, SeatName(k.Seat));
  }
  font.setBold(false);
  p.setFont(font);
  p.drawText(QRect(0, height() - 2 * NameHeight, width(), NameHeight), Qt::AlignCenter,
             tr("Щелкните или нажмите любую клавишу"));
}

void LastTrickView::mousePressEvent(QMouseEvent* event) {
  event->accept();
  hide();
}

void LastTrickView::keyPressEvent(QKeyEvent* event) {
  event->accept();
  hide();
}

}  // namespace drevik
