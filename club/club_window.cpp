#include "club_window.h"

#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <array>
#include <cmath>
#include <string>

#include "club_message.h"
#include "cp1251.h"
#include "dialog_look.h"
#include "pass_dlg.h"
#include "record.h"

namespace drevik {
namespace {

constexpr QSize ClientSize(351, 211);
constexpr QRect GridRect(1, 4, 244, 205);
constexpr QRect BevelRect(247, 4, 101, 204);
constexpr QRect NewRect(255, 8, 86, 30);
constexpr QRect ResetRect(255, 40, 86, 30);
constexpr QRect DeleteRect(255, 72, 86, 30);
constexpr QRect CloseRect(255, 126, 86, 35);
constexpr QRect NextRect(255, 167, 86, 35);
constexpr int RowHeight = 17;

struct Column {
  const char* header;
  int percent;  // of the grid's width
};
constexpr std::array<Column, 4> Columns{{
    {"Имя", 34},
    {"Результат", 25},
    {"Игр", 13},
    {"Рейтинг", 25},
}};

constexpr std::uint8_t LoginMode = 0;
constexpr std::uint8_t ViewMode = 1;
constexpr std::uint8_t GameEndMode = 2;
constexpr std::int32_t SaveRowMode = 1;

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

std::string Cp(const QString& text) {
  return ToCp1251(text.toStdString()).Bytes.value_or(std::string());
}

QTableWidgetItem* Cell(const QString& text) {
  auto* item = new QTableWidgetItem(text);
  item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  return item;
}

}  // namespace

TForm5::TForm5(Game& game, QWidget* parent)
    : QDialog(parent), game_(game), passDlg_(new TPassDlg(this)) {
  FormCreate();
}

void TForm5::FormCreate() {
  setObjectName(QStringLiteral("Form5"));
  setWindowTitle(QStringLiteral("Клуб \"DREVIK\""));
  setFixedSize(ClientSize);
  UseDialogFont(*this);

  StringGrid1 = new QTableWidget(0, static_cast<int>(Columns.size()), this);
  StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
  StringGrid1->setGeometry(GridRect);
  StringGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
  StringGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
  StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  StringGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  StringGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  StringGrid1->verticalHeader()->hide();
  StringGrid1->verticalHeader()->setMinimumSectionSize(RowHeight);
  StringGrid1->verticalHeader()->setDefaultSectionSize(RowHeight);
  StringGrid1->horizontalHeader()->setFixedHeight(RowHeight);
  StringGrid1->horizontalHeader()->setSectionsClickable(false);
  StringGrid1->setStyleSheet(GridStyle);
  for (std::size_t c = 0; c < Columns.size(); ++c) {
    // Halves go to the even neighbour.
    const double width = std::nearbyint(GridRect.width() * Columns[c].percent / 100.0);
    StringGrid1->setColumnWidth(static_cast<int>(c), static_cast<int>(width));
  }
  connect(StringGrid1, &QTableWidget::cellDoubleClicked, this, [this] { StringGrid1DblClick(); });

  auto* bevel = new QFrame(this);
  bevel->setObjectName(QStringLiteral("Bevel1"));
  bevel->setFrameShape(QFrame::Box);
  bevel->setFrameShadow(QFrame::Sunken);
  bevel->setGeometry(BevelRect);

  BitBtn1 =
      MakeButton(this, "BitBtn1", QStringLiteral("Новый"), NewRect, QStyle::SP_FileDialogNewFolder);
  BitBtn3 =
      MakeButton(this, "BitBtn3", QStringLiteral("Обнулить"), ResetRect, QStyle::SP_BrowserReload);
  Button2 =
      MakeButton(this, "Button2", QStringLiteral("Удалить"), DeleteRect, QStyle::SP_TrashIcon);
  BitBtn2 = MakeButton(this, "BitBtn2", QStringLiteral("Закрыть"), CloseRect,
                       QStyle::SP_DialogCancelButton);
  BitBtn4 =
      MakeButton(this, "BitBtn4", QStringLiteral("Дальше"), NextRect, QStyle::SP_DialogOkButton);
  BitBtn4->setDefault(true);

  connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
  connect(BitBtn3, &QPushButton::clicked, this, [this] { BitBtn3Click(); });
  connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
  connect(BitBtn2, &QPushButton::clicked, this, [this] {
    BitBtn2Click();
    done(Rejected);
  });
  connect(BitBtn4, &QPushButton::clicked, this, [this] {
    Button1Click();
    done(Accepted);
  });
}

bool TForm5::ShowModal() {
  FormActivate();
  return exec() == Accepted;
}

void TForm5::showEvent(QShowEvent* event) {
  CentreOnScreen(*this);
  QDialog::showEvent(event);
}

void TForm5::FormActivate() {
  QStringList headers;
  for (const Column& c : Columns) {
    headers << QString::fromUtf8(c.header);
  }
  StringGrid1->setHorizontalHeaderLabels(headers);
  ClubMayClose = true;
  PassMode = 0;

  const bool login = game_.ClubMode == LoginMode;
  BitBtn4->setVisible(game_.ClubMode != ViewMode);
  BitBtn3->setVisible(login);
  BitBtn1->setVisible(login);
  Button2->setVisible(login);
  StringGrid1->setEnabled(login);
  BitBtn2->setVisible(true);
  if (login) {
    StringGrid1->setFocus();
  }
  ReadTab();
}

void TForm5::ReadTab() {
  // A club the file could not take keeps its changes for this session.
  if (game_.ClubMode == LoginMode && !club_.Unsaved()) {
    if (const std::optional<std::string> failure = club_.Load()) {
      ShowClubWarning(this, QString::fromStdString(*failure));
    }
  } else if (game_.ClubMode == GameEndMode) {
    club_.StorePlayer(game_.Player);
  }
  ShowGrid();
}

void TForm5::WriteTab() {
  if (const std::optional<std::string> failure = club_.Save()) {
    ShowClubWarning(this, QString::fromStdString(*failure));
  }
}

void TForm5::ShowGrid() {
  const std::optional<std::size_t> kept = SelectedMember();
  club_.SortByRating();
  const bool savePlayer = game_.ClubMode == GameEndMode || PassMode == SaveRowMode;
  const std::optional<std::size_t> playerRow =
      savePlayer ? club_.PlayerRow(game_.Player) : std::nullopt;
  FillGrid();
  if (savePlayer) {
    WriteTab();
    SelectRow(playerRow);
  } else {
    SelectRow(kept.value_or(0));
  }
}

void TForm5::FillGrid() {
  StringGrid1->setRowCount(static_cast<int>(club_.Records.size()));
  for (std::size_t i = 0; i < club_.Records.size(); ++i) {
    const TClubRecord& r = club_.Records[i];
    const int row = static_cast<int>(i);
    StringGrid1->setItem(row, 0, Cell(FromCp(Text(r.Name))));
    StringGrid1->setItem(row, 1, Cell(QString::number(r.Result)));
    StringGrid1->setItem(row, 2, Cell(QString::number(r.Games)));
    StringGrid1->setItem(row, 3, Cell(QString::number(r.Rating)));
  }
}

void TForm5::SelectRow(std::optional<std::size_t> row) {
  StringGrid1->clearSelection();
  if (club_.Records.empty() || !row) {
    return;
  }
  const int last = static_cast<int>(club_.Records.size()) - 1;
  StringGrid1->selectRow(std::min(static_cast<int>(*row), last));
}

std::optional<std::size_t> TForm5::SelectedMember() const {
  const QModelIndexList rows = StringGrid1->selectionModel()->selectedRows();
  if (rows.isEmpty() || rows.front().row() >= static_cast<int>(club_.Records.size())) {
    return std::nullopt;
  }
  return static_cast<std::size_t>(rows.front().row());
}

std::optional<std::size_t> TForm5::CheckPassword() {
  const std::optional<std::size_t> member = SelectedMember();
  if (!member) {
    return std::nullopt;
  }
  const TClubRecord& record = club_.Records[*member];
  passDlg_->SetName(FromCp(Text(record.Name)));
  PassMode = 0;
  if (!passDlg_->Execute(PassMode)) {
    return std::nullopt;
  }
  const Cp1251Text typed = ToCp1251(passDlg_->Password().toStdString());
  if (!typed.Bytes || !SameTextCp1251(*typed.Bytes, Text(record.Password))) {
    ShowClubMessage(this, QStringLiteral("Пароль не верен"));
    return std::nullopt;
  }
  return member;
}

bool TForm5::FormCloseQuery() const {
  return ClubMayClose || game_.ClubMode != LoginMode;
}

void TForm5::done(int result) {
  if (!FormCloseQuery()) {
    setResult(0);
    return;
  }
  QDialog::done(result);
}

void TForm5::keyPressEvent(QKeyEvent* event) {
  // Esc is the "Закрыть" button, which always closes the window.
  if (event->key() == Qt::Key_Escape) {
    BitBtn2->click();
    return;
  }
  QDialog::keyPressEvent(event);
}

void TForm5::Button1Click() {
  PassMode = 0;
  if (game_.ClubMode != LoginMode) {
    return;
  }
  ClubMayClose = false;
  if (const std::optional<std::size_t> member = CheckPassword()) {
    game_.Player = club_.Records[*member];
    ClubMayClose = true;
  }
}

void TForm5::StringGrid1DblClick() {
  Button1Click();
  done(Accepted);
}

void TForm5::BitBtn2Click() {
  ClubMayClose = true;
}

void TForm5::BitBtn1Click() {
  PassMode = SaveRowMode;
  if (passDlg_->Execute(PassMode)) {
    const std::string name = Cp(passDlg_->Name());
    // Compared as it would be stored, so a longer spelling cannot slip a twin in.
    if (club_.CheckIfEst(name.substr(0, NameCapacity))) {
      ShowClubMessage(this, QStringLiteral("Такой уже ЕСТЬ."));
    } else {
      const TClubRecord member = NewMember(name, Cp(passDlg_->Password()));
      club_.Records.push_back(member);
      game_.Player = member;
      WriteTab();
      ReadTab();
    }
  }
  PassMode = 0;
}

void TForm5::BitBtn3Click() {
  if (const std::optional<std::size_t> member = CheckPassword()) {
    PassMode = SaveRowMode;
    TClubRecord& record = club_.Records[*member];
    record.Result = 0;
    record.Rating = 0;
    record.Games = 0;
    game_.Player = record;
    WriteTab();
    ReadTab();
  }
  PassMode = 0;
}

void TForm5::Button2Click() {
  if (const std::optional<std::size_t> member = CheckPassword()) {
    club_.Remove(*member);
    WriteTab();
    ReadTab();
  }
}

}  // namespace drevik
