#include "ui/standings_strip.h"

#include <QEvent>
#include <QLabel>

#include "game/model/scoring.h"
#include "ui/table_scale.h"

namespace drevik {

namespace {

constexpr int StripHeight = 17;
// The columns of the score panel above: left, the human, right.
constexpr QRect Columns[SeatCount] = {{66, 1, 85, 15}, {3, 1, 61, 15}, {153, 1, 61, 15}};

}  // namespace

QString StandingText(const Standing& s) {
  QString text = QString::number(s.Score);
  if (s.Score == Barrel)
    return text + StandingsStrip::tr(" бочка");
  if (s.Bolts > 0)
    text += QLatin1Char(' ') + QString(s.Bolts, QChar(0x2022));
  return text;
}

StandingsStrip::StandingsStrip(QWidget& scorePanel)
    : QFrame(scorePanel.parentWidget()), panel_(scorePanel) {
  setObjectName(QStringLiteral("standingsStrip"));
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
  setLineWidth(1);
  setAutoFillBackground(true);
  setPalette(scorePanel.palette());
  setToolTip(StandingsStrip::tr("Очки партии"));
  font_ = scorePanel.font();
  font_.setPointSize(9);
  font_.setBold(true);
  for (int seat = 0; seat < SeatCount; ++seat) {
    auto* label = new QLabel(this);
    label->setObjectName(QStringLiteral("standing%1").arg(seat));
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    labels_[static_cast<std::size_t>(seat)] = label;
  }
  ShowStandings({});
  panel_.installEventFilter(this);
  Follow();
}

void StandingsStrip::ShowStandings(const std::array<Standing, SeatCount>& standings) {
  for (int seat = 0; seat < SeatCount; ++seat)
    labels_[static_cast<std::size_t>(seat)]->setText(
        StandingText(standings[static_cast<std::size_t>(seat)]));
}

bool StandingsStrip::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &panel_) {
    switch (event->type()) {
      case QEvent::Move:
      case QEvent::Resize:
      case QEvent::ZOrderChange:
      case QEvent::Show:
      case QEvent::Hide:
        Follow();
        break;
      default:
        break;
    }
  }
  return QFrame::eventFilter(watched, event);
}

void StandingsStrip::Follow() {
  // Raising the panel tells this filter again.
  if (following_)
    return;
  following_ = true;
  // As large as the table draws the panel.
  const TableScale scale = TableScale::ForTable(parentWidget()->size());
  setGeometry(panel_.x(), panel_.y() + panel_.height(), panel_.width(), scale.Pixels(StripHeight));
  for (int seat = 0; seat < SeatCount; ++seat) {
    QLabel* label = labels_[static_cast<std::size_t>(seat)];
    label->setGeometry(scale.Pixels(Columns[seat]));
    label->setFont(scale.Font(font_));
  }
  setVisible(panel_.isVisibleTo(parentWidget()));
  // Over everything else (the cards), just under the panel.
  raise();
  panel_.raise();
  following_ = false;
}

}  // namespace drevik
