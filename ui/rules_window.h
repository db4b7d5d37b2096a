#pragma once

#include <QDialog>

#include "game/model/rules.h"

class QTextBrowser;

namespace drevik {

// "Правила игры": a window to read beside the table.
class RulesWindow : public QDialog {
  Q_OBJECT

 public:
  explicit RulesWindow(QWidget* mainWindow);

  // Shows the rules with the switches in force marked.
  void ShowRules(RuleSwitches rules);
  QTextBrowser* text() const { return text_; }

 private:
  QTextBrowser* text_;
};

}  // namespace drevik
