#include "ui/last_trick_view.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "game/model/game_state.h"
#include "game/table/layout.h"
#include "resources/card_res_name.h"
#include "ui/deal_log_text.h"
#include "ui/table_scale.h"

namespace drevik {

namespace {

constexpr int Gap = 24;  // between the cards, room for the names under them
constexpr int NameHeight = 18;
constexpr int TextPadding = 8;  // the backdrop's room either side of a line of text
const QColor Veil(0, 0, 0, 150);
// The cards of the table show through the veil: a line of text stands on a backdrop of its own.
const QColor TextBackdrop(0, 0, 0);

QFont LineFont(const TableScale& scale, const QFont& base, bool bold) {
  QFont font = scale.Font(base);
  font.setBold(bold);
  return font;
}

// A line centred across the view at top, on its backdrop: as wide as its text.
QRect LineBox(const QFont& font, const QString& text, int viewWidth, int top, int height,
              int padding) {
  const int width = QFontMetrics(font).horizontalAdvance(text) + 2 * padding;
  return {(viewWidth - width) / 2, top, width, height};
}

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

TableScale LastTrickView::Scale() const {
  return TableScale::ForTable(parentWidget()->size());
}

QRect LastTrickView::CardPlace(int seat) const {
  // Left, the human and right side by side, as they sit, as large as the table's cards.
  const TableScale scale = Scale();
  const int column = seat == LeftSeat ? 0 : seat == Human ? 1 : 2;
  const int w = scale.Pixels(CardWidth), h = scale.Pixels(CardHeight), gap = scale.Pixels(Gap);
  const int x = (width() - 3 * w - 2 * gap) / 2 + column * (w + gap);
  const int y = (height() - h) / 2 + (seat == Human ? h / 4 : 0);
  return {x, y, w, h};
}

QString LastTrickView::Caption() const {
  return winner_ == Human ? tr("Последняя взятка: взял ты")
                          : tr("Последняя взятка: взял %1").arg(SeatName(winner_));
}

QString LastTrickView::CloseHint() const {
  return tr("Щелкни или нажми любую клавишу");
}

QRect LastTrickView::CaptionBox() const {
  const TableScale scale = Scale();
  const int line = scale.Pixels(NameHeight);
  return LineBox(LineFont(scale, font(), true), Caption(), width(),
                 CardPlace(LeftSeat).top() - 3 * line, line, scale.Pixels(TextPadding));
}

QRect LastTrickView::CloseHintBox() const {
  const TableScale scale = Scale();
  const int line = scale.Pixels(NameHeight);
  return LineBox(LineFont(scale, font(), false), CloseHint(), width(), height() - 2 * line, line,
                 scale.Pixels(TextPadding));
}

void LastTrickView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), Veil);
  p.setPen(Qt::white);
  const TableScale scale = Scale();
  p.setFont(LineFont(scale, font(), true));
  const int line = scale.Pixels(NameHeight), gap = scale.Pixels(Gap), ring = scale.Pixels(3);
  p.fillRect(CaptionBox(), TextBackdrop);
  p.drawText(CaptionBox(), Qt::AlignCenter, Caption());
  const qreal dpr = devicePixelRatioF();
  for (const Card& k : trick_) {
    const QRect place = CardPlace(k.Seat);
    p.drawPixmap(place.topLeft(), scale.Picture(CardResName(k.Code), dpr));
    if (k.Seat == winner_) {
      p.setPen(QPen(QColor(255, 215, 0), ring));
      p.drawRoundedRect(place.adjusted(-ring, -ring, ring, ring), 2 * ring, 2 * ring);
      p.setPen(Qt::white);
    }
    p.drawText(QRect(place.left() - gap / 2, place.bottom() + ring + 1, place.width() + gap, line),
               Qt::AlignCenter, SeatName(k.Seat));
  }
  p.setFont(LineFont(scale, font(), false));
  p.fillRect(CloseHintBox(), TextBackdrop);
  p.drawText(CloseHintBox(), Qt::AlignCenter, CloseHint());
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
