#pragma once

#include <QFont>
#include <QScreen>
#include <QWidget>

namespace drevik {

// The club's dialogs open in the middle of the screen, wherever their owner stands.
inline void CentreOnScreen(QWidget* window) {
  if (const QScreen* screen = window->screen()) {
    window->move(screen->availableGeometry().center() - window->rect().center());
  }
}

// The club's dialogs are laid out in fixed pixels for a small dialog font.
inline constexpr int DialogFontPixels = 11;

inline void UseDialogFont(QWidget* window) {
  QFont font = window->font();
  font.setPixelSize(DialogFontPixels);
  window->setFont(font);
}

}  // namespace drevik
