#include "club/club_window.h"

#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>

#include "club/club_message.h"
#include "club/password_dialog.h"
#include "club/record.h"
#include "club/typed_cp1251.h"
#include "common/cp1251.h"
#include "common/dialog_look.h"

namespace drevik {
namespace {

constexpr QSize ClubSize(351, 211);
constexpr QRect GridRect(1, 4, 244, 205);
constexpr QRect ClubBevelRect(247, 4, 101, 204);
constexpr QRect NewRect(252, 8, 92, 30);
constexpr QRect ResetRect(252, 40, 92, 30);
constexpr QRect DeleteRect(252, 72, 92, 30);
constexpr QRect StatisticsRect(252, 103, 92, 22);
constexpr QRect CloseRect(252, 126, 92, 35);
constexpr QRect NextRect(252, 167, 92, 35);
constexpr int RowHeight = 17;

struct Column {
  const char* header;
  int percent;  // of the grid's width inside its frame and scroll bar; the last takes the rest
};
constexpr std::array<Column, 4> Columns{{
    {QT_TRANSLATE_NOOP("drevik::ClubWindow", "Имя"), 32},
    {QT_TRANSLATE_NOOP("drevik::ClubWindow", "Результат"), 30},
    {QT_TRANSLATE_NOOP("drevik::ClubWindow", "Игр"), 13},
    {QT_TRANSLATE_NOOP("drevik::ClubWindow", "Рейтинг"), 25},
}};

const QString GridStyle = QStringLiteral(
    "QTableWidget { background-color: #808080; color: white; gridline-color: #a0a0a0;"
    " selection-background-color: #000080; selection-color: white; }"
    "QHeaderView::section { background-color: black; color: white; border: 0px;"
    " border-right: 1px solid #404040; }");

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& text, const QRect& rect,
                        QStyle::StandardPixmap glyph) {
  auto* button = new QPushButton(parent->style()->standardIcon(glyph), text, parent);
  button->setObjectName(name);
  button->setGeometry(rect);
  button->setAutoDefault(false);
  return button;
}

QString FromCp(std::string_view bytes) {
  return QString::fromStdString(FromCp1251(bytes));
}

QTableWidgetItem* Cell(const QString& text) {
  auto* item = new QTableWidgetItem(text);
  item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  return item;
}

}  // namespace

ClubWindow::ClubWindow(GameState& game, QWidget* parent)
    : QDialog(parent), game_(game), passwordDialog_(new PasswordDialog(this)) {
  Build();
}

void ClubWindow::Build() {
  setObjectName(QStringLiteral("clubWindow"));
  setWindowTitle(tr("Клуб \"DREVIK\""));
  setFixedSize(ClubSize);
  UseDialogFont(*this);
  BuildMemberGrid();
  BuildButtons();
}

void ClubWindow::BuildMemberGrid() {
  memberGrid_ = new QTableWidget(0, static_cast<int>(Columns.size()), this);
  memberGrid_->setObjectName(QStringLiteral("memberGrid"));
  memberGrid_->setGeometry(GridRect);
  memberGrid_->setSelectionBehavior(QAbstractItemView::SelectRows);
  memberGrid_->setSelectionMode(QAbstractItemView::SingleSelection);
  memberGrid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  memberGrid_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  memberGrid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  memberGrid_->verticalHeader()->hide();
  memberGrid_->verticalHeader()->setMinimumSectionSize(RowHeight);
  memberGrid_->verticalHeader()->setDefaultSectionSize(RowHeight);
  memberGrid_->horizontalHeader()->setFixedHeight(RowHeight);
  memberGrid_->horizontalHeader()->setSectionsClickable(false);
  memberGrid_->setStyleSheet(GridStyle);
  // The columns share the grid's inside: none runs under the scroll bar.
  const int inside = GridRect.width() - 2 * memberGrid_->frameWidth() -
                     memberGrid_->verticalScrollBar()->sizeHint().width();
  int left = inside;
  for (std::size_t c = 0; c < Columns.size(); ++c) {
    // Halves go to the even neighbour.
    const int width = c + 1 < Columns.size()
                          ? static_cast<int>(std::nearbyint(inside * Columns[c].percent / 100.0))
                          : left;
    memberGrid_->setColumnWidth(static_cast<int>(c), width);
    left -= width;
  }
  // A double click on a member is "Дальше" for him.
  connect(memberGrid_, &QTableWidget::cellDoubleClicked, this, [this] { OnNext(); });
}

