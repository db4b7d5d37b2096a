#pragma once

#include <QString>

class QWidget;

namespace drevik {

// A simple modal message box with an OK button, titled like its window.
void ShowClubMessage(QWidget* parent, const QString& text);

// The same for a failure of the records file, with a warning sign.
void ShowClubWarning(QWidget* parent, const QString& text);

}  // namespace drevik
