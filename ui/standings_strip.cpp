#include "ui/standings_strip.h"

#include <QEvent>
#include <QLabel>

#include "game/scoring.h"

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
  QFont font = scorePanel.font();
  font.setPointSize(9);
  font.setBold(true);
  for (int seat = 0; seat < SeatCount; ++seat) {
    auto* label = new QLabel(this);
    label->setObjectName(QStringLiteral("standing%1").arg(seat));
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    label->setGeometry(Columns[seat]);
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
  setGeometry(panel_.x(), panel_.y() + panel_.height(), panel_.width(), StripHeight);
  setVisible(panel_.isVisibleTo(parentWidget()));
  // Over everything else (the cards), just under the panel.
  raise();
  panel_.raise();
  following_ = false;
}

}  // namespace drevik
