#include "ui/readable_label.h"

#include <QPainter>
#include <QStyle>
#include <utility>

#include "ui/readable_colour.h"

namespace drevik {

ReadableLabel::ReadableLabel(QWidget* parent, Backdrop backdrop)
    : QLabel(parent), backdrop_(std::move(backdrop)) {}

QColor ReadableLabel::ShownColour() const {
  const QColor own = palette().color(foregroundRole());
  return ReadableOn(own, backdrop_(geometry()));
}

void ReadableLabel::paintEvent(QPaintEvent* event) {
  const QColor shown = ShownColour();
  if (shown == palette().color(foregroundRole())) {
    QLabel::paintEvent(event);
    return;
  }
  // The palette keeps the chosen colour: the readable one is lent for this painting only.
  QPalette lent = palette();
  lent.setColor(foregroundRole(), shown);
  QPainter painter(this);
  style()->drawItemText(&painter, contentsRect(),
                        QStyle::visualAlignment(layoutDirection(), alignment()), lent, isEnabled(),
                        text(), foregroundRole());
}

}  // namespace drevik
