#include "ui/play_menu.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace drevik {

PlayMenu::PlayMenu(QMainWindow& window, QMenu& fileMenu, QMenu& helpMenu, QMenu& tableMenu,
                   PlayCommands commands)
    : QObject(&window) {
  menu_ = new QMenu(tr("Игра"), &window);
  menu_->setObjectName(QStringLiteral("playMenu"));
  QMenuBar* bar = window.menuBar();
  const QList<QAction*> top = bar->actions();
  const qsizetype after = top.indexOf(fileMenu.menuAction());
  if (after >= 0 && after + 1 < top.size())
    bar->insertMenu(top[after + 1], menu_);
  else
    bar->addMenu(menu_);

  const auto add = [&window](QMenu* menu, const QString& text, const QKeySequence& key,
                             std::function<void()> run) {
    QAction* action = menu->addAction(text, key, &window, [run = std::move(run)] {
      if (run)
        run();
    });
    action->setShortcutContext(Qt::WindowShortcut);
    return action;
  };
  undo_ = add(menu_, tr("Отменить ход"), QKeySequence(Qt::CTRL | Qt::Key_Z), commands.Undo);
  menu_->addSeparator();
  lastTrick_ = add(menu_, tr("Последняя взятка"), Qt::Key_F7, commands.LastTrick);
  dealLog_ = add(menu_, tr("Запись сдачи"), Qt::Key_F8, commands.DealLog);
  hint_ = add(menu_, tr("Подсказка"), Qt::Key_F9, commands.Hint);
  analysis_ = add(menu_, tr("Разбор сдачи"), Qt::Key_F10, commands.Analysis);
  rules_ = add(&helpMenu, tr("Правила игры"), QKeySequence(Qt::SHIFT | Qt::Key_F1), commands.Rules);
  menu_->addSeparator();
  playForAll_ = menu_->addAction(tr("Играть за всех"));
  playForAll_->setObjectName(QStringLiteral("playForAll"));
  playForAll_->setCheckable(true);
  connect(playForAll_, &QAction::triggered, &window,
          [run = std::move(commands.PlayForAll)](bool on) {
            if (run)
              run(on);
          });
  menu_->addSeparator();
  openTable_ = add(menu_, tr("Открыть стол…"), {}, std::move(commands.OpenTable));
  openTable_->setObjectName(QStringLiteral("openTable"));
  join_ = add(menu_, tr("Сесть за стол…"), {}, std::move(commands.Join));
  join_->setObjectName(QStringLiteral("joinTable"));
  leave_ = add(menu_, tr("Выйти из-за стола"), {}, std::move(commands.Leave));
  leave_->setObjectName(QStringLiteral("leaveTable"));
  leave_->setEnabled(false);
  // The reason a command is out of use at a table with friends.
  menu_->setToolTipsVisible(true);

  // The table's menu offers the same actions, keys and all.
  tableMenu.addSeparator();
  tableMenu.addActions({undo_, lastTrick_, dealLog_, hint_, analysis_});
  Enable(false, false, false);
}

void PlayMenu::Enable(bool undo, bool lastTrick, bool hint) {
  undo_->setEnabled(undo);
  lastTrick_->setEnabled(lastTrick);
  hint_->setEnabled(hint);
}

}  // namespace drevik
