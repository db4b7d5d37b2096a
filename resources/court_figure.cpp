#include "art.h"

namespace drevik::art {
namespace {

constexpr QColor Gold(232, 184, 48);
constexpr QColor GoldDark(170, 120, 20);
constexpr QColor Red(200, 32, 44);
constexpr QColor Blue(38, 72, 164);
constexpr QColor Ink(28, 28, 34);
constexpr QColor Skin(252, 222, 188);
constexpr QColor HairBrown(122, 70, 32);
constexpr QColor HairFair(236, 194, 84);
constexpr QColor Steel(170, 178, 190);

struct Palette {
  QColor robe;
  QColor trim;
};

// Each suit dresses its figures differently so that no two courts look alike.
Palette SuitPalette(int suit) {
  switch (suit) {
    case 1:
      return {Blue, Red};
    case 2:
      return {Red, Blue};
    case 3:
      return {Red, Gold};
    default:
      return {Blue, Gold};
  }
}

QPen Outline(double width = 0.6) {
  return QPen(Ink, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void Shape(QPainter& p, const QPainterPath& path, const QColor& fill, double pen = 0.6) {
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

// The robe from the shoulders down to the middle line (w × h is the half frame).
void DrawRobe(QPainter& p, const Palette& pal, double w, double h) {
  const double cx = w / 2;
  Shape(p,
        Polygon({{cx - 6, 15.5}, {cx + 6, 15.5}, {w - 1.5, 21}, {w - 1.5, h}, {1.5, h}, {1.5, 21}}),
        pal.robe);
  // Sleeves in the trim colour with gold cuffs.
  Shape(p, Polygon({{1.5, 21}, {cx - 6, 15.5}, {cx - 8, 26}, {1.5, 28}}), pal.trim);
  Shape(p, Polygon({{w - 1.5, 21}, {cx + 6, 15.5}, {cx + 8, 26}, {w - 1.5, 28}}), pal.trim);
  // Gold collar with a row of beads and a front band.
  Shape(p, Polygon({{cx - 6, 15.5}, {cx + 6, 15.5}, {cx + 4, 19}, {cx - 4, 19}}), Gold, 0.5);
  Shape(p, Polygon({{cx - 2, 19}, {cx + 2, 19}, {cx + 2, h}, {cx - 2, h}}), Gold, 0.5);
  p.setPen(Qt::NoPen);
  p.setBrush(Ink);
  for (double y = 21.5; y < h; y += 3)
    p.drawEllipse(QPointF(cx, y), 0.6, 0.6);
  for (double x = cx - 4; x <= cx + 4; x += 2)
    p.drawEllipse(QPointF(x, 17.2), 0.45, 0.45);
  // Hem pattern on the robe: small gold lozenges.
  p.setBrush(Gold);
  for (double x = 5; x < w - 3; x += 5) {
    if (std::abs(x - cx) < 4)
      continue;
    p.drawPath(Polygon({{x, h - 5}, {x + 1.3, h - 3.5}, {x, h - 2}, {x - 1.3, h - 3.5}}));
  }
}

void DrawFace(QPainter& p, double cx, double cy, bool beard) {
  Shape(
      p,
      [&] {
        QPainterPath face;
        face.addEllipse(QPointF(cx, cy), 3.7, 4.6);
        return face;
      }(),
      Skin, 0.5);
  p.setPen(Qt::NoPen);
  p.setBrush(Ink);
  p.drawEllipse(QPointF(cx - 1.4, cy - 0.6), 0.5, 0.55);
  p.drawEllipse(QPointF(cx + 1.4, cy - 0.6), 0.5, 0.55);
  p.setPen(QPen(QColor(190, 60, 60), 0.5));
  p.drawLine(QPointF(cx - 0.9, cy + 2.2), QPointF(cx + 0.9, cy + 2.2));
  if (beard) {
    Shape(p,
          Polygon({{cx - 3.6, cy + 0.8},
                   {cx - 2.2, cy + 3},
                   {cx + 2.2, cy + 3},
                   {cx + 3.6, cy + 0.8},
                   {cx + 2.6, cy + 6.6},
                   {cx, cy + 8.4},
                   {cx - 2.6, cy + 6.6}}),
          HairBrown, 0.5);
    p.setPen(QPen(QColor(190, 60, 60), 0.5));
    p.drawLine(QPointF(cx - 0.9, cy + 2.4), QPointF(cx + 0.9, cy + 2.4));
  }
}

void DrawCrown(QPainter& p, double cx, double top, double half, int points) {
  QPainterPath crown;
  crown.moveTo(cx - half, top + 5);
  const double step = 2 * half / (2 * points - 2);
  for (int i = 0; i < 2 * points - 1; ++i) {
    const double x = cx - half + i * step;
    crown.lineTo(x, i % 2 == 0 ? top : top + 2.6);
  }
  crown.lineTo(cx + half, top + 5);
  crown.closeSubpath();
  Shape(p, crown, Gold, 0.5);
  p.setPen(Qt::NoPen);
  p.setBrush(Red);
  p.drawEllipse(QPointF(cx, top + 3.8), 0.8, 0.8);
  p.setBrush(Blue);
  p.drawEllipse(QPointF(cx - half + 1.6, top + 3.8), 0.6, 0.6);
  p.drawEllipse(QPointF(cx + half - 1.6, top + 3.8), 0.6, 0.6);
}

void DrawKing(QPainter& p, const Palette& pal, int suit, double w, double h) {
  const double cx = w / 2;
  DrawRobe(p, pal, w, h);
  // Sword held upright beside the head.
  p.setPen(Outline(0.5));
  p.setBrush(Steel);
  p.drawPath(Polygon({{w - 7.2, 2}, {w - 6, 0.5}, {w - 4.8, 2}, {w - 4.8, 20}, {w - 7.2, 20}}));
  p.setBrush(Gold);
  p.drawRect(QRectF(w - 9.5, 20, 7, 1.6));
  p.drawRect(QRectF(w - 6.8, 21.6, 1.6, 4));
  DrawFace(p, cx, 10.8, true);
  DrawCrown(p, cx, 1.2, 5, 3);
  p.fillPath(SuitPath(suit, QRectF(2, 2, 6, 6.5)), SuitColor(suit));
}

void DrawQueen(QPainter& p, const Palette& pal, int suit, double w, double h) {
  const double cx = w / 2;
  // Long hair falls behind the shoulders.
  Shape(p, Polygon({{cx - 5, 6}, {cx + 5, 6}, {cx + 6.5, 18}, {cx - 6.5, 18}}), HairFair, 0.5);
  DrawRobe(p, pal, w, h);
  // A rose held in the hand.
  p.setPen(QPen(QColor(40, 120, 50), 0.7));
  p.drawLine(QPointF(6, 26), QPointF(6, 14));
  p.setPen(Outline(0.4));
  p.setBrush(QColor(40, 140, 60));
  p.drawEllipse(QPointF(7.6, 19), 1.6, 0.8);
  p.setBrush(SuitColor(3));
  p.drawEllipse(QPointF(6, 12.6), 2, 2);
  p.setBrush(QColor(240, 120, 130));
  p.drawEllipse(QPointF(6, 12.6), 0.8, 0.8);
  DrawFace(p, cx, 10.8, false);
  DrawCrown(p, cx, 3, 3.4, 3);
  p.fillPath(SuitPath(suit, QRectF(w - 8, 2, 6, 6.5)), SuitColor(suit));
}

void DrawJack(QPainter& p, const Palette& pal, int suit, double w, double h) {
  const double cx = w / 2;
  DrawRobe(p, pal, w, h);
  // A halberd on a long shaft.
  p.setPen(QPen(GoldDark, 1.0));
  p.drawLine(QPointF(5.5, 3), QPointF(5.5, 28));
  p.setPen(Outline(0.4));
  p.setBrush(Steel);
  p.drawPath(Polygon({{5.5, 0.8}, {6.6, 3.4}, {5.5, 4.6}, {4.4, 3.4}}));
  p.drawPath(Polygon({{5.5, 5}, {9.5, 4}, {9.5, 9}, {5.5, 8}}));
  DrawFace(p, cx, 11.2, false);
  // Hair under a feathered cap.
  Shape(p, Polygon({{cx - 3.8, 9}, {cx - 4.2, 13}, {cx - 3, 12}, {cx - 3, 8}}), HairBrown, 0.4);
  Shape(p, Polygon({{cx + 3.8, 9}, {cx + 4.2, 13}, {cx + 3, 12}, {cx + 3, 8}}), HairBrown, 0.4);
  QPainterPath cap;
  cap.moveTo(cx - 5.5, 8);
  cap.cubicTo(cx - 5, 3, cx + 5, 3, cx + 5.5, 8);
  cap.closeSubpath();
  Shape(p, cap, pal.trim, 0.5);
  p.setPen(Outline(0.4));
  p.setBrush(Gold);
  p.drawRect(QRectF(cx - 5.5, 7.2, 11, 1.4));
  QPainterPath feather;
  feather.moveTo(cx + 3, 5);
  feather.cubicTo(cx + 6, 1, cx + 9, 1.5, cx + 10.5, 3);
  feather.cubicTo(cx + 8, 3, cx + 6, 4.5, cx + 4, 6.5);
  feather.closeSubpath();
  Shape(p, feather, pal.robe, 0.4);
  p.fillPath(SuitPath(suit, QRectF(w - 8, 10, 6, 6.5)), SuitColor(suit));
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
