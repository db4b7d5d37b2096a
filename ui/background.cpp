#include "ui/background.h"

#include <QPainter>

#include "resources/bitmaps.h"

namespace drevik {
namespace {

constexpr int TileCount = 7;
// The pop-up shows the top-left corner of each tile, one pixel short of the image.
constexpr int CornerSize = MenuImageSize - 1;

QPixmap EmptyImage(QSize size, qreal dpr) {
  QPixmap pixmap(size * dpr);
  pixmap.setDevicePixelRatio(dpr);
  pixmap.fill(Qt::transparent);
  return pixmap;
}

QString TileName(int number) {
  return QStringLiteral("DT%1").arg(number);
}

}  // namespace

std::vector<TilePiece> TilePieces(QSize image, QSize tile) {
  std::vector<TilePiece> pieces;
  if (tile.isEmpty() || image.isEmpty()) {
    return pieces;
  }
  const int cols = image.width() / tile.width();
  const int rows = image.height() / tile.height();
  for (int i = 0; i <= cols; ++i) {
    const int w = i == cols ? image.width() % tile.width() : tile.width();
    for (int j = 0; j <= rows; ++j) {
      const int h = j == rows ? image.height() % tile.height() : tile.height();
      if (w > 0 && h > 0) {
        pieces.push_back({QRect(i * tile.width(), j * tile.height(), w, h)});
      }
    }
  }
  return pieces;
}

QPixmap TiledBackground(int number, QSize size, qreal dpr) {
  if (number < 1 || number > TileCount) {
    return {};
  }
  const QPixmap tile = LoadBitmap(TileName(number), dpr);
  if (tile.isNull()) {
    return {};
  }
  QPixmap picture = EmptyImage(size, dpr);
  QPainter painter(&picture);
  const QSize tileSize = tile.deviceIndependentSize().toSize();
  for (const TilePiece& piece : TilePieces(size, tileSize)) {
    const QRectF source(0, 0, piece.target.width() * dpr, piece.target.height() * dpr);
    painter.drawPixmap(QRectF(piece.target), tile, source);
  }
  return picture;
}

QPixmap ColourImage(const QColor& colour, qreal dpr) {
  QPixmap image = EmptyImage(QSize(MenuImageSize, MenuImageSize), dpr);
  QPainter painter(&image);
  painter.fillRect(QRect(0, 0, CornerSize, CornerSize), colour);
  return image;
}

MenuImages MakeMenuImages(const QColor& tableColour, qreal dpr) {
  MenuImages images;
  images[0] = ColourImage(tableColour, dpr);
  for (int n = 1; n <= TileCount; ++n) {
    images[n] = EmptyImage(QSize(MenuImageSize, MenuImageSize), dpr);
    QPainter painter(&images[n]);
    const QPixmap tile = LoadBitmap(TileName(n), dpr);
    painter.drawPixmap(QRectF(0, 0, CornerSize, CornerSize), tile,
                       QRectF(0, 0, CornerSize * dpr, CornerSize * dpr));
  }
  images[FontImage] = LoadBitmap(u"FNT", dpr);
  return images;
}

}  // namespace drevik