void ClubWindow::BuildButtons() {
  auto* bevel = new QFrame(this);
  bevel->setObjectName(QStringLiteral("buttonFrame"));
  bevel->setFrameShape(QFrame::Box);
  bevel->setFrameShadow(QFrame::Sunken);
  bevel->setGeometry(ClubBevelRect);

  newMemberButton_ =
      MakeButton(this, "newMemberButton", tr("Новый"), NewRect, QStyle::SP_FileDialogNewFolder);
  resetButton_ =
      MakeButton(this, "resetButton", tr("Обнулить"), ResetRect, QStyle::SP_BrowserReload);
  deleteButton_ = MakeButton(this, "deleteButton", tr("Удалить"), DeleteRect, QStyle::SP_TrashIcon);
  statisticsButton_ = new QPushButton(tr("Статистика"), this);
  statisticsButton_->setObjectName(QStringLiteral("statisticsButton"));
  statisticsButton_->setGeometry(StatisticsRect);
  statisticsButton_->setAutoDefault(false);
  closeButton_ =
      MakeButton(this, "closeButton", tr("Закрыть"), CloseRect, QStyle::SP_DialogCancelButton);
  nextButton_ = MakeButton(this, "nextButton", tr("Дальше"), NextRect, QStyle::SP_DialogOkButton);
  nextButton_->setDefault(true);

  connect(newMemberButton_, &QPushButton::clicked, this, [this] { OnNewMember(); });
  connect(resetButton_, &QPushButton::clicked, this, [this] { OnReset(); });
  connect(deleteButton_, &QPushButton::clicked, this, [this] { OnDeleteMember(); });
  connect(statisticsButton_, &QPushButton::clicked, this, [this] {
    const std::optional<std::size_t> member = SelectedMember();
    emit statisticsAsked(FromCp(Text(member ? club_.Records[*member].Name : game_.Player.Name)));
  });
  connect(closeButton_, &QPushButton::clicked, this, [this] {
    // "Закрыть" closes even after a failed login.
    mayClose_ = true;
    done(Rejected);
  });
  connect(nextButton_, &QPushButton::clicked, this, [this] { OnNext(); });
}

void ClubWindow::Open(ClubMode mode, std::function<void(bool)> closed) {
  mode_ = mode;
  QObject::connect(
      this, &QDialog::finished, this,
      [closed = std::move(closed)](int result) {
        if (closed)
          closed(result == Accepted);
      },
      Qt::SingleShotConnection);
  open();
  // After the window is up, so that a warning about the records file opens over it.
  PrepareForMode();
}

void ClubWindow::showEvent(QShowEvent* event) {
  CentreOnMainWindow(*this);
  QDialog::showEvent(event);
}

void ClubWindow::PrepareForMode() {
  QStringList headers;
  for (const Column& c : Columns) {
    headers << tr(c.header);
  }
  memberGrid_->setHorizontalHeaderLabels(headers);
  mayClose_ = true;

  const bool login = mode_ == ClubMode::LogIn;
  nextButton_->setVisible(mode_ != ClubMode::Standing);
  resetButton_->setVisible(login);
  newMemberButton_->setVisible(login);
  deleteButton_->setVisible(login);
  memberGrid_->setEnabled(login);
  closeButton_->setVisible(true);
  if (login) {
    memberGrid_->setFocus();
  }
  LoadMembers(Selection::Kept);
}

void ClubWindow::LoadMembers(Selection selection) {
  // A club the file could not take keeps its changes for this session.
  if (mode_ == ClubMode::LogIn && !club_.Unsaved()) {
    if (const std::optional<std::string> failure = club_.Load()) {
      ShowClubWarning(this, QString::fromStdString(*failure));
    }
  } else if (mode_ == ClubMode::GameEnd) {
    club_.StorePlayer(game_.Player);
  }
  ShowMembers(selection);
}

void ClubWindow::SaveMembers() {
  if (const std::optional<std::string> failure = club_.Save()) {
    ShowClubWarning(this, QString::fromStdString(*failure));
  }
}

void ClubWindow::ShowMembers(Selection selection) {
  const std::optional<std::size_t> kept = SelectedMember();
  club_.SortByRating();
  // The player's record changed: the file takes the sorted order and the grid shows him.
  const bool savePlayer = mode_ == ClubMode::GameEnd || selection == Selection::Player;
  const std::optional<std::size_t> playerRow =
      savePlayer ? club_.PlayerRow(game_.Player) : std::nullopt;
  FillGrid();
  if (savePlayer) {
    SaveMembers();
    SelectRow(playerRow);
  } else {
    SelectRow(kept.value_or(0));
  }
}

