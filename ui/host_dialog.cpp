/*
 * Runs a dialog of two pages: page 0 collects how a table should be opened, page 1 shows the table
 * once it is. The widgets themselves hold the choices; Choices() reads them afresh both for
 * Check(), which enables the open button, and for the chosen signal. After chosen the page stays
 * put until RefuseChoices returns to page 0 with a reason or ShowTable turns to page 1. Starting
 * and closing the table are passed on as signals and change nothing here.
 */
#include "ui/host_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "common/dialog_look.h"

namespace drevik {
namespace {

// Ports below this one are the system's; 0 below them is any port free.
constexpr int kLowestPort = 1024;
constexpr int kHighestPort = 65535;

// Who may sit at a seat besides a friend: each computer player, by its kind.
struct ComputerChoice {
  const char* text;
  PlayerKind kind;
};
// The texts are only marked for translation here, under HostDialog's context, so that its tr()
// finds them at run time. The kind travels as item data, so the order of the rows carries no
// meaning.
constexpr ComputerChoice kComputers[] = {
    {QT_TRANSLATE_NOOP("drevik::HostDialog", "компьютер: классический"), PlayerKind::Classic},
    {QT_TRANSLATE_NOOP("drevik::HostDialog", "компьютер: сильный"), PlayerKind::Strong},
    {QT_TRANSLATE_NOOP("drevik::HostDialog", "компьютер: мастер"), PlayerKind::Master},
    {QT_TRANSLATE_NOOP("drevik::HostDialog", "компьютер: новичок"), PlayerKind::Novice},
};

// The combo box's item data of a friend's seat.
constexpr int kFriendItem = -1;

// Plain text keeps tags in a shown string from being read as markup, and the mouse can select a
// line, such as an address, for copying.
QLabel* Selectable(QWidget* parent, const char* name) {
  auto* label = new QLabel(parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setTextFormat(Qt::PlainText);
  label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  label->setWordWrap(true);
  return label;
}

}  // namespace

HostDialog::HostDialog(quint16 defaultPort, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("hostDialog"));
  setWindowTitle(tr("Открыть стол"));
  pages_ = new QStackedWidget(this);
  pages_->addWidget(MakeChoicesPage());
  pages_->addWidget(MakeTablePage());
  // The port can be set only after MakeChoicesPage has made its box. The box clamps the value, so
  // a default of 0 becomes 1023 and shows as any free port.
  port_->setValue(defaultPort);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(pages_);
  Check();
}

QWidget* HostDialog::MakeChoicesPage() {
  auto* page = new QWidget(pages_);
  auto* form = new QFormLayout;
  const char* seatNames[SeatCount] = {nullptr, QT_TR_NOOP("Левое место:"),
                                      QT_TR_NOOP("Правое место:")};
  for (int seat = 1; seat < SeatCount; ++seat) {
    QComboBox* box = seats_[seat] = new QComboBox(page);
    box->setObjectName(QStringLiteral("seat%1").arg(seat));
    box->addItem(tr("друг"), kFriendItem);
    for (const ComputerChoice& computer : kComputers)
      box->addItem(tr(computer.text), static_cast<int>(computer.kind));
    // Connected after the items are in: the first item added changes the index, and Check would
    // then read fields that are not made yet.
    connect(box, &QComboBox::currentIndexChanged, this, &HostDialog::Check);
    form->addRow(tr(seatNames[seat]), box);
  }
  password_ = new QLineEdit(page);
  password_->setObjectName(QStringLiteral("password"));
  password_->setPlaceholderText(tr("его скажите друзьям"));
  connect(password_, &QLineEdit::textChanged, this, &HostDialog::Check);
  form->addRow(tr("Пароль стола:"), password_);
  port_ = new QSpinBox(page);
  port_->setObjectName(QStringLiteral("port"));
  // The extra value below the lowest port, 1023, is the one shown as special text; Choices() turns
  // it into 0.
  port_->setRange(kLowestPort - 1, kHighestPort);
  port_->setSpecialValueText(tr("любой свободный"));
  form->addRow(tr("Порт:"), port_);
  takeUpSaved_ = new QCheckBox(page);
  takeUpSaved_->setObjectName(QStringLiteral("takeUpSaved"));
  connect(takeUpSaved_, &QCheckBox::toggled, this, &HostDialog::Check);
  trouble_ = Selectable(page, "hostTrouble");
  auto* buttons = new QDialogButtonBox(page);
  open_ = buttons->addButton(tr("Открыть стол"), QDialogButtonBox::AcceptRole);
  open_->setObjectName(QStringLiteral("openTable"));
  buttons->addButton(tr("Отмена"), QDialogButtonBox::RejectRole);
  // The dialog is not accepted here, so it stays open until it is told how the opening went.
  connect(buttons, &QDialogButtonBox::accepted, this, [this] { emit chosen(Choices()); });
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(page);
  layout->addLayout(form);
  layout->addWidget(takeUpSaved_);
  layout->addWidget(trouble_);
  layout->addWidget(buttons);
  return page;
}

QWidget* HostDialog::MakeTablePage() {
  auto* page = new QWidget(pages_);
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(new QLabel(tr("Друзья садятся за стол по адресу:"), page));
  addresses_ = Selectable(page, "addresses");
  layout->addWidget(addresses_);
  layout->addWidget(new QLabel(tr("За столом:"), page));
  seated_ = Selectable(page, "seated");
  layout->addWidget(seated_);
  state_ = Selectable(page, "tableState");
  layout->addWidget(state_);
  auto* buttons = new QDialogButtonBox(page);
  start_ = buttons->addButton(tr("Начать"), QDialogButtonBox::ActionRole);
  start_->setObjectName(QStringLiteral("startTable"));
  start_->setToolTip(tr("Начать сейчас: на свободные места сядут классические компьютеры"));
  QPushButton* close = buttons->addButton(tr("Закрыть стол"), QDialogButtonBox::DestructiveRole);
  close->setObjectName(QStringLiteral("closeTable"));
  QPushButton* hide = buttons->addButton(tr("Скрыть"), QDialogButtonBox::RejectRole);
  hide->setObjectName(QStringLiteral("hideTable"));
  connect(start_, &QPushButton::clicked, this, &HostDialog::startAsked);
  connect(close, &QPushButton::clicked, this, &HostDialog::closeAsked);
  connect(hide, &QPushButton::clicked, this, &QDialog::reject);
  layout->addWidget(buttons);
  return page;
}

void HostDialog::AskChoices(const QString& savedGame) {
  takeUpSaved_->setVisible(!savedGame.isEmpty());
  // Set afresh on each call, so an offered game is taken up unless the host unticks it.
  takeUpSaved_->setChecked(!savedGame.isEmpty());
  takeUpSaved_->setText(tr("Продолжить игру стола: %1").arg(savedGame));
  trouble_->clear();
  pages_->setCurrentIndex(0);
  // Setting the box emits toggled only when its state changes, so the button and the seats are
  // brought up to date here in any case.
  Check();
  CentreOnMainWindow(*this);
  open();
}

// The choices are left as entered, so the host can correct them and try again.
void HostDialog::RefuseChoices(const QString& why) {
  trouble_->setText(why);
  pages_->setCurrentIndex(0);
  Check();
  adjustSize();
  if (!isVisible())
    open();
}

void HostDialog::ShowTable(const QStringList& addresses, const QStringList& seats, bool started) {
  addresses_->setText(addresses.join('\n'));
  seated_->setText(seats.join('\n'));
  state_->setText(started
                      ? tr("Игра идёт.")
                      : tr("Игра начнётся, когда друзья сядут за стол, или сразу по «Начать»."));
  start_->setVisible(!started);
  pages_->setCurrentIndex(1);
  // The lines may have grown: the whole of them shows.
  adjustSize();
}

bool HostDialog::ShowsTable() const {
  return pages_->currentIndex() == 1;
}

HostChoices HostDialog::Choices() const {
  HostChoices choices;
  for (int seat = 1; seat < SeatCount; ++seat) {
    const int item = seats_[seat]->currentData().toInt();
    choices.ForFriend[seat] = item == kFriendItem;
    if (item != kFriendItem)
      choices.Kinds[seat] = static_cast<PlayerKind>(item);
  }
  choices.Password = password_->text();
  choices.Port = port_->value() < kLowestPort ? 0 : static_cast<quint16>(port_->value());
  // isHidden rather than isVisible: Check() also runs before the dialog is shown, when isVisible
  // would be false even for an offered box that is ticked.
  choices.TakeUpSaved = !takeUpSaved_->isHidden() && takeUpSaved_->isChecked();
  return choices;
}

// A saved game brings its own seats, so taking it up locks the seat boxes and stands in for a
// friend. Otherwise, with computers at both seats the button is off even with a password, and the
// tooltip names the missing friend before a missing password.
void HostDialog::Check() {
  const HostChoices choices = Choices();
  for (int seat = 1; seat < SeatCount; ++seat)
    seats_[seat]->setEnabled(!choices.TakeUpSaved);
  const bool friends = choices.TakeUpSaved || choices.ForFriend[1] || choices.ForFriend[2];
  open_->setEnabled(friends && !choices.Password.isEmpty());
  open_->setToolTip(!friends ? tr("Хотя бы одно место — для друга")
                    : choices.Password.isEmpty() ? tr("Нужен пароль стола")
                                                 : QString());
}

}  // namespace drevik
