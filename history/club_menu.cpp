/*
 * Builds a menu with a single action that runs the caller's callback, and inserts it in the
 * window's menu bar before a given menu.
 */
#include "history/club_menu.h"

#include <QAction>
#include <QCoreApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace drevik {

QMenu* AddClubMenu(QMainWindow& window, QMenu& before, std::function<void()> statistics) {
  auto* menu = new QMenu(QCoreApplication::translate("ClubMenu", "Клуб"), &window);
  menu->setObjectName(QStringLiteral("clubMenu"));
  window.menuBar()->insertMenu(before.menuAction(), menu);
  // With the window as the connection's context, Qt drops the callback when the window is
  // destroyed.
  QAction* action = menu->addAction(QCoreApplication::translate("ClubMenu", "Статистика..."),
                                    QKeySequence(Qt::CTRL | Qt::Key_F3), &window,
                                    [run = std::move(statistics)] { run(); });
  action->setObjectName(QStringLiteral("statisticsAction"));
  action->setShortcutContext(Qt::WindowShortcut);
  return menu;
}

}  // namespace drevik
