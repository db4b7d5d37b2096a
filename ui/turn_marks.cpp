/*
 * Draws frames on the table around or beside the widgets they mark and keeps them in place.
 * Setting a target stores it, installs this object as its event filter and places the mark at
 * once; later moves, resizes, shows, hides and restackings of the target come through the filter
 * and place it again. A mark hides while its target is null or not visible. The marks are children
 * of the table and use the geometry of their targets as it stands, so the targets must be direct
 * children of the table too.
 */
#include "ui/turn_marks.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QWidget>
#include <algorithm>

#include "ui/table_scale.h"

namespace drevik {

namespace {

// A gold line with a dark rim stands out on every background the table offers, light
// or dark, plain or patterned.
const QColor Gold(255, 204, 0), Rim(0, 0, 0, 170), Band(255, 255, 255, 60);
// Units of the table at its usual size.
constexpr int Pad = 4, Line = 2, LedGap = 2, LeastBand = 24, ThinkingWidth = 22;

// A rounded frame, filled with fill, its edge of Line pixels gold over a dark rim.
class Mark : public QWidget {
 public:
  Mark(QWidget* parent, QColor fill, QString text = {})
      : QWidget(parent), fill_(fill), text_(std::move(text)) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    // A child not hidden explicitly would appear, still unplaced, when the table is first shown.
    hide();
  }
  void SetLine(int line) {
    line_ = line;
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Half a pixel inward puts the one-pixel rim on whole pixels and inside the widget, where it
    // is not clipped.
    const QRectF outer = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const qreal radius = std::min(outer.height() / 2, 3.0 * line_);
    painter.setPen(QPen(Rim, 1));
    painter.setBrush(fill_);
    painter.drawRoundedRect(outer, radius, radius);
    // Keeps the gold clear of the rim: a line of 2 is centred 2 pixels inside the outer path and
    // covers 1 to 3, while the rim reaches only 0.5.
    const qreal inset = 1.0 + line_ / 2.0;
    painter.setPen(QPen(Gold, line_));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(outer.adjusted(inset, inset, -inset, -inset), radius, radius);
    if (!text_.isEmpty()) {
      painter.setPen(Qt::white);
      painter.drawText(rect(), Qt::AlignCenter, text_);
    }
  }

 private:
  QColor fill_;
  QString text_;
  int line_ = Line;
};

}  // namespace

// The scale is asked for at each placement and not stored, so a mark placed after a resize has the
// new size.
TurnMarks::TurnMarks(QWidget& table, std::function<const TableScale&()> scale)
    : QObject(&table), scale_(std::move(scale)) {
  seatMark_ = new Mark(&table, Band);
  seatMark_->setObjectName(QStringLiteral("seatMark"));
  ledMark_ = new Mark(&table, Qt::transparent);
  ledMark_->setObjectName(QStringLiteral("ledMark"));
  for (std::size_t seat = 0; seat < thinking_.size(); ++seat) {
    thinking_[seat] = new Mark(&table, QColor(0, 0, 0, 110), QStringLiteral("\u2026"));
    thinking_[seat]->setObjectName(QStringLiteral("thinkingMark%1").arg(seat));
  }
}

// Installing the same filter again does not double it, so a target may be marked repeatedly.
void TurnMarks::Follow(QObject* watched) {
  if (watched)
    watched->installEventFilter(this);
}

void TurnMarks::MarkSeat(QLabel* talk) {
  if (seat_ && seat_ != talk)
    seat_->removeEventFilter(this);
  seat_ = talk;
  Follow(talk);
  PlaceSeatMark();
}

void TurnMarks::MarkThinking(const std::array<QLabel*, 3>& talks) {
  for (std::size_t seat = 0; seat < talks.size(); ++seat) {
    thinkingTalk_[seat] = talks[seat];
    Follow(talks[seat]);
    PlaceThinking(static_cast<int>(seat));
  }
}

void TurnMarks::MarkLedCard(QWidget* card) {
  if (led_ && led_ != card)
    led_->removeEventFilter(this);
  led_ = card;
  Follow(card);
  PlaceLedMark();
}

// The checks are not exclusive: one label can be both the seat to act and a thinking seat. The
// event itself is passed on to the base class and not consumed. ZOrderChange counts because a
// raised card would otherwise leave its frame behind among the other cards.
bool TurnMarks::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type == QEvent::Move || type == QEvent::Resize || type == QEvent::Show ||
      type == QEvent::Hide || type == QEvent::ZOrderChange) {
    if (watched == seat_)
      PlaceSeatMark();
    if (watched == led_)
      PlaceLedMark();
    for (int seat = 0; seat < static_cast<int>(thinking_.size()); ++seat) {
      if (watched == thinkingTalk_[static_cast<std::size_t>(seat)])
        PlaceThinking(seat);
    }
  }
  return QObject::eventFilter(watched, event);
}

void TurnMarks::PlaceSeatMark() {
  auto* mark = static_cast<Mark*>(seatMark_);
  if (!seat_ || !seat_->isVisible()) {
    mark->hide();
    return;
  }
  const TableScale& scale = scale_();
  const int pad = scale.Pixels(Pad);
  QRect band = seat_->geometry().adjusted(-pad, -pad / 2, pad, pad / 2);
  // A short or empty talk still gets a visible band; setWidth keeps the left edge, so the extra
  // width goes to the right.
  band.setWidth(std::max(band.width(), scale.Pixels(LeastBand)));
  mark->SetLine(std::max(1, scale.Pixels(Line)));
  mark->setGeometry(band);
  mark->show();
  // Directly beneath the label, so that the translucent fill does not cover the text.
  mark->stackUnder(seat_);
}

void TurnMarks::PlaceLedMark() {
  auto* mark = static_cast<Mark*>(ledMark_);
  if (!led_ || !led_->isVisible()) {
    mark->hide();
    return;
  }
  const TableScale& scale = scale_();
  // Room for the line as well as the gap: 2 + 2 units, thus 4 pixels on each side at factor 1 and
  // 6 at factor 1.5.
  const int gap = scale.Pixels(LedGap + Line);
  mark->SetLine(std::max(1, scale.Pixels(Line)));
  mark->setGeometry(led_->geometry().adjusted(-gap, -gap, gap, gap));
  mark->show();
  mark->stackUnder(led_);
}

// Unlike the other two marks this one stands to the right of its label, as high as the label, and
// is raised above its siblings since it covers no target. seat must be 0 to 2, or at() throws.
void TurnMarks::PlaceThinking(int seat) {
  auto* mark = static_cast<Mark*>(thinking_.at(static_cast<std::size_t>(seat)));
  const QLabel* talk = thinkingTalk_.at(static_cast<std::size_t>(seat));
  if (!talk || !talk->isVisible()) {
    mark->hide();
    return;
  }
  const TableScale& scale = scale_();
  const QRect beside(talk->geometry().right() + scale.Pixels(Pad), talk->geometry().top(),
                     scale.Pixels(ThinkingWidth), talk->geometry().height());
  mark->SetLine(1);
  mark->setGeometry(beside);
  mark->show();
  mark->raise();
}

}  // namespace drevik
