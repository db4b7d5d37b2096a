#include <QFont>
#include <QLinearGradient>

#include "resources/art.h"

namespace drevik::art {

// A large pip with a soft shadow and a gloss, for the trump indicator.
void PaintSuitPicture(QPainter& p, int suit, const QSizeF& size) {
  const double h = size.height() - 4;
  const double w = h * 0.92;
  const QRectF box((size.width() - w) / 2, 1.5, w, h);
  p.fillPath(SuitPath(suit, box.translated(1, 1.2)), QColor(0, 0, 0, 70));
  const QColor base = SuitColor(suit);
  QLinearGradient g(box.topLeft(), box.bottomRight());
  g.setColorAt(0, base.lighter(IsRedSuit(suit) ? 135 : 260));
  g.setColorAt(0.55, base);
  g.setColorAt(1, base.darker(130));
  const QPainterPath pip = SuitPath(suit, box);
  p.fillPath(pip, g);
  p.setPen(QPen(base.darker(170), 0.6));
  p.drawPath(pip);
}

// The letter A over a strip of colours: "the colour of the letters".
void PaintFontIcon(QPainter& p, const QSizeF& size) {
  const double w = size.width(), h = size.height();
  const QColor colours[] = {QColor(210, 30, 40), QColor(240, 190, 30), QColor(30, 150, 60),
                            QColor(30, 80, 190)};
  const double strip = (w - 4) / 4;
  for (int i = 0; i < 4; ++i)
    p.fillRect(QRectF(2 + i * strip, h - 8, strip, 6), colours[i]);
  p.setPen(QPen(QColor(40, 40, 40), 0.8));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(2, h - 8, w - 4, 6));
  QFont font(QStringLiteral("DejaVu Serif"));
  font.setStyleHint(QFont::Serif);
  font.setPixelSize(24);
  font.setBold(true);
  p.setFont(font);
  p.setPen(QColor(26, 36, 110));
  p.drawText(QRectF(0, -2, w, h - 8), Qt::AlignCenter, QStringLiteral("А"));
}

// A hexagon-headed bolt lying on its side, steel or gold.
void PaintBolt(QPainter& p, const QSizeF& size, bool golden) {
  const double h = size.height();
  const QColor light = golden ? QColor(255, 236, 150) : QColor(236, 238, 242);
  const QColor mid = golden ? QColor(222, 170, 40) : QColor(150, 156, 166);
  const QColor dark = golden ? QColor(130, 86, 10) : QColor(70, 74, 82);
  auto metal = [&](double top, double bottom) {
    QLinearGradient g(0, top, 0, bottom);
    g.setColorAt(0, mid);
    g.setColorAt(0.3, light);
    g.setColorAt(0.65, mid);
    g.setColorAt(1, dark);
    return g;
  };
  const QRectF shaft(11, h / 2 - 4.5, size.width() - 13, 9);
  p.setPen(QPen(dark, 0.7));
  p.setBrush(metal(shaft.top(), shaft.bottom()));
  p.drawRoundedRect(shaft, 1.5, 1.5);
  p.setPen(QPen(dark, 0.8));
  for (double x = shaft.left() + 6; x < shaft.right() - 1; x += 2.2)
    p.drawLine(QPointF(x, shaft.top() + 0.5), QPointF(x - 1.4, shaft.bottom() - 0.5));
  const QRectF head(2, 2.5, 10, h - 5);
  p.setPen(QPen(dark, 0.8));
  p.setBrush(metal(head.top(), head.bottom()));
  p.drawRoundedRect(head, 1.2, 1.2);
  p.setPen(QPen(dark, 0.6));
  p.drawLine(QPointF(head.left(), head.top() + head.height() / 3),
             QPointF(head.right(), head.top() + head.height() / 3));
  p.drawLine(QPointF(head.left(), head.top() + 2 * head.height() / 3),
             QPointF(head.right(), head.top() + 2 * head.height() / 3));
}

// A yellow barrel with staves and three dark hoops.
void PaintBarrel(QPainter& p, const QSizeF& size) {
  const double w = size.width(), h = size.height();
  QPainterPath body;
  body.moveTo(3, 1);
  body.lineTo(w - 3, 1);
  body.quadTo(w + 1.5, h / 2, w - 3, h - 1);
  body.lineTo(3, h - 1);
  body.quadTo(-1.5, h / 2, 3, 1);
  body.closeSubpath();
  QLinearGradient g(0, 0, w, 0);
  g.setColorAt(0, QColor(176, 120, 20));
  g.setColorAt(0.35, QColor(255, 222, 90));
  g.setColorAt(0.6, QColor(240, 188, 40));
  g.setColorAt(1, QColor(150, 98, 12));
  p.setPen(QPen(QColor(110, 70, 10), 0.8));
  p.setBrush(g);
  p.drawPath(body);
  p.save();
  p.setClipPath(body);
  p.setPen(QPen(QColor(150, 100, 20, 170), 0.5));
  for (double x : {w * 0.3, w * 0.5, w * 0.7})
    p.drawLine(QPointF(x, 0), QPointF(x, h));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(90, 60, 30));
  for (double y : {h * 0.2, h * 0.5 - 1, h * 0.8 - 2})
    p.drawRect(QRectF(0, y, w, 2));
  p.restore();
}

}  // namespace drevik::art
