#pragma once

#include <QObject>
#include <functional>

class QAction;
class QMainWindow;
class QMenu;

namespace drevik {

// The commands that help at the table.
struct PlayCommands {
  std::function<void()> Undo;       // "Отменить ход"
  std::function<void()> LastTrick;  // "Последняя взятка"
  std::function<void()> DealLog;    // "Запись сдачи"
  std::function<void()> Hint;       // "Подсказка"
  std::function<void()> Analysis;   // "Разбор сдачи"
  std::function<void()> Rules;      // "Правила игры"
  // "Играть за всех", checked or not: one person plays every seat in turn.
  std::function<void(bool)> PlayForAll;
  std::function<void()> OpenTable;  // "Открыть стол…": friends join over the network
  std::function<void()> Join;       // "Сесть за стол…": a table hosted elsewhere
  std::function<void()> Leave;      // "Выйти из-за стола": back to the game put aside
};

// The "Игра" menu beside "Файл", its twins at the end of the table's menu, and
// "Правила игры" under "Справка"; each with its key. "Играть за всех" ends the
// "Игра" menu, then joining a table and leaving it.
class PlayMenu : public QObject {
  Q_OBJECT

 public:
  PlayMenu(QMainWindow& window, QMenu& fileMenu, QMenu& helpMenu, QMenu& tableMenu,
           PlayCommands commands);

  // Which commands mean something now.
  void Enable(bool undo, bool lastTrick, bool hint);

  QMenu* menu() const { return menu_; }
  QAction* undoAction() const { return undo_; }
  QAction* lastTrickAction() const { return lastTrick_; }
  QAction* dealLogAction() const { return dealLog_; }
  QAction* hintAction() const { return hint_; }
  QAction* analysisAction() const { return analysis_; }
  QAction* rulesAction() const { return rules_; }
  QAction* playForAllAction() const { return playForAll_; }
  QAction* openTableAction() const { return openTable_; }
  QAction* joinAction() const { return join_; }
  QAction* leaveAction() const { return leave_; }

 private:
  QMenu* menu_;
  QAction* undo_;
  QAction* lastTrick_;
  QAction* dealLog_;
  QAction* hint_;
  QAction* analysis_;
  QAction* rules_;
  QAction* playForAll_;
  QAction* openTable_;
  QAction* join_;
  QAction* leave_;
};

}  // namespace drevik
