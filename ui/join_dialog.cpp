/*
 * Gathers a table's address, the member's name and the password into a connection target and hands
 * it over by signal. Open starts a finder whose Found and Lost signals keep the list of tables.
 * Choosing a row copies its address and port into the fields, and Ask takes them from the fields,
 * so a typed address goes the same way. After joinAsked the button stays off until Failed or the
 * next Open turns it on; Seated closes the dialog.
 */
#include "ui/join_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "net/protocol.h"

namespace drevik {

namespace {

// A found table's address, port and id, kept on its line of the list.
constexpr int AddressRole = Qt::UserRole;
constexpr int PortRole = Qt::UserRole + 1;
constexpr int IdRole = Qt::UserRole + 2;
// The name identifies a row for Lost, since the row's text carries other words as well.
constexpr int NameRole = Qt::UserRole + 3;

}  // namespace

JoinDialog::JoinDialog(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("joinDialog"));
  setWindowTitle(tr("Сесть за стол"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(tr("Столы в локальной сети:"), this));
  tables_ = new QListWidget(this);
  tables_->setObjectName(QStringLiteral("foundTables"));
  layout->addWidget(tables_);
  discoveryNote_ = new QLabel(this);
  discoveryNote_->setObjectName(QStringLiteral("discoveryNote"));
  discoveryNote_->setWordWrap(true);
  layout->addWidget(discoveryNote_);

  auto* form = new QFormLayout;
  host_ = new QLineEdit(this);
  host_->setObjectName(QStringLiteral("hostField"));
  host_->setPlaceholderText(tr("имя или адрес компьютера"));
  form->addRow(tr("Адрес стола:"), host_);
  port_ = new QSpinBox(this);
  port_->setObjectName(QStringLiteral("portField"));
  port_->setRange(1, 65535);
  port_->setValue(net::kDefaultPort);
  form->addRow(tr("Порт:"), port_);
  member_ = new QLabel(this);
  member_->setObjectName(QStringLiteral("memberName"));
  form->addRow(tr("Ваше имя за столом:"), member_);
  password_ = new QLineEdit(this);
  password_->setObjectName(QStringLiteral("passwordField"));
  password_->setEchoMode(QLineEdit::Password);
  form->addRow(tr("Пароль стола:"), password_);
  layout->addLayout(form);

  status_ = new QLabel(this);
  status_->setObjectName(QStringLiteral("joinStatus"));
  status_->setWordWrap(true);
  layout->addWidget(status_);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
  join_ = buttons->addButton(tr("Сесть"), QDialogButtonBox::AcceptRole);
  join_->setObjectName(QStringLiteral("joinButton"));
  layout->addWidget(buttons);
  connect(buttons, &QDialogButtonBox::accepted, this, &JoinDialog::Ask);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // A null item comes when the list is cleared or loses its last row; the fields then keep what
  // they hold.
  connect(tables_, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) {
    if (item == nullptr)
      return;
    host_->setText(item->data(AddressRole).toString());
    port_->setValue(item->data(PortRole).toInt());
  });
  // finished follows both accept and reject, so the search stops whichever way the dialog closes.
  connect(this, &QDialog::finished, this, [this] { finder_.reset(); });
}

JoinDialog::~JoinDialog() = default;

void JoinDialog::Open(const QString& member) {
  memberName_ = member;
  member_->setText(member);
  status_->clear();
  // A previous attempt may have left the button off.
  join_->setEnabled(true);
  tables_->clear();
  discoveryNote_->setText(tr("Ищу столы в локальной сети…"));
  finder_ = std::make_unique<net::TableFinder>();
  connect(finder_.get(), &net::TableFinder::Found, this, &JoinDialog::Found);
  connect(finder_.get(), &net::TableFinder::Lost, this, &JoinDialog::Lost);
  connect(finder_.get(), &net::TableFinder::Unavailable, this,
          [this](const QString& why) { discoveryNote_->setText(why); });
  open();
}

void JoinDialog::Seated() {
  accept();
}

void JoinDialog::Failed(const QString& why) {
  status_->setText(why);
  join_->setEnabled(true);
}

void JoinDialog::Found(const net::FoundTable& table) {
  // An older row of the same name goes first, so a table announced with 2 free seats and then with
  // 1 keeps a single row.
  Lost(table.Name);
  const QString text = table.Version != net::kProtocolVersion
                           ? tr("%1 — другая версия программы").arg(table.Name)
                           : tr("%1 — свободных мест: %2").arg(table.Name).arg(table.FreeSeats);
  auto* item = new QListWidgetItem(text, tables_);
  item->setData(AddressRole, table.Address);
  item->setData(PortRole, table.Port);
  item->setData(IdRole, table.TableId);
  item->setData(NameRole, table.Name);
  discoveryNote_->setText(tr("Выберите стол или введите адрес."));
}

void JoinDialog::Lost(const QString& name) {
  // Counting down keeps the indexes of rows still to be checked valid after a removal. takeItem
  // hands the item over, so it has to be deleted here.
  for (int row = tables_->count() - 1; row >= 0; --row) {
    if (tables_->item(row)->data(NameRole).toString() == name)
      delete tables_->takeItem(row);
  }
}

void JoinDialog::Ask() {
  const QString host = host_->text().trimmed();
  if (host.isEmpty()) {
    status_->setText(tr("Выберите стол из списка или введите его адрес."));
    return;
  }
  // The known id is added below only while the current row still matches both fields: pick a row
  // with port 5000, change the port to 5001, and the target goes without it.
  net::JoinClient::Target target{.Host = host,
                                 .Port = static_cast<quint16>(port_->value()),
                                 .Name = memberName_,
                                 .Password = password_->text()};
  // A table chosen from the list is known by its id: another table at its address is refused.
  if (const QListWidgetItem* item = tables_->currentItem();
      item != nullptr && item->data(AddressRole).toString() == host &&
      item->data(PortRole).toInt() == port_->value())
    target.KnownTableId = item->data(IdRole).toString();
  status_->setText(tr("Подключаюсь к %1:%2…").arg(host).arg(port_->value()));
  // Turned off before the signal, so that a Failed called straight from a connected slot can turn
  // it on again and is not overridden.
  join_->setEnabled(false);
  emit joinAsked(target);
}

}  // namespace drevik
