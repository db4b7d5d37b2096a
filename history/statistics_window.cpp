/*
 * Shows one member's statistics: numbers, contracts by size, a rating chart and a chart of a
 * single game, with an export of the deals. A change of member, period or opponents leads to
 * Reload, which numbers the request and passes it to reader_ with the filter. The answer comes
 * back through the event queue to Show, which stores it in shown_ and refills the widgets from it.
 * ShowNumbers, ShowGame and ExportTo all work from shown_, so they agree with each other even
 * while a newer request is being read.
 */
#include "history/statistics_window.h"

#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cmath>

#include "common/dialog_look.h"
#include "files/file_reason.h"
#include "files/replace_file.h"
#include "history/deals_csv.h"
#include "history/history_charts.h"

namespace drevik {
namespace {

constexpr QSize WindowSize(980, 620);
// The numbers' rows: object name and the words before the number.
struct Row {
  const char* name;
  const char* words;
};
// The names become the labels' object names, by which ShowNumbers finds them, so a name changed
// here must change there too. The order here is only the order on screen. The words are marked for
// translation in this table and translated by tr when the rows are built; the context must stay
// the class's full name for that lookup to work.
constexpr Row Rows[] = {
    {"gamesClassic",
     QT_TRANSLATE_NOOP("drevik::StatisticsWindow", "Партий с классическими (выиграно):")},
    {"gamesStrong", QT_TRANSLATE_NOOP("drevik::StatisticsWindow", "Партий с сильными (выиграно):")},
    {"gamesMaster",
     QT_TRANSLATE_NOOP("drevik::StatisticsWindow", "Партий с мастерами (выиграно):")},
    {"gamesNovice",
     QT_TRANSLATE_NOOP("drevik::StatisticsWindow", "Партий с новичками (выиграно):")},
    {"gamesMixed",
     QT_TRANSLATE_NOOP("drevik::StatisticsWindow", "Партий со смешанными (выиграно):")},
    {"gamesPeople", QT_TRANSLATE_NOOP("drevik::StatisticsWindow", "Партий с людьми (выиграно):")},
    {"deals", QT_TRANSLATE_NOOP("drevik::StatisticsWindow", "Сдач сыграно:")},
    {"declarerPoints",
     QT_TRANSLATE_NOOP("drevik::StatisticsWindow", "Очков за сдачу, играя (сдач):")},
    {"defencePoints",
     QT_TRANSLATE_NOOP("drevik::StatisticsWindow", "Очков за сдачу, в защите (сдач):")},
    {"barrels", QT_TRANSLATE_NOOP("drevik::StatisticsWindow", "На бочке (сошли с нее с победой):")},
    {"falls", QT_TRANSLATE_NOOP("drevik::StatisticsWindow", "Падений с бочки:")},
    {"bolts", QT_TRANSLATE_NOOP("drevik::StatisticsWindow", "Болтов:")},
    {"golden", QT_TRANSLATE_NOOP("drevik::StatisticsWindow", "Золотых сдач:")},
    {"throwIns", QT_TRANSLATE_NOOP("drevik::StatisticsWindow", "Пересдач:")},
    {"bestGame", QT_TRANSLATE_NOOP("drevik::StatisticsWindow", "Лучшая партия:")},
};

QString Date(std::int64_t seconds) {
  return QDateTime::fromSecsSinceEpoch(seconds).toString(QStringLiteral("dd.MM.yyyy hh:mm"));
}

QString Average(std::int64_t points, int deals) {
  const std::optional<double> average = PerDeal(points, deals);
  return average ? QStringLiteral("%1 (%2)").arg(*average, 0, 'f', 1).arg(deals)
                 : QStringLiteral("— (0)");
}

QChartView* ChartView(QWidget* parent, const char* name) {
  auto* view = new QChartView(parent);
  view->setObjectName(QString::fromLatin1(name));
  view->setRenderHint(QPainter::Antialiasing);
  return view;
}

// The view takes the new chart; the one it showed is released, and goes.
void Replace(QChartView& view, QChart* chart) {
  QChart* old = view.chart();
  view.setChart(chart);
  // Deleted only after the swap, so the view never holds a chart that is already gone. The first
  // call removes the empty chart that QChartView makes for itself.
  delete old;
}

// Adds the plus that QString::number leaves out: 120 becomes "+120", while 0 and -120 stay as they
// are.
QString Signed(std::int32_t value) {
  return value > 0 ? QStringLiteral("+%1").arg(value) : QString::number(value);
}

}  // namespace

StatisticsWindow::StatisticsWindow(std::filesystem::path path, QWidget* parent)
    : QDialog(parent),
      path_(std::move(path)),
      reader_([this](unsigned asked, LoadedHistory loaded) {
        // Shared, so the queued call can carry the loaded history by pointer; Show then moves it
        // out instead of copying all the games.
        auto shared = std::make_shared<LoadedHistory>(std::move(loaded));
        // Shown on the window's thread; the latest request's only.
        QMetaObject::invokeMethod(
            this,
            [this, asked, shared] {
              // asked_ is compared here, on the window's thread, where Reload also changes it. If
              // requests 3 and 4 are both under way, asked_ is 4 and the answer to 3 is dropped,
              // whichever arrives first.
              if (asked == asked_)
                Show(std::move(*shared));
            },
            Qt::QueuedConnection);
      }) {
  Build();
}

StatisticsWindow::~StatisticsWindow() = default;

void StatisticsWindow::Build() {
  setObjectName(QStringLiteral("statisticsWindow"));
  setWindowTitle(tr("Статистика"));
  resize(WindowSize);

  QHBoxLayout* filters = BuildFilters();
  QVBoxLayout* left = BuildNumbers();
  BuildCharts();
  auto* middle = new QHBoxLayout;
  middle->addLayout(left, 2);
  middle->addWidget(charts_, 3);

  QDialogButtonBox* buttons = nullptr;
  QHBoxLayout* bottom = BuildBottom(buttons);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(filters);
  layout->addLayout(middle, 1);
  layout->addLayout(bottom);

  // Connected last, when all widgets exist. Filling the opponents' list already changes its
  // current index, and with the connections made earlier that would start a read during the
  // building.
  Connect(*buttons);
}

// The member, the period and the opponents' kind the numbers are counted over.
QHBoxLayout* StatisticsWindow::BuildFilters() {
  memberChoice_ = new QComboBox(this);
  memberChoice_->setObjectName(QStringLiteral("memberChoice"));
  memberChoice_->setMinimumContentsLength(16);
  periodCheck_ = new QCheckBox(tr("Только партии с"), this);
  periodCheck_->setObjectName(QStringLiteral("periodCheck"));
  fromDate_ = new QDateEdit(QDate::currentDate().addMonths(-1), this);
  fromDate_->setObjectName(QStringLiteral("fromDate"));
  toDate_ = new QDateEdit(QDate::currentDate(), this);
  toDate_->setObjectName(QStringLiteral("toDate"));
  // Both dates start disabled to match the unchecked periodCheck_; its toggled handler in Connect
  // keeps the two in step afterwards.
  for (QDateEdit* date : {fromDate_, toDate_}) {
    date->setCalendarPopup(true);
    date->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    date->setEnabled(false);
  }
  opponentsChoice_ = new QComboBox(this);
  opponentsChoice_->setObjectName(QStringLiteral("opponentsChoice"));
  // After "все соперники", in the order of Opponents.
  opponentsChoice_->addItems({tr("все соперники"), tr("классические"), tr("сильные"),
                              tr("смешанные"), tr("мастера"), tr("новички"), tr("люди")});
  auto* filters = new QHBoxLayout;
  filters->addWidget(new QLabel(tr("Игрок:"), this));
  filters->addWidget(memberChoice_);
  filters->addSpacing(16);
  filters->addWidget(periodCheck_);
  filters->addWidget(fromDate_);
  filters->addWidget(new QLabel(tr("по"), this));
  filters->addWidget(toDate_);
  filters->addSpacing(16);
  filters->addWidget(new QLabel(tr("Соперники:"), this));
  filters->addWidget(opponentsChoice_);
  filters->addStretch();

  return filters;
}

// The counts, and the contracts made by their size.
QVBoxLayout* StatisticsWindow::BuildNumbers() {
  numbers_ = new QFormLayout;
  for (const Row& row : Rows) {
    auto* value = new QLabel(this);
    // The label is not kept in a member: ShowNumbers finds it again by this name among the
    // window's children.
    value->setObjectName(QString::fromLatin1(row.name));
    value->setTextInteractionFlags(Qt::TextSelectableByMouse);
    numbers_->addRow(tr(row.words), value);
  }
  contractGrid_ = new QTableWidget(0, 4, this);
  contractGrid_->setObjectName(QStringLiteral("contractGrid"));
  contractGrid_->setHorizontalHeaderLabels({tr("Заказ"), tr("Играли"), tr("Сыграли"), tr("Доля")});
  contractGrid_->verticalHeader()->hide();
  contractGrid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  contractGrid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  auto* left = new QVBoxLayout;
  left->addLayout(numbers_);
  left->addWidget(new QLabel(tr("Сыгранные заказы по размеру:"), this));
  left->addWidget(contractGrid_, 1);

  return left;
}

// The rating over the games, and one game's standings deal by deal.
void StatisticsWindow::BuildCharts() {
  charts_ = new QTabWidget(this);
  charts_->setObjectName(QStringLiteral("charts"));
  ratingView_ = ChartView(charts_, "ratingChart");
  charts_->addTab(ratingView_, tr("Рейтинг"));
  auto* gamePage = new QWidget(charts_);
  gameNumber_ = new QSpinBox(gamePage);
  gameNumber_->setObjectName(QStringLiteral("gameNumber"));
  gameLabel_ = new QLabel(gamePage);
  gameLabel_->setObjectName(QStringLiteral("gameLabel"));
  gameView_ = ChartView(gamePage, "standingsChart");
  auto* gameChoice = new QHBoxLayout;
  gameChoice->addWidget(new QLabel(tr("Партия №"), gamePage));
  gameChoice->addWidget(gameNumber_);
  gameChoice->addWidget(gameLabel_, 1);
  auto* gameLayout = new QVBoxLayout(gamePage);
  gameLayout->addLayout(gameChoice);
  gameLayout->addWidget(gameView_, 1);
  charts_->addTab(gamePage, tr("Партия по сдачам"));
}

// The count's status, the export of the deals and the closing.
QHBoxLayout* StatisticsWindow::BuildBottom(QDialogButtonBox*& buttons) {
  status_ = new QLabel(this);
  status_->setObjectName(QStringLiteral("status"));
  exportButton_ = new QPushButton(tr("Сдачи в CSV..."), this);
  exportButton_->setObjectName(QStringLiteral("exportButton"));
  buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  buttons->button(QDialogButtonBox::Close)->setText(tr("Закрыть"));
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(status_, 1);
  bottom->addWidget(exportButton_);
  bottom->addWidget(buttons);

  return bottom;
}

void StatisticsWindow::Connect(QDialogButtonBox& buttons) {
  // The Close button has the reject role, so it arrives as rejected; reject hides the dialog, and
  // a later Open can show it again.
  connect(&buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(memberChoice_, &QComboBox::currentIndexChanged, this, [this] {
    // Show sets filling_ while it rebuilds the list. Clearing the list and adding the first name
    // both change the index; without this check they would overwrite member_ and start another
    // read after each answer.
    if (filling_ || memberChoice_->currentIndex() < 0)
      return;
    member_ = memberChoice_->currentText().toStdString();
    Reload();
  });
  connect(periodCheck_, &QCheckBox::toggled, this, [this](bool on) {
    fromDate_->setEnabled(on);
    toDate_->setEnabled(on);
    Reload();
  });
  for (QDateEdit* date : {fromDate_, toDate_})
    connect(date, &QDateEdit::dateChanged, this, [this] {
      // While the period is unchecked Filter ignores the dates, so a new date would only repeat
      // the same read.
      if (periodCheck_->isChecked())
        Reload();
    });
  connect(opponentsChoice_, &QComboBox::currentIndexChanged, this, [this] { Reload(); });
  connect(gameNumber_, &QSpinBox::valueChanged, this, [this] { ShowGame(); });
  connect(exportButton_, &QPushButton::clicked, this, [this] {
    // Made at the first export and kept for the next. fileSelected is connected in here, once;
    // connected at each click, one chosen file would be written several times.
    if (!exportDialog_) {
      exportDialog_ = new QFileDialog(this, tr("Сдачи в CSV"));
      exportDialog_->setObjectName(QStringLiteral("exportDialog"));
      exportDialog_->setAcceptMode(QFileDialog::AcceptSave);
      exportDialog_->setNameFilter(tr("Таблицы CSV (*.csv)"));
      exportDialog_->setDefaultSuffix(QStringLiteral("csv"));
      connect(exportDialog_, &QFileDialog::fileSelected, this,
              [this](const QString& file) { ExportTo(file.toStdString()); });
    }
    exportDialog_->selectFile(QString::fromStdString(member_) + QStringLiteral(".csv"));
    // open returns at once, and the chosen file arrives later through fileSelected.
    exportDialog_->open();
  });
}

void StatisticsWindow::Open(const std::string& member) {
  member_ = member;
  Reload();
  // Only a hidden window is centred, so one that is already open stays where the player put it.
  if (!isVisible())
    CentreOnMainWindow(*this);
  show();
  raise();
  activateWindow();
}

HistoryFilter StatisticsWindow::Filter() const {
  HistoryFilter filter;
  // Days are turned into seconds in local time. The end is the start of the day after toDate_,
  // since the filter keeps games started before To: from 1 to 31 March means from 1 March 00:00 up
  // to, but not including, 1 April 00:00, so the whole last day counts.
  if (periodCheck_->isChecked()) {
    filter.From = fromDate_->date().startOfDay().toSecsSinceEpoch();
    filter.To = toDate_->date().addDays(1).startOfDay().toSecsSinceEpoch();
  }
  // Index 0 is all opponents and sets no filter. The others are one above their Opponents value:
  // index 3, the mixed ones, becomes 2.
  if (opponentsChoice_->currentIndex() > 0)
    filter.Against = static_cast<Opponents>(opponentsChoice_->currentIndex() - 1);
  return filter;
}

// Starts a read and returns at once. The old numbers stay on screen until Show replaces them; the
// export is switched off meanwhile, as shown_ may no longer match the chosen filter. The new value
// of asked_ makes answers to earlier requests stale.
void StatisticsWindow::Reload() {
  status_->setText(tr("Читается история..."));
  exportButton_->setEnabled(false);
  reader_.Read(++asked_, path_, member_, Filter());
}

void StatisticsWindow::Show(LoadedHistory loaded) {
  shown_ = std::move(loaded);
  filling_ = true;
  memberChoice_->clear();
  for (const std::string& member : shown_.Members)
    memberChoice_->addItem(QString::fromStdString(member));
  memberChoice_->setCurrentText(QString::fromStdString(member_));
  filling_ = false;
  ShowNumbers();
  Replace(*ratingView_, RatingChart(shown_.Counted));
  const int games = static_cast<int>(shown_.History.Games.size());
  {
    // setRange and setValue could each emit valueChanged and draw a chart for a passing value. The
    // signal would also be missing when the number stays the same, say 5 games before and 5 after,
    // so ShowGame is called outright below.
    const QSignalBlocker quiet(gameNumber_);
    gameNumber_->setRange(games > 0 ? 1 : 0, games);
    // The last game of the list is chosen; without games the range is 0 to 0, which ShowGame takes
    // as nothing to show.
    gameNumber_->setValue(games);
  }
  ShowGame();
  status_->setText(shown_.Trouble
                       ? QString::fromStdString(*shown_.Trouble)
                       : tr("Партий: %1, сдач: %2").arg(games).arg(shown_.Counted.Deals));
  // Thrown-in deals are part of Deals, so a history with nothing else can still be exported.
  exportButton_->setEnabled(shown_.Counted.Deals > 0);
  emit shown();
}

void StatisticsWindow::ShowNumbers() {
  const Statistics& s = shown_.Counted;
  // Each name passed to set must be one of those in Rows, as the label found is used directly.
  const auto set = [this](const char* name, const QString& text) {
    findChild<QLabel*>(QString::fromLatin1(name))->setText(text);
  };
  // In the order of Opponents.
  const char* games[OpponentKinds] = {"gamesClassic", "gamesStrong", "gamesMixed",
                                      "gamesMaster",  "gamesNovice", "gamesPeople"};
  for (std::size_t kind = 0; kind < s.Games.size(); ++kind)
    set(games[kind], QStringLiteral("%1 (%2)").arg(s.Games[kind].Played).arg(s.Games[kind].Won));
  set("deals", QString::number(s.Deals));
  set("declarerPoints", Average(s.DeclarerPoints, s.DeclarerDeals));
  set("defencePoints", Average(s.DefencePoints, s.DefenceDeals));
  set("barrels", QStringLiteral("%1 (%2)").arg(s.BarrelsReached).arg(s.BarrelsFinished));
  set("falls", QString::number(s.Falls));
  set("bolts", QString::number(s.Bolts));
  set("golden", QString::number(s.GoldenDeals));
  set("throwIns", QString::number(s.ThrowIns));
  if (s.BestGame) {
    // The index counts within the loaded games, so the number shown, one higher, is also the one
    // to enter in gameNumber_ to see that game.
    const StoredGame& best = shown_.History.Games[*s.BestGame];
    set("bestGame", tr("№%1, %2, %3")
                        .arg(*s.BestGame + 1)
                        .arg(Date(best.Finish->When), Signed(best.Finish->Result)));
  } else {
    set("bestGame", QStringLiteral("—"));
  }
  contractGrid_->setRowCount(static_cast<int>(s.Contracts.size()));
  for (int row = 0; row < contractGrid_->rowCount(); ++row) {
    const ContractTally& t = s.Contracts[static_cast<std::size_t>(row)];
    // Rows that only fill a gap between sizes have nothing declared, so they get a dash rather
    // than a division by zero. 2 made of 3 declared give 67%.
    const QString share = t.Declared > 0
                              ? QStringLiteral("%1%").arg(std::lround(100.0 * t.Made / t.Declared))
                              : QStringLiteral("—");
    const QString cells[] = {QStringLiteral("%1–%2").arg(t.From).arg(t.To),
                             QString::number(t.Declared), QString::number(t.Made), share};
    for (int column = 0; column < 4; ++column) {
      auto* item = new QTableWidgetItem(cells[column]);
      item->setTextAlignment(Qt::AlignCenter);
      // The table takes ownership of the item and deletes the one it had in that cell, so
      // refilling leaks nothing.
      contractGrid_->setItem(row, column, item);
    }
  }
}

void StatisticsWindow::ShowGame() {
  const int number = gameNumber_->value();
  // The number counts from 1 and the games from 0. With no games the spin box stands at 0, and an
  // empty chart replaces the previous one so that no old standings remain.
  if (number < 1 || number > static_cast<int>(shown_.History.Games.size())) {
    Replace(*gameView_, new QChart);
    gameLabel_->setText(tr("нет партий"));
    return;
  }
  const StoredGame& game = shown_.History.Games[static_cast<std::size_t>(number - 1)];
  Replace(*gameView_, StandingsChart(game));
  gameLabel_->setText(game.Finish ? tr("%1, %2, результат %3")
                                        .arg(Date(game.Started),
                                             game.Finish->Won ? tr("выиграна") : tr("проиграна"),
                                             Signed(game.Finish->Result))
                                  : tr("%1, не закончена").arg(Date(game.Started)));
}

// Writes the deals of the games in shown_, that is, those the window last loaded. Returns true
// once the file is written; otherwise it opens a warning with the reason and returns false.
bool StatisticsWindow::ExportTo(const std::filesystem::path& file) {
  const Replaced written =
      ReplaceFile(file, DealsCsv(shown_.History), Links::WriteThrough, NewFile::Shared);
  if (written.outcome == Replaced::Outcome::Written)
    return true;
  // A read-only outcome is worded as the system's "permission denied" error, and a target that is
  // not a regular file is described from its mode. Any other failure is worded from the error code
  // that ReplaceFile gave back.
  const std::string why = written.outcome == Replaced::Outcome::ReadOnly ? FileReason(EACCES)
                          : written.outcome == Replaced::Outcome::NotRegular
                              ? NotRegularReason(written.mode)
                              : FileReason(written.error);
  OpenMessage(this, QMessageBox::Warning, windowTitle(),
              tr("Сдачи не записаны в %1: %2.")
                  .arg(QString::fromStdString(file.string()), QString::fromStdString(why)));
  return false;
}

}  // namespace drevik
