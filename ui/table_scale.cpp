#include "ui/table_scale.h"

#include <algorithm>
#include <cmath>

#include "resources/bitmaps.h"

namespace drevik {

TableScale TableScale::ForTable(QSize table) {
  const double across = static_cast<double>(table.width()) / DesignSize.width();
  const double down = static_cast<double>(table.height()) / DesignSize.height();
  const int steps = static_cast<int>(std::floor(std::min(across, down) * StepsPerUnit));
  return TableScale(std::max(StepsPerUnit, steps));
}

int TableScale::Pixels(int units) const {
  return static_cast<int>(std::lround(units * Factor()));
}

QRect TableScale::Pixels(const QRect& units) const {
  return {Pixels(units.x()), Pixels(units.y()), Pixels(units.width()), Pixels(units.height())};
}

int TableScale::Units(int pixels) const {
  return static_cast<int>(std::lround(pixels / Factor()));
}

int TableScale::UnitsWithin(int pixels) const {
  return static_cast<int>(std::floor(pixels / Factor()));
}

QFont TableScale::Font(const QFont& design) const {
  QFont font = design;
  if (design.pixelSize() > 0)
    font.setPixelSize(Pixels(design.pixelSize()));
  else
    font.setPointSizeF(design.pointSizeF() * Factor());
  return font;
}

QPixmap TableScale::Picture(QStringView name, qreal dpr) const {
  // Drawn at the scaled ratio, then told it is the screen's: the same drawing,
  // larger by the factor and as sharp.
  QPixmap picture = LoadBitmap(name, dpr * Factor());
  if (!picture.isNull())
    picture.setDevicePixelRatio(dpr);
  return picture;
}

}  // namespace drevik
