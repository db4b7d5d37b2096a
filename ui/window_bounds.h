#pragma once

#include <QList>
#include <QRect>
#include <QSize>

#include "ui/settings_file.h"

namespace drevik {

// Where the main window shows for the bounds a settings file stored, which may be any
// 32-bit values: its size no less than the least size and, with its frame, no more
// than the available area of the screen that shows its title bar, or else of the
// first (primary) screen, where it is centred; and all of it on that area as far as
// it fits. As the window itself counts them, the place is the frame's and the sizes
// are within the frame. areas are the screens' available areas, the primary first.
QRect WindowBounds(const Settings& stored, QSize least, QSize frame, const QList<QRect>& areas);

// The stored bounds with the window, its frame counted, centred on area: where the very
// first start opens it, at the size it stores.
Settings CentredOn(Settings stored, QSize frame, const QRect& area);

}  // namespace drevik
