#pragma once

#include <QFont>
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

// The dialogs are laid out in fixed pixels for a small dialog font.
inline constexpr int DialogFontPixels = 11;

inline void UseDialogFont(QWidget& window) {
  QFont font = window.font();
  font.setPixelSize(DialogFontPixels);
  window.setFont(font);
}

}  // namespace drevik
