#pragma once

#include <QScreen>
#include <QWidget>

namespace drevik {

// The club's dialogs open in the middle of the screen, wherever their owner stands.
inline void CentreOnScreen(QWidget* window) {
  if (const QScreen* screen = window->screen()) {
    window->move(screen->availableGeometry().center() - window->rect().center());
  }
}

}  // namespace drevik
