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
  if (widget == nullptr || !widget->isWindow() || !widget->isModal() || widget == &window_ ||
      widget->parentWidget() == nullptr)
    return false;
  // A dialog over the main window, or over one of its dialogs (the club's password); not one
  // over another window of the program's (the analysis), which keeps the keys.
  const QWidget* over = widget->parentWidget()->window();
  if (over == &window_ || over->isModal()) {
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
