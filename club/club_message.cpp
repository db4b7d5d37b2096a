#include "club/club_message.h"

#include <QMessageBox>
#include <QWidget>

#include "common/dialog_look.h"

namespace drevik {
namespace {

void Show(QWidget* parent, const QString& text, QMessageBox::Icon icon) {
  auto* box = new QMessageBox(icon, parent ? parent->windowTitle() : QString(), text,
                              QMessageBox::Ok, parent);
  box->setTextFormat(Qt::PlainText);
  KeepTitleWhole(*box);
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->open();
}

}  // namespace

void ShowClubMessage(QWidget* parent, const QString& text) {
  Show(parent, text, QMessageBox::NoIcon);
}

void ShowClubWarning(QWidget* parent, const QString& text) {
  Show(parent, text, QMessageBox::Warning);
}

}  // namespace drevik
