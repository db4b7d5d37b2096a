#include "card/card_control.h"

#include <QMouseEvent>
#include <QPainter>

#include "game/table/card_size.h"

namespace drevik {

CardControl::CardControl(QWidget* parent) : QWidget(parent) {
  resize(CardWidth, CardHeight);
}

void CardControl::SetStretch(bool on) {
  if (on == stretch_)
    return;
  stretch_ = on;
  update();
}

void CardControl::SetPicture(const QImage& picture) {
  picture_ = picture;
}

void CardControl::SetBoundsAndUpdate(const QRect& bounds) {
  const QRect old = geometry();
  setGeometry(bounds);
  if (QWidget* parent = parentWidget())
    parent->repaint(old.united(bounds));
  else
    repaint();
}

void CardControl::paintEvent(QPaintEvent*) {
  if (picture_.isNull())
    return;
  QPainter p(this);
  if (stretch_) {
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(rect(), picture_);
  } else {
    p.drawImage(QPointF(0, 0), picture_);
  }
}

void CardControl::mousePressEvent(QMouseEvent* event) {
  pressed_ = event->button() == Qt::LeftButton;
  QWidget::mousePressEvent(event);
}

void CardControl::mouseReleaseEvent(QMouseEvent* event) {
  const bool click =
      pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
  pressed_ = false;
  QWidget::mouseReleaseEvent(event);
  if (click)
    emit clicked(this);
}

}  // namespace drevik
