#include <cmath>
#include <initializer_list>

#include "resources/art.h"

namespace drevik::art {
namespace {

constexpr QColor Gold(232, 184, 48);
constexpr QColor GoldDark(160, 112, 18);
constexpr QColor Red(198, 30, 44);
constexpr QColor Blue(36, 70, 162);
constexpr QColor Green(30, 118, 70);
constexpr QColor Purple(120, 40, 118);
constexpr QColor Ink(28, 28, 34);
// Light parts are cream, never pure white: white is the highlight's key colour.
constexpr QColor Cream(250, 246, 232);
constexpr QColor Skin(252, 220, 186);
constexpr QColor Cheek(238, 150, 140);
constexpr QColor HairBrown(118, 68, 30);
constexpr QColor HairFair(234, 190, 80);
constexpr QColor Grey(150, 150, 158);
constexpr QColor Steel(176, 184, 196);
constexpr QColor Leaf(40, 130, 60);

// Head and shoulders of the upper half, in the coordinates of a half frame.
constexpr double HeadX = 17, HeadY = 10.6;
constexpr double NeckY = 15.6;

struct Palette {
  QColor first;
  QColor second;
};

// Each suit has its own pair of colours; the ranks wear them differently.
Palette SuitPalette(int suit) {
  switch (suit) {
    case 1:
      return {Blue, Red};
    case 2:
      return {Green, Red};
    case 3:
      return {Red, Blue};
    default:
      return {Purple, Gold};
  }
}

QPen Outline(double width = 0.55) {
  return QPen(Ink, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void Shape(QPainter& p, const QPainterPath& path, const QColor& fill, double pen = 0.55) {
  p.setPen(Outline(pen));
  p.setBrush(fill);
  p.drawPath(path);
}

QPainterPath Polygon(std::initializer_list<QPointF> points) {
  QPainterPath path;
  bool first = true;
  for (const QPointF& pt : points) {
    if (first)
      path.moveTo(pt);
    else
      path.lineTo(pt);
    first = false;
  }
  path.closeSubpath();
  return path;
}

QPainterPath Ellipse(QPointF c, double rx, double ry) {
  QPainterPath path;
  path.addEllipse(c, rx, ry);
  return path;
}

// Rounded shoulders falling to the middle line of the card.
QPainterPath Body(double w, double h) {
  QPainterPath body;
  body.moveTo(HeadX - 4, NeckY);
  body.quadTo(2, NeckY + 0.5, 1.5, NeckY + 7);
  body.lineTo(1.5, h);
  body.lineTo(w - 1.5, h);
  body.lineTo(w - 1.5, NeckY + 7);
  body.quadTo(w - 2, NeckY + 0.5, HeadX + 4, NeckY);
  body.closeSubpath();
  return body;
}

// A sleeved arm from the shoulder down to the hand that holds the attribute.
void DrawArm(QPainter& p, QPointF shoulder, QPointF hand, const QColor& sleeve) {
  QPainterPath arm;
  arm.moveTo(shoulder);
  arm.quadTo(QPointF(shoulder.x(), hand.y()), hand);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(Ink, 3.6, Qt::SolidLine, Qt::RoundCap));
  p.drawPath(arm);
  p.setPen(QPen(sleeve, 2.6, Qt::SolidLine, Qt::RoundCap));
  p.drawPath(arm);
  Shape(p, Ellipse(hand, 1.8, 1.4), Skin, 0.4);
}

void DrawFace(QPainter& p, bool beard, const QColor& beardColour) {
  Shape(p, Ellipse({HeadX, HeadY}, 4, 4.9), Skin, 0.5);
  p.setPen(Qt::NoPen);
  p.setBrush(Cheek);
  p.drawEllipse(QPointF(HeadX - 2.3, HeadY + 1.4), 0.9, 0.6);
  p.drawEllipse(QPointF(HeadX + 2.3, HeadY + 1.4), 0.9, 0.6);
  p.setBrush(Ink);
  p.drawEllipse(QPointF(HeadX - 1.5, HeadY - 0.5), 0.55, 0.6);
  p.drawEllipse(QPointF(HeadX + 1.5, HeadY - 0.5), 0.55, 0.6);
  p.setPen(QPen(Ink, 0.4));
  p.drawLine(QPointF(HeadX - 2.3, HeadY - 1.7), QPointF(HeadX - 0.8, HeadY - 1.9));
  p.drawLine(QPointF(HeadX + 2.3, HeadY - 1.7), QPointF(HeadX + 0.8, HeadY - 1.9));
  p.drawLine(QPointF(HeadX, HeadY - 0.2), QPointF(HeadX - 0.4, HeadY + 1.3));
  if (beard) {
    Shape(p,
          Polygon({{HeadX - 4, HeadY + 0.6},
                   {HeadX - 2, HeadY + 2.8},
                   {HeadX + 2, HeadY + 2.8},
                   {HeadX + 4, HeadY + 0.6},
                   {HeadX + 3, HeadY + 6.6},
                   {HeadX, HeadY + 8.6},
                   {HeadX - 3, HeadY + 6.6}}),
          beardColour, 0.45);
  }
  p.setPen(QPen(QColor(180, 40, 50), 0.6, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(HeadX - 0.9, HeadY + 2.6), QPointF(HeadX + 0.9, HeadY + 2.6));
}

void DrawCrown(QPainter& p, double top, double half, int points, const QColor& jewel) {
  QPainterPath crown;
  crown.moveTo(HeadX - half, top + 5);
  const double step = 2 * half / (2 * points - 2);
  for (int i = 0; i < 2 * points - 1; ++i)
    crown.lineTo(HeadX - half + i * step, i % 2 == 0 ? top : top + 2.6);
  crown.lineTo(HeadX + half, top + 5);
  crown.closeSubpath();
  Shape(p, crown, Gold, 0.45);
  p.setPen(Qt::NoPen);
  p.setBrush(jewel);
  p.drawEllipse(QPointF(HeadX, top + 3.8), 0.8, 0.8);
  p.setBrush(GoldDark);
  for (int i = 0; i < 2 * points - 1; i += 2)
    p.drawEllipse(QPointF(HeadX - half + i * step, top), 0.55, 0.55);
}

// The king: a mantle with an ermine collar, a chain, a crown and a sword.
void DrawKing(QPainter& p, const Palette& pal, int suit, double w, double h) {
  Shape(p, Body(w, h), pal.first);
  p.setPen(QPen(pal.second, 1.4));
  p.drawLine(QPointF(HeadX - 3, NeckY + 3), QPointF(HeadX - 3, h));
  p.drawLine(QPointF(HeadX + 3, NeckY + 3), QPointF(HeadX + 3, h));
  QPainterPath ermine;
  ermine.moveTo(HeadX - 7, NeckY);
  ermine.quadTo(HeadX, NeckY + 6, HeadX + 7, NeckY);
  ermine.lineTo(HeadX + 9, NeckY + 3.2);
  ermine.quadTo(HeadX, NeckY + 10, HeadX - 9, NeckY + 3.2);
  ermine.closeSubpath();
  Shape(p, ermine, Cream, 0.45);
  p.setPen(Qt::NoPen);
  p.setBrush(Ink);
  for (double x : {-6.5, -3.5, 0.0, 3.5, 6.5})
    p.drawRect(QRectF(HeadX + x - 0.3, NeckY + 3.2 + (std::abs(x) < 4 ? 1.4 : 0), 0.6, 1.3));
  p.setBrush(Gold);
  for (int i = 0; i < 7; ++i) {
    const double t = i / 6.0;
    p.drawEllipse(QPointF(HeadX - 6 + 12 * t, NeckY + 8 + 3 * std::sin(M_PI * t)), 0.7, 0.7);
  }
  // Sword held upright at the right shoulder.
  Shape(p, Polygon({{w - 7.3, 2.6}, {w - 6.1, 0.6}, {w - 4.9, 2.6}, {w - 4.9, 21}, {w - 7.3, 21}}),
        Steel, 0.45);
  p.setPen(QPen(Grey, 0.4));
  p.drawLine(QPointF(w - 6.1, 2.6), QPointF(w - 6.1, 20.5));
  Shape(p, Polygon({{w - 10, 21}, {w - 2.2, 21}, {w - 2.2, 22.6}, {w - 10, 22.6}}), Gold, 0.4);
  Shape(p, Polygon({{w - 6.9, 22.6}, {w - 5.3, 22.6}, {w - 5.3, 27}, {w - 6.9, 27}}), GoldDark,
        0.4);
  DrawArm(p, {w - 3.5, NeckY + 5}, {w - 7.4, 26.4}, pal.first.darker(130));
  // Grey locks under the crown.
  Shape(p, Polygon({{HeadX - 4.4, 7}, {HeadX - 5.2, 13}, {HeadX - 3.4, 12}}), Grey, 0.4);
  Shape(p, Polygon({{HeadX + 4.4, 7}, {HeadX + 5.2, 13}, {HeadX + 3.4, 12}}), Grey, 0.4);
  DrawFace(p, true, Grey);
  DrawCrown(p, 0.8, 5.2, 3, pal.second);
  p.fillPath(SuitPath(suit, QRectF(2.2, 2.2, 6, 6.5)), SuitColor(suit));
}

// The queen: a flowered gown with a lace collar, long fair hair, a small crown, a rose.
void DrawQueen(QPainter& p, const Palette& pal, int suit, double w, double h) {
  Shape(p, Polygon({{HeadX - 5.2, 6}, {HeadX + 5.2, 6}, {HeadX + 7, 19}, {HeadX - 7, 19}}),
        HairFair, 0.45);
  Shape(p, Body(w, h), pal.second);
  p.setPen(Qt::NoPen);
  p.setBrush(pal.first == Purple ? Cream : Gold);
  for (double y = NeckY + 7; y < h; y += 4) {
    for (double x = 4 + std::fmod(y, 8) / 2; x < w - 2; x += 4)
      p.drawEllipse(QPointF(x, y), 0.7, 0.7);
  }
  QPainterPath lace;
  lace.moveTo(HeadX - 6, NeckY);
  for (int i = 0; i <= 6; ++i) {
    const double x = HeadX - 6 + 2 * i;
    lace.quadTo(x - 1, NeckY + 4.5, x, NeckY + 3.4);
  }
  lace.lineTo(HeadX + 6, NeckY);
  lace.closeSubpath();
  Shape(p, lace, Cream, 0.4);
  Shape(p, Polygon({{HeadX - 1.6, NeckY + 4}, {HeadX + 1.6, NeckY + 4}, {HeadX, NeckY + 7}}),
        pal.first, 0.4);
  // A rose held at the left.
  p.setPen(QPen(Leaf, 0.7));
  p.drawLine(QPointF(5.5, 27), QPointF(5.5, 14));
  Shape(p, Ellipse({7.2, 19.5}, 1.7, 0.8), Leaf, 0.35);
  Shape(p, Ellipse({5.5, 12.6}, 2.1, 2.1), SuitColor(4), 0.4);
  Shape(p, Ellipse({5.5, 12.6}, 0.9, 0.9), QColor(244, 130, 140), 0.3);
  DrawArm(p, {3.5, NeckY + 5}, {6.2, 25.4}, pal.second.darker(125));
  DrawFace(p, false, HairFair);
  DrawCrown(p, 2.4, 3.6, 3, pal.first);
  p.fillPath(SuitPath(suit, QRectF(w - 8.2, 2.2, 6, 6.5)), SuitColor(suit));
}

// The jack: a striped doublet, a feathered cap and a halberd.
void DrawJack(QPainter& p, const Palette& pal, int suit, double w, double h) {
  const QPainterPath body = Body(w, h);
  Shape(p, body, pal.first);
  p.save();
  p.setClipPath(body);
  p.setPen(Qt::NoPen);
  p.setBrush(pal.second);
  for (double x = 1.5; x < w; x += 6)
    p.drawRect(QRectF(x, NeckY, 3, h));
  p.restore();
  p.setPen(Outline(0.5));
  p.setBrush(Qt::NoBrush);
  p.drawPath(body);
  Shape(p, Polygon({{1.5, h - 5}, {w - 1.5, h - 5}, {w - 1.5, h - 3}, {1.5, h - 3}}), Gold, 0.4);
  Shape(
      p,
      Polygon(
          {{HeadX - 5, NeckY}, {HeadX + 5, NeckY}, {HeadX + 3, NeckY + 3}, {HeadX - 3, NeckY + 3}}),
      Cream, 0.4);
  // The halberd on a long shaft at the left.
  p.setPen(QPen(GoldDark, 1.0));
  p.drawLine(QPointF(5.5, 3), QPointF(5.5, h));
  Shape(p, Polygon({{5.5, 0.6}, {6.6, 3.3}, {5.5, 4.6}, {4.4, 3.3}}), Steel, 0.35);
  Shape(p, Polygon({{5.5, 5}, {9.8, 3.8}, {9.2, 6.6}, {9.8, 9.2}, {5.5, 8}}), Steel, 0.35);
  DrawArm(p, {3.5, NeckY + 4}, {5.5, 22.5}, pal.second.darker(125));
  DrawFace(p, false, HairBrown);
  Shape(p, Polygon({{HeadX - 4, 8.6}, {HeadX - 4.6, 13.6}, {HeadX - 3, 12.6}, {HeadX - 3, 8}}),
        HairBrown, 0.4);
  Shape(p, Polygon({{HeadX + 4, 8.6}, {HeadX + 4.6, 13.6}, {HeadX + 3, 12.6}, {HeadX + 3, 8}}),
        HairBrown, 0.4);
  QPainterPath cap;
  cap.moveTo(HeadX - 5.6, 8);
  cap.cubicTo(HeadX - 5, 2.4, HeadX + 5, 2.4, HeadX + 5.6, 8);
  cap.closeSubpath();
  Shape(p, cap, pal.second, 0.45);
  Shape(p, Polygon({{HeadX - 5.6, 7}, {HeadX + 5.6, 7}, {HeadX + 5.6, 8.6}, {HeadX - 5.6, 8.6}}),
        Gold, 0.4);
  QPainterPath feather;
  feather.moveTo(HeadX + 3, 4.6);
  feather.cubicTo(HeadX + 6, 0.6, HeadX + 9.5, 1, HeadX + 11.5, 2.6);
  feather.cubicTo(HeadX + 8.5, 2.8, HeadX + 6.2, 4.4, HeadX + 4.2, 6.4);
  feather.closeSubpath();
  Shape(p, feather, Cream, 0.4);
  p.fillPath(SuitPath(suit, QRectF(w - 8.2, 10, 6, 6.5)), SuitColor(suit));
}

}  // namespace

void PaintCourtFigure(QPainter& p, int suit, int rank, const QRectF& frame) {
  const Palette pal = SuitPalette(suit);
  const double w = frame.width();
  const double h = frame.height() / 2;
  for (int half = 0; half < 2; ++half) {
    p.save();
    p.translate(frame.center());
    p.rotate(180.0 * half);
    p.translate(-w / 2, -h);
    p.setClipRect(QRectF(0, 0, w, h));
    if (rank == 13)
      DrawKing(p, pal, suit, w, h);
    else if (rank == 12)
      DrawQueen(p, pal, suit, w, h);
    else
      DrawJack(p, pal, suit, w, h);
    p.restore();
  }
  p.setPen(QPen(SuitColor(suit), 0.8));
  p.setBrush(Qt::NoBrush);
  p.drawRect(frame);
  p.drawLine(QPointF(frame.left(), frame.center().y()), QPointF(frame.right(), frame.center().y()));
}

}  // namespace drevik::art
