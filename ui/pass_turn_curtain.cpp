/*
 * Covers the table with an opaque panel while the turn passes to another person, then runs a
 * stored callback. Cover keeps the callback and shows the panel over its siblings; the button
 * leads to Uncover, which hides it and calls back. An event filter on the parent keeps the panel
 * as large as the table.
 */
#include "ui/pass_turn_curtain.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <utility>

#include "ui/deal_log_text.h"

namespace drevik {

PassTurnCurtain::PassTurnCurtain(QWidget& table) : QFrame(&table) {
  setObjectName(QStringLiteral("passTurnCurtain"));
  // Opaque: nothing of the table shows through.
  setAutoFillBackground(true);
  // The selector matches the object name set above, which keeps the background off the label and
  // the button.
  setStyleSheet(
      QStringLiteral("#passTurnCurtain { background: #1f3a2a; }"
                     " QLabel { color: #fff7d0; font-size: 16pt; font-weight: bold; }"));
  line_ = new QLabel(this);
  line_->setObjectName(QStringLiteral("passTurnLine"));
  line_->setAlignment(Qt::AlignCenter);
  ready_ = new QPushButton(tr("Я за столом"), this);
  ready_->setObjectName(QStringLiteral("passTurnReady"));
  auto* column = new QVBoxLayout(this);
  column->addStretch();
  column->addWidget(line_);
  column->addWidget(ready_, 0, Qt::AlignHCenter);
  column->addStretch();
  connect(ready_, &QPushButton::clicked, this, [this] { Uncover(); });
  table.installEventFilter(this);
  hide();
}

void PassTurnCurtain::Cover(int seat, std::function<void()> ready) {
  onReady_ = std::move(ready);
  line_->setText(tr("Передайте ход: %1").arg(SeatName(seat)));
  setGeometry(parentWidget()->rect());
  raise();
  show();
  // With the focus here, the keyboard can press the button too.
  ready_->setFocus();
}

// The callback leaves onReady_ before it runs, so it may call Cover again without losing the new
// one. An empty callback is skipped.
void PassTurnCurtain::Uncover() {
  hide();
  // Once: the next cover brings its own.
  if (std::function<void()> ready = std::exchange(onReady_, nullptr))
    ready();
}

bool PassTurnCurtain::eventFilter(QObject* watched, QEvent* event) {
  if (watched == parentWidget() && event->type() == QEvent::Resize)
    setGeometry(parentWidget()->rect());
  // The event is passed on, so the table still handles its own resizing.
  return QFrame::eventFilter(watched, event);
}

}  // namespace drevik
