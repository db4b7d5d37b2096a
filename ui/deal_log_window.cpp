#include "ui/deal_log_window.h"

#include <QListWidget>
#include <QVBoxLayout>

#include "ui/deal_log_text.h"

namespace drevik {

DealLogWindow::DealLogWindow(QWidget* mainWindow) : QDialog(mainWindow) {
  setObjectName(QStringLiteral("dealLogWindow"));
  setWindowTitle(tr("Запись сдачи"));
  setModal(false);
  lines_ = new QListWidget(this);
  lines_->setObjectName(QStringLiteral("dealLogLines"));
  lines_->setSelectionMode(QAbstractItemView::NoSelection);
  lines_->setFocusPolicy(Qt::NoFocus);
  lines_->setWordWrap(true);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(6, 6, 6, 6);
  layout->addWidget(lines_);
  resize(360, 420);
}

void DealLogWindow::ShowLog(const DealLog& log, const std::vector<std::string>& said) {
  if (log == shown_ && lines_->count() > 0)
    return;
  shown_ = log;
  lines_->clear();
  const QStringList text = DealLogLines(log, said);
  if (text.isEmpty())
    lines_->addItem(tr("Сдача еще не началась."));
  else
    lines_->addItems(text);
  lines_->scrollToBottom();
}

}  // namespace drevik
