#include "card/rotate_bitmap.h"

namespace drevik {

void RotateBitmap(QImage& image, int angle) {
  if (image.isNull() || (angle != 90 && angle != 180 && angle != 270))
    return;
  const QImage old = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  const int w = old.width();
  const int h = old.height();
  const bool quarter = angle != 180;
  QImage turned(quarter ? h : w, quarter ? w : h, QImage::Format_ARGB32_Premultiplied);
  turned.setDevicePixelRatio(old.devicePixelRatio());
  for (int i = 0; i < h; ++i) {
    const auto* row = reinterpret_cast<const QRgb*>(old.constScanLine(i));
    for (int j = 0; j < w; ++j) {
      switch (angle) {
        case 90:  // new(i, j) = old(w - 1 - j, i)
          reinterpret_cast<QRgb*>(turned.scanLine(j))[i] = row[w - 1 - j];
          break;
        case 180:  // new(j, h - 1 - i) = old(w - 1 - j, i)
          reinterpret_cast<QRgb*>(turned.scanLine(h - 1 - i))[j] = row[w - 1 - j];
          break;
        default:  // new(h - 1 - i, j) = old(j, i)
          reinterpret_cast<QRgb*>(turned.scanLine(j))[h - 1 - i] = row[j];
          break;
      }
    }
  }
  image = turned;
}

}  // namespace drevik
