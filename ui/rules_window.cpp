#include "ui/rules_window.h"

#include <QTextBrowser>
#include <QVBoxLayout>

#include "ui/rules_text.h"

namespace drevik {

RulesWindow::RulesWindow(QWidget* mainWindow) : QDialog(mainWindow) {
  setObjectName(QStringLiteral("rulesWindow"));
  setWindowTitle(tr("Правила игры"));
  setModal(false);
  text_ = new QTextBrowser(this);
  text_->setObjectName(QStringLiteral("rulesText"));
  text_->setOpenLinks(false);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(6, 6, 6, 6);
  layout->addWidget(text_);
  resize(560, 620);
}

void RulesWindow::ShowRules(RuleSwitches rules) {
  text_->setHtml(RulesHtml(rules));
  show();
  raise();
}

}  // namespace drevik
