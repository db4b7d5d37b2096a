#include <cmath>

#include "resources/art.h"

namespace drevik::art {
namespace {

constexpr QRectF Field(3.5, 3.5, CardWidth - 7, CardHeight - 7);

// Classic blue lattice with dots at the crossings.
void DiamondLattice(QPainter& p) {
  p.fillRect(Field, QColor(30, 62, 150));
  const double step = 5.0;
  p.setPen(QPen(QColor(255, 255, 255, 150), 0.7));
  for (double d = -CardHeight; d < CardWidth + CardHeight; d += step) {
    p.drawLine(QPointF(d, 0), QPointF(d + CardHeight, CardHeight));
    p.drawLine(QPointF(d, 0), QPointF(d - CardHeight, CardHeight));
  }
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 200));
  for (double y = 0; y <= CardHeight; y += step) {
    for (double x = std::fmod(y / step, 2) * step / 2; x <= CardWidth; x += step)
      p.drawEllipse(QPointF(x, y), 0.55, 0.55);
  }
  p.setPen(QPen(QColor(255, 255, 255, 230), 0.8));
  p.setBrush(Qt::NoBrush);
  p.drawRect(Field.adjusted(2, 2, -2, -2));
}

// Red ground with a turned rosette, as engraved on banknotes.
void Rosette(QPainter& p) {
  p.fillRect(Field, QColor(164, 22, 34));
  p.setPen(QPen(QColor(255, 190, 170, 70), 0.5));
  for (double d = -CardHeight; d < CardWidth + CardHeight; d += 2.5)
    p.drawLine(QPointF(d, 0), QPointF(d + CardHeight, CardHeight));
  auto ring = [&p](QPointF c, double rx, double ry, int petals, QColor colour, double pen) {
    p.setPen(QPen(colour, pen));
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < petals; ++i) {
      p.save();
      p.translate(c);
      p.rotate(180.0 * i / petals);
      p.drawEllipse(QPointF(0, 0), rx, ry);
      p.restore();
    }
  };
  ring(CardCentre, 20, 6, 18, QColor(255, 226, 200, 200), 0.5);
  ring(CardCentre, 10, 3.5, 12, QColor(255, 240, 210, 230), 0.45);
  const QPointF corners[] = {Field.topLeft(), Field.topRight(), Field.bottomLeft(),
                             Field.bottomRight()};
  for (const QPointF& c : corners)
    ring(c, 11, 3.5, 10, QColor(255, 226, 200, 170), 0.45);
  p.setPen(QPen(QColor(255, 230, 210, 230), 0.8));
  p.drawRect(Field.adjusted(2, 2, -2, -2));
}

// Green tartan with a gold-rimmed medallion holding the four suits.
void Tartan(QPainter& p) {
  p.fillRect(Field, QColor(18, 96, 58));
  const double period = 12;
  for (double t = 0; t < CardHeight; t += period) {
    p.fillRect(QRectF(0, t + 3, CardWidth, 5), QColor(4, 40, 30, 110));
    p.fillRect(QRectF(t + 3, 0, 5, CardHeight), QColor(4, 40, 30, 110));
    p.fillRect(QRectF(0, t + 10, CardWidth, 0.8), QColor(220, 40, 40, 170));
    p.fillRect(QRectF(t + 10, 0, 0.8, CardHeight), QColor(220, 40, 40, 170));
    p.fillRect(QRectF(0, t + 5.2, CardWidth, 0.5), QColor(250, 220, 90, 150));
    p.fillRect(QRectF(t + 5.2, 0, 0.5, CardHeight), QColor(250, 220, 90, 150));
  }
  const QRectF oval(CardCentre.x() - 14, CardCentre.y() - 18, 28, 36);
  p.setPen(QPen(QColor(236, 196, 80), 1.4));
  p.setBrush(QColor(250, 246, 232));
  p.drawEllipse(oval);
  const double s = 8;
  const QPointF spots[] = {{0, -8}, {-6.5, 0}, {6.5, 0}, {0, 8}};
  for (int suit = 1; suit <= 4; ++suit) {
    const QPointF c = CardCentre + spots[suit - 1];
    p.fillPath(SuitPath(suit, QRectF(c.x() - s / 2, c.y() - s / 2, s, s)), SuitColor(suit));
  }
  p.setPen(QPen(QColor(236, 196, 80), 0.8));
  p.setBrush(Qt::NoBrush);
  p.drawRect(Field.adjusted(2, 2, -2, -2));
}

QPainterPath Star(QPointF c, double outer, double inner, int points) {
  QPainterPath path;
  for (int i = 0; i < 2 * points; ++i) {
    const double r = i % 2 == 0 ? outer : inner;
    const double a = M_PI * i / points - M_PI / 2;
    const QPointF pt(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
    if (i == 0)
      path.moveTo(pt);
    else
      path.lineTo(pt);
  }
  path.closeSubpath();
  return path;
}

// Night blue with a gold frame and a compass star.
void NightStar(QPainter& p) {
  QRadialGradient glow(CardCentre, 40);
  glow.setColorAt(0, QColor(40, 56, 120));
  glow.setColorAt(1, QColor(14, 20, 56));
  p.fillRect(Field, glow);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(230, 200, 120, 90));
  for (double y = Field.top() + 2; y < Field.bottom(); y += 4) {
    for (double x = Field.left() + 2 + std::fmod(y, 8) / 2; x < Field.right(); x += 4)
      p.drawEllipse(QPointF(x, y), 0.35, 0.35);
  }
  const QColor gold(228, 186, 84);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(gold, 0.9));
  p.drawRect(Field.adjusted(2, 2, -2, -2));
  p.setPen(QPen(gold, 0.5));
  p.drawRect(Field.adjusted(4, 4, -4, -4));
  const QRectF inner = Field.adjusted(4, 4, -4, -4);
  const QPointF corners[] = {inner.topLeft(), inner.topRight(), inner.bottomLeft(),
                             inner.bottomRight()};
  p.setBrush(gold);
  for (const QPointF& c : corners)
    p.drawPath(Star(c, 3.2, 1.2, 4));
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(gold, 0.6));
  p.drawEllipse(CardCentre, 15, 15);
  p.drawEllipse(CardCentre, 12.5, 12.5);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(196, 150, 60));
  p.drawPath(Star(CardCentre, 12, 3, 8));
  p.setBrush(gold);
  p.drawPath(Star(CardCentre, 11, 2.2, 4));
  p.setBrush(QColor(255, 236, 170));
  p.drawEllipse(CardCentre, 1.6, 1.6);
}

}  // namespace

void PaintBack(QPainter& p, int design) {
  const QPainterPath outline = CardOutline();
  p.fillPath(outline, CardGround);
  p.save();
  QPainterPath field;
  field.addRoundedRect(Field, 2.5, 2.5);
  p.setClipPath(field);
  switch (design) {
    case 1:
      DiamondLattice(p);
      break;
    case 2:
      Rosette(p);
      break;
    case 3:
      Tartan(p);
      break;
    default:
      NightStar(p);
      break;
  }
  p.restore();
  p.setPen(QPen(CardEdge, 1));
  p.setBrush(Qt::NoBrush);
  p.drawPath(outline);
}

}  // namespace drevik::art
