#pragma once

#include <QIcon>
#include <QImage>

namespace drevik {

// The program's icon: a fan of three cards with the hearts in front, on a transparent
// ground. Drawn for each size, simpler the smaller it is, so that it still reads at 16 pixels.
QImage AppIconImage(int side);

// The same for the program's windows, drawn at whatever size is asked for.
QIcon AppIcon();

}  // namespace drevik
