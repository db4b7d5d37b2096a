#include "resources/art.h"

namespace drevik::art {
namespace {

// Shapes in a unit box, y downwards.
QPainterPath UnitHeart() {
  QPainterPath p;
  p.moveTo(0.5, 1.0);
  p.cubicTo(0.38, 0.8, 0.0, 0.62, 0.0, 0.3);
  p.cubicTo(0.0, 0.1, 0.14, 0.0, 0.27, 0.0);
  p.cubicTo(0.4, 0.0, 0.47, 0.1, 0.5, 0.2);
  p.cubicTo(0.53, 0.1, 0.6, 0.0, 0.73, 0.0);
  p.cubicTo(0.86, 0.0, 1.0, 0.1, 1.0, 0.3);
  p.cubicTo(1.0, 0.62, 0.62, 0.8, 0.5, 1.0);
  p.closeSubpath();
  return p;
}

QPainterPath UnitSpade() {
  QPainterPath p;
  p.moveTo(0.5, 0.0);
  p.cubicTo(0.6, 0.17, 1.0, 0.36, 1.0, 0.6);
  p.cubicTo(1.0, 0.76, 0.88, 0.84, 0.75, 0.84);
  p.cubicTo(0.66, 0.84, 0.58, 0.8, 0.54, 0.74);
  p.cubicTo(0.56, 0.86, 0.62, 0.95, 0.72, 1.0);
  p.lineTo(0.28, 1.0);
  p.cubicTo(0.38, 0.95, 0.44, 0.86, 0.46, 0.74);
  p.cubicTo(0.42, 0.8, 0.34, 0.84, 0.25, 0.84);
  p.cubicTo(0.12, 0.84, 0.0, 0.76, 0.0, 0.6);
  p.cubicTo(0.0, 0.36, 0.4, 0.17, 0.5, 0.0);
  p.closeSubpath();
  return p;
}

// Built large and scaled down: the union flattens the circles into polygons,
// which must be fine enough to stay round at any size.
QPainterPath UnitClub() {
  constexpr double k = 1000;
  QPainterPath p;
  p.setFillRule(Qt::WindingFill);
  const double r = 0.235 * k;
  p.addEllipse(QPointF(0.5 * k, 0.25 * k), r, r);
  p.addEllipse(QPointF(0.245 * k, 0.58 * k), r, r);
  p.addEllipse(QPointF(0.755 * k, 0.58 * k), r, r);
  p.addEllipse(QPointF(0.5 * k, 0.5 * k), 0.12 * k, 0.12 * k);
  QPainterPath stem;
  stem.moveTo(0.46 * k, 0.55 * k);
  stem.cubicTo(0.46 * k, 0.78 * k, 0.4 * k, 0.93 * k, 0.28 * k, k);
  stem.lineTo(0.72 * k, k);
  stem.cubicTo(0.6 * k, 0.93 * k, 0.54 * k, 0.78 * k, 0.54 * k, 0.55 * k);
  stem.closeSubpath();
  return QTransform::fromScale(1 / k, 1 / k).map(p.united(stem));
}

QPainterPath UnitDiamond() {
  QPainterPath p;
  p.moveTo(0.5, 0.0);
  p.quadTo(0.66, 0.28, 0.92, 0.5);
  p.quadTo(0.66, 0.72, 0.5, 1.0);
  p.quadTo(0.34, 0.72, 0.08, 0.5);
  p.quadTo(0.34, 0.28, 0.5, 0.0);
  p.closeSubpath();
  return p;
}

}  // namespace

QPainterPath SuitPath(int suit, const QRectF& box) {
  static const QPainterPath shapes[] = {UnitSpade(), UnitClub(), UnitDiamond(), UnitHeart()};
  if (suit < 1 || suit > 4)
    return {};
  QTransform t;
  t.translate(box.left(), box.top());
  t.scale(box.width(), box.height());
  return t.map(shapes[suit - 1]);
}

bool IsRedSuit(int suit) {
  return suit == 3 || suit == 4;
}

QColor SuitColor(int suit) {
  return IsRedSuit(suit) ? QColor(204, 20, 36) : QColor(22, 22, 28);
}

QPainterPath CardOutline() {
  QPainterPath p;
  p.addRoundedRect(QRectF(0.5, 0.5, CardWidth - 1, CardHeight - 1), 4, 4);
  return p;
}

}  // namespace drevik::art
