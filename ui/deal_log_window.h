#pragma once

#include <QDialog>
#include <string>
#include <vector>

#include "game/model/deal_log.h"

class QListWidget;

namespace drevik {

// "Запись сдачи": the current deal's log, kept current while it stays open beside
// the table. It never blocks the game.
class DealLogWindow : public QDialog {
  Q_OBJECT

 public:
  explicit DealLogWindow(QWidget* mainWindow);

  // Shows log, following its end as lines are added.
  void ShowLog(const DealLog& log, const std::vector<std::string>& said);
  QListWidget* lines() const { return lines_; }

 private:
  QListWidget* lines_;
  DealLog shown_;
};

}  // namespace drevik
