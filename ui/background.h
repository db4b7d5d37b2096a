#pragma once

#include <QColor>
#include <QPixmap>
#include <QRect>
#include <QSize>
#include <array>
#include <vector>

namespace drevik {

// One copy of a tile: the top-left width × height of the tile goes to `target`.
struct TilePiece {
  QRect target;
  friend bool operator==(const TilePiece&, const TilePiece&) = default;
};

// Where the copies of a tile go to cover an image: whole tiles, then a last column
// and a last row cut at the image's edge. A remainder of 0 adds nothing.
std::vector<TilePiece> TilePieces(QSize image, QSize tile);

// A picture of the given size covered with background "DT<number>" (1..7), drawn
// at the device pixel ratio dpr; a null pixmap for a number without a tile.
QPixmap TiledBackground(int number, QSize size, qreal dpr);

inline constexpr int MenuImageSize = 32;
inline constexpr int MenuImageCount = 9;  // the colour, "DT1".."DT7", "FNT"
inline constexpr int FontImage = 8;

// The pictures of the table's pop-up menu, in index order.
using MenuImages = std::array<QPixmap, MenuImageCount>;
MenuImages MakeMenuImages(const QColor& tableColour, qreal dpr);
// Image 0: a square of the table's colour.
QPixmap ColourImage(const QColor& colour, qreal dpr);

}  // namespace drevik
