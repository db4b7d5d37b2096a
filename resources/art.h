#pragma once

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>

#include "game/table/card_size.h"

// Painters of the program's pictures. Each draws in device-independent pixels
// into a painter whose device already carries the pixel ratio.
namespace drevik::art {

// The white ground of faces and backs, their grey edge and their middle.
inline constexpr QColor CardGround(255, 255, 255);
inline constexpr QColor CardEdge(120, 120, 128);
inline constexpr QPointF CardCentre(CardWidth / 2.0, CardHeight / 2.0);

// Suits as the cards number them: 1 spades, 2 clubs, 3 diamonds, 4 hearts.
QPainterPath SuitPath(int suit, const QRectF& box);
QColor SuitColor(int suit);
bool IsRedSuit(int suit);

// The card's rounded outline, shared by faces and backs.
QPainterPath CardOutline();

// rank 9..14; the ground of a face is pure white, the highlight's key colour.
void PaintFace(QPainter& p, int suit, int rank);
// rank 11..13: the double-ended figure inside the frame.
void PaintCourtFigure(QPainter& p, int suit, int rank, const QRectF& frame);
// design 1..4
void PaintBack(QPainter& p, int design);
// design 1..7; the tile is side × side and repeats without a seam.
void PaintTile(QImage& image, int design, int side);

void PaintSuitPicture(QPainter& p, int suit, const QSizeF& size);
void PaintFontIcon(QPainter& p, const QSizeF& size);
void PaintBolt(QPainter& p, const QSizeF& size, bool golden);
void PaintBarrel(QPainter& p, const QSizeF& size);

}  // namespace drevik::art
