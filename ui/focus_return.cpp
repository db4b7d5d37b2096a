#include "ui/focus_return.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace drevik {

FocusReturn::FocusReturn(QWidget& mainWindow) : QObject(&mainWindow), window_(mainWindow) {
  qApp->installEventFilter(this);
}

FocusReturn::~FocusReturn() {
  qApp->removeEventFilter(this);
}

bool FocusReturn::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::Hide)
    return false;
  const auto* widget = qobject_cast<QWidget*>(watched);
  // A dialog of the main window's, or of one of its dialogs (the club's password).
  const bool dialog = widget != nullptr && widget->isWindow() && widget->isModal() &&
                      widget != &window_ && widget->parentWidget() != nullptr;
  if (dialog) {
    // Once the hide is done and whatever opens next has opened.
    QTimer::singleShot(0, this, [this] { GiveBack(); });
  }
  return false;
}

void FocusReturn::GiveBack() {
  if (!window_.isVisible() || window_.isMinimized() || QApplication::activeModalWidget() != nullptr)
    return;
  // Another window of the program's (the deal's log, the analysis) keeps the keys it has.
  const QWidget* active = QApplication::activeWindow();
  if (active != nullptr && active != &window_ && active->isVisible())
    return;
  window_.activateWindow();
}

}  // namespace drevik