void ClubWindow::FillGrid() {
  memberGrid_->setRowCount(static_cast<int>(club_.Records.size()));
  for (std::size_t i = 0; i < club_.Records.size(); ++i) {
    const MemberRecord& r = club_.Records[i];
    const int row = static_cast<int>(i);
    memberGrid_->setItem(row, 0, Cell(FromCp(Text(r.Name))));
    memberGrid_->setItem(row, 1, Cell(QString::number(r.Result)));
    memberGrid_->setItem(row, 2, Cell(QString::number(r.Games)));
    memberGrid_->setItem(row, 3, Cell(QString::number(r.Rating)));
  }
}

void ClubWindow::SelectRow(std::optional<std::size_t> row) {
  memberGrid_->clearSelection();
  if (club_.Records.empty() || !row) {
    return;
  }
  const int last = static_cast<int>(club_.Records.size()) - 1;
  memberGrid_->selectRow(std::min(static_cast<int>(*row), last));
}

std::optional<std::size_t> ClubWindow::SelectedMember() const {
  const QModelIndexList rows = memberGrid_->selectionModel()->selectedRows();
  if (rows.isEmpty() || rows.front().row() >= static_cast<int>(club_.Records.size())) {
    return std::nullopt;
  }
  return static_cast<std::size_t>(rows.front().row());
}

void ClubWindow::CheckPassword(std::function<void(std::size_t)> checked) {
  const std::optional<std::size_t> member = SelectedMember();
  if (!member) {
    return;
  }
  passwordDialog_->SetName(FromCp(Text(club_.Records[*member].Name)));
  passwordDialog_->Open(PasswordDialog::Mode::KnownMember, [this, member = *member, checked] {
    const Cp1251Text typed = ToCp1251(passwordDialog_->Password().toStdString());
    if (!typed.Bytes || !SameTextCp1251(*typed.Bytes, Text(club_.Records[member].Password))) {
      ShowClubMessage(this, tr("Пароль не верен"));
      return;
    }
    checked(member);
  });
}

bool ClubWindow::MayClose() const {
  return mayClose_ || mode_ != ClubMode::LogIn;
}

void ClubWindow::done(int result) {
  if (!MayClose()) {
    setResult(0);
    return;
  }
  QDialog::done(result);
}

void ClubWindow::keyPressEvent(QKeyEvent* event) {
  // Esc is the "Закрыть" button, which always closes the window.
  if (event->key() == Qt::Key_Escape) {
    closeButton_->click();
    return;
  }
  QDialog::keyPressEvent(event);
}

void ClubWindow::OnNext() {
  if (mode_ != ClubMode::LogIn) {
    done(Accepted);
    return;
  }
  mayClose_ = false;
  if (club_.Records.empty()) {
    ShowClubMessage(this, tr("В клубе еще никого нет. Нажми «Новый», чтобы записаться."));
    return;
  }
  CheckPassword([this](std::size_t member) {
    game_.Player = club_.Records[member];
    mayClose_ = true;
    done(Accepted);
  });
}

void ClubWindow::OnNewMember() {
  passwordDialog_->Open(PasswordDialog::Mode::NewMember, [this] {
    const std::string name = TypedCp1251(passwordDialog_->Name());
    // Compared as it would be stored, so a longer spelling cannot slip a twin in.
    if (club_.FindMember(name.substr(0, NameCapacity))) {
      ShowClubMessage(this, tr("Такой уже ЕСТЬ."));
      return;
    }
    const MemberRecord member = NewMember(name, TypedCp1251(passwordDialog_->Password()));
    if (const std::optional<std::string> full = club_.Join(member)) {
      ShowClubMessage(this, QString::fromStdString(*full));
      return;
    }
    game_.Player = member;
    SaveMembers();
    LoadMembers(Selection::Player);
  });
}

void ClubWindow::OnReset() {
  CheckPassword([this](std::size_t member) {
    MemberRecord& record = club_.Records[member];
    record.Result = 0;
    record.Rating = 0;
    record.Games = 0;
    game_.Player = record;
    SaveMembers();
    LoadMembers(Selection::Player);
  });
}

void ClubWindow::OnDeleteMember() {
  CheckPassword([this](std::size_t member) {
    const QString name = FromCp(Text(club_.Records[member].Name));
    club_.Remove(member);
    emit memberDeleted(name);
    SaveMembers();
    LoadMembers(Selection::Kept);
  });
}

}  // namespace drevik
