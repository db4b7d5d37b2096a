#include "club/club_message.h"

#include <QMessageBox>
#include <QWidget>

#include "common/dialog_look.h"

namespace drevik {
namespace {

void Show(QWidget* parent, const QString& text, QMessageBox::Icon icon) {
  OpenMessage(parent, icon, parent ? parent->windowTitle() : QString(), text);
}

}  // namespace

void ShowClubMessage(QWidget* parent, const QString& text) {
  Show(parent, text, QMessageBox::NoIcon);
}

void ShowClubWarning(QWidget* parent, const QString& text) {
  Show(parent, text, QMessageBox::Warning);
}

}  // namespace drevik
