#pragma once

#include <QString>

class QWidget;

namespace drevik {

// A message box with an OK button, titled like its window. It blocks only that window
// and the caller goes on at once.
void ShowClubMessage(QWidget* parent, const QString& text);

// The same for a failure of the records file, with a warning sign.
void ShowClubWarning(QWidget* parent, const QString& text);

}  // namespace drevik
