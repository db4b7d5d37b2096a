#pragma once

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <functional>

namespace drevik {

// Puts a dialog in the middle of the program's main window, the outermost window
// it belongs to, frame included, and within the screen there; in the middle of its
// screen while no main window shows.
inline void CentreOnMainWindow(QWidget& dialog) {
  const QWidget* main = nullptr;
  for (const QWidget* owner = dialog.parentWidget(); owner; owner = owner->parentWidget())
    main = owner->window();
  const QScreen* screen = main && main->isVisible() ? main->screen() : dialog.screen();
  if (!screen)
    return;
  const QRect area = screen->availableGeometry();
  const QPoint centre = main && main->isVisible() ? main->frameGeometry().center() : area.center();
  const QRect frame = dialog.frameGeometry();
  QRect placed = frame.translated(centre - frame.center());
  placed.moveLeft(std::max(area.left(), std::min(placed.left(), area.right() - frame.width() + 1)));
  placed.moveTop(std::max(area.top(), std::min(placed.top(), area.bottom() - frame.height() + 1)));
  dialog.move(placed.topLeft() + dialog.pos() - frame.topLeft());
}

// The window manager writes a window's title in its own, often bold, font beside its
// buttons: a window this wide shows the whole title.
inline constexpr int TitleBarReserve = 110;

inline int TitleFitWidth(const QWidget& window) {
  QFont font = QApplication::font();
  font.setBold(true);
  return QFontMetrics(font).horizontalAdvance(window.windowTitle()) + TitleBarReserve;
}

// A message box is as wide as its text needs; it is widened to show its whole title.
inline void KeepTitleWhole(QMessageBox& box) {
  if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
    grid->addItem(new QSpacerItem(TitleFitWidth(box), 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

// A message with an OK button over parent's window, its text never taken for markup and
// its title whole. It blocks only that window, the caller goes on at once, and it
// deletes itself on closing.
inline void OpenMessage(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                        const QString& text) {
  auto* box = new QMessageBox(icon, title, text, QMessageBox::Ok, parent);
  box->setTextFormat(Qt::PlainText);
  KeepTitleWhole(*box);
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->open();
}

// Runs open once no message box shows over window: a window opened over a message would hide
// it, and take the keys it waits for (a file's trouble said at the start, under the settings).
inline void AfterMessages(QWidget& window, std::function<void()> open) {
  for (QMessageBox* box : window.findChildren<QMessageBox*>(Qt::FindDirectChildrenOnly)) {
    if (box->isVisible()) {
      QObject::connect(
          box, &QDialog::finished, &window,
          [&window, open = std::move(open)]() mutable { AfterMessages(window, std::move(open)); },
          Qt::SingleShotConnection);
      return;
    }
  }
  open();
}

// The dialogs are laid out in fixed pixels for a small dialog font.
inline constexpr int DialogFontPixels = 11;

inline void UseDialogFont(QWidget& window) {
  QFont font = window.font();
  font.setPixelSize(DialogFontPixels);
  window.setFont(font);
}

}  // namespace drevik
