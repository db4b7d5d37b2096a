#pragma once

#include <QImage>

namespace drevik {

// Turns the image in place by 90 (a quarter counter-clockwise), 180 or 270
// degrees (a quarter clockwise), keeping its device pixel ratio. Other angles
// leave it as it is.
void RotateBitmap(QImage& image, int angle);

}  // namespace drevik
