#pragma once

#include <QScreen>
#include <QWidget>

namespace drevik {

// Puts a window in the middle of the screen it is on, frame included.
inline void CentreOnScreen(QWidget& window) {
  const QScreen* screen = window.screen();
  if (!screen)
    return;
  const QRect frame = window.frameGeometry();
  const QPoint offset = window.pos() - frame.topLeft();
  window.move(screen->availableGeometry().center() - frame.center() + frame.topLeft() + offset);
}

}  // namespace drevik
