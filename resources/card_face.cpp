#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <cmath>
#include <vector>

#include "resources/art.h"

namespace drevik::art {
namespace {

// Pip columns and the four rows of the nine and the ten.
constexpr double ColLeft = 18.5, ColMid = 29.5, ColRight = 40.5;
constexpr double RowTop = 15, RowBottom = 65;
constexpr double RowStep = (RowBottom - RowTop) / 3;
constexpr QSizeF Pip(10, 11);
constexpr QSizeF AcePip(28, 30);

// Corner indices in the player's language: in Russian В (valet), Д (dama), К (korol),
// Т (tuz); in English J, Q, K, A.
QString IndexText(int rank) {
  switch (rank) {
    case 11:
      return QCoreApplication::translate("CardFace", "В", "jack");
    case 12:
      return QCoreApplication::translate("CardFace", "Д", "queen");
    case 13:
      return QCoreApplication::translate("CardFace", "К", "king");
    case 14:
      return QCoreApplication::translate("CardFace", "Т", "ace");
    default:
      return QString::number(rank);
  }
}

std::vector<QPointF> PipCentres(int rank) {
  std::vector<QPointF> pips;
  for (int row = 0; row < 4; ++row) {
    pips.emplace_back(ColLeft, RowTop + row * RowStep);
    pips.emplace_back(ColRight, RowTop + row * RowStep);
  }
  if (rank == 9) {
    pips.emplace_back(ColMid, CardCentre.y());
  } else {
    pips.emplace_back(ColMid, RowTop + RowStep / 2);
    pips.emplace_back(ColMid, RowBottom - RowStep / 2);
  }
  return pips;
}

// Pips of the lower half stand on their heads, as on a printed card.
void DrawPip(QPainter& p, int suit, QPointF centre, QSizeF size, bool inverted) {
  p.save();
  p.translate(centre);
  if (inverted)
    p.rotate(180);
  p.fillPath(SuitPath(suit, QRectF(QPointF(-size.width() / 2, -size.height() / 2), size)),
             SuitColor(suit));
  p.restore();
}

void DrawIndex(QPainter& p, int suit, int rank) {
  QFont font(QStringLiteral("DejaVu Serif"));
  font.setStyleHint(QFont::Serif);
  font.setPixelSize(10);
  font.setBold(true);
  p.setFont(font);
  const QString text = IndexText(rank);
  const QFontMetricsF fm(font);
  const double maxWidth = 10;
  const double width = fm.horizontalAdvance(text);
  const double squeeze = width > maxWidth ? maxWidth / width : 1.0;
  p.save();
  p.translate(6.5, 10.5);
  p.scale(squeeze, 1.0);
  p.setPen(SuitColor(suit));
  p.drawText(QPointF(-width / 2, 0), text);
  p.restore();
  DrawPip(p, suit, QPointF(6.5, 16.5), QSizeF(7, 7.5), false);
}

// Two laurel branches rising from below around the ace's pip.
void DrawAceWreath(QPainter& p, int suit) {
  constexpr int Leaves = 8;
  constexpr double Rx = 20.5, Ry = 24;
  // Branch angles from the bottom (0) up to near the top, in radians.
  constexpr double Start = 0.35, End = 2.7;
  QColor colour = SuitColor(suit);
  colour.setAlpha(150);
  p.save();
  for (int side : {-1, 1}) {
    auto at = [side](double t) {
      return QPointF(CardCentre.x() + side * Rx * std::sin(t), CardCentre.y() + Ry * std::cos(t));
    };
    QPainterPath stem;
    stem.moveTo(at(Start));
    for (double t = Start; t <= End; t += 0.05)
      stem.lineTo(at(t));
    p.setPen(QPen(colour, 0.6));
    p.setBrush(Qt::NoBrush);
    p.drawPath(stem);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    for (int i = 0; i < Leaves; ++i) {
      const double t = Start + (End - Start) * (i + 0.5) / Leaves;
      const double tangent = std::atan2(-Ry * std::sin(t), side * Rx * std::cos(t)) * 180 / M_PI;
      for (int lean : {-1, 1}) {
        p.save();
        p.translate(at(t));
        p.rotate(tangent + lean * 35);
        p.drawEllipse(QPointF(2.0, 0), 2.0, 0.85);
        p.restore();
      }
    }
  }
  p.restore();
}

}  // namespace

void PaintFace(QPainter& p, int suit, int rank) {
  const QPainterPath outline = CardOutline();
  p.fillPath(outline, CardGround);
  p.setPen(QPen(CardEdge, 1));
  p.drawPath(outline);

  DrawIndex(p, suit, rank);
  p.save();
  p.translate(CardCentre);
  p.rotate(180);
  p.translate(-CardCentre);
  DrawIndex(p, suit, rank);
  p.restore();

  if (rank == 14) {
    DrawAceWreath(p, suit);
    DrawPip(p, suit, CardCentre, AcePip, false);
  } else if (rank >= 11) {
    PaintCourtFigure(p, suit, rank, QRectF(12.5, 7.5, 34, 65));
  } else {
    for (const QPointF& c : PipCentres(rank))
      DrawPip(p, suit, c, Pip, c.y() > CardCentre.y());
  }
}

}  // namespace drevik::art
