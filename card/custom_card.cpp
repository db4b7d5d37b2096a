#include "custom_card.h"

#include <QMouseEvent>
#include <QPainter>

namespace drevik {

TCustomCard::TCustomCard(QWidget* parent) : QWidget(parent) {
  resize(DefaultWidth, DefaultHeight);
}

void TCustomCard::SetStretch(bool on) {
  if (on == stretch_)
    return;
  stretch_ = on;
  update();
}

void TCustomCard::SetPicture(const QImage& picture) {
  picture_ = picture;
}

void TCustomCard::SetBoundsAndUpdate(const QRect& bounds) {
  const QRect old = geometry();
  setGeometry(bounds);
  if (QWidget* parent = parentWidget())
    parent->repaint(old.united(bounds));
  else
    repaint();
}

void TCustomCard::paintEvent(QPaintEvent*) {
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

void TCustomCard::mousePressEvent(QMouseEvent* event) {
  pressed_ = event->button() == Qt::LeftButton;
  QWidget::mousePressEvent(event);
}

void TCustomCard::mouseReleaseEvent(QMouseEvent* event) {
  const bool click =
      pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
  pressed_ = false;
  QWidget::mouseReleaseEvent(event);
  if (click)
    emit clicked(this);
}

}  // namespace drevik
