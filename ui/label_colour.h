#pragma once

#include <QColor>
#include <QLabel>
#include <QPalette>

namespace drevik {

// The colour a label draws its text in.
inline QColor TextColour(const QLabel* label) {
  return label->palette().color(QPalette::WindowText);
}

inline void SetTextColour(QLabel* label, const QColor& colour) {
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, colour);
  label->setPalette(palette);
}

}  // namespace drevik
