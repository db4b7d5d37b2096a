/*
 * Shows a recorded deal step by step beside the results of an analysis that runs meanwhile.
 * ShowDeal rebuilds the course and starts an analysis and a polling timer; a poll rewrites the
 * summary, the decisions and the current step from the results there are so far. Slider, buttons,
 * arrow keys and list change the step through GoTo, which keeps step_ and the slider equal. The
 * text functions join record, course and verdicts, with a waiting text in several places where a
 * verdict is still to come. Closing or hiding the window stops the timer and the analysis.
 */
#include "ui/analysis_window.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>

#include "game/analysis/deal_text.h"
#include "ui/analysis_board.h"
#include "ui/deal_log_text.h"

namespace drevik {

namespace {

// How often the window looks for new results while the analysis runs.
constexpr int PollMs = 50;

// Forced leaves by the break and gets an empty string, as there was nothing to judge. With no
// default label, a compiler can warn when a new mark is not handled here.
QString MarkSign(Mark mark) {
  switch (mark) {
    case Mark::Best:
      return QStringLiteral("✓");
    case Mark::Excused:
      return QStringLiteral("?!");
    case Mark::Mistake:
      return QStringLiteral("?");
    case Mark::Forced:
      break;
  }
  return {};
}

// Rounds before looking at the sign, so 0.4 and -0.4 both give 0 without a sign, while 0.6 gives
// +1.
QString Signed(double value) {
  const long rounded = std::lround(value);
  return rounded > 0 ? QStringLiteral("+%1").arg(rounded) : QString::number(rounded);
}

// Takes a loss as a positive number: 12 is shown as −12, and zero or less as a plain 0.
QString Minus(long value) {
  return value > 0 ? QStringLiteral("−%1").arg(value) : QStringLiteral("0");
}

}  // namespace

// The order of the calls matters: LayOut and Connect use the widgets that BuildViews and
// BuildButtons create.
AnalysisWindow::AnalysisWindow(QWidget* mainWindow, PlayAgain playAgain)
    : QDialog(mainWindow), playAgainCommand_(std::move(playAgain)) {
  setObjectName(QStringLiteral("analysisWindow"));
  setWindowTitle(tr("Разбор сдачи"));
  // The main window stays usable while the analysis is open.
  setModal(false);
  BuildViews();
  BuildButtons();
  LayOut();
  Connect();
  resize(900, 560);
}

void AnalysisWindow::BuildViews() {
  summary_ = new QLabel(this);
  summary_->setObjectName(QStringLiteral("analysisSummary"));
  summary_->setWordWrap(true);
  board_ = new AnalysisBoard(this);
  caption_ = new QLabel(this);
  caption_->setObjectName(QStringLiteral("analysisCaption"));
  verdict_ = new QLabel(this);
  verdict_->setObjectName(QStringLiteral("analysisVerdict"));
  verdict_->setWordWrap(true);
  verdict_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  verdict_->setTextFormat(Qt::PlainText);
  verdict_->setMinimumWidth(260);
  decisions_ = new QListWidget(this);
  decisions_->setObjectName(QStringLiteral("analysisDecisions"));
  // Without the focus the list cannot use the arrow keys itself, so they are left for
  // keyPressEvent to change the step; the slider and the two step buttons are set the same way.
  decisions_->setFocusPolicy(Qt::NoFocus);
  slider_ = new QSlider(Qt::Horizontal, this);
  slider_->setObjectName(QStringLiteral("analysisSlider"));
  slider_->setFocusPolicy(Qt::NoFocus);
  progress_ = new QProgressBar(this);
  progress_->setObjectName(QStringLiteral("analysisProgress"));
  progress_->setFormat(tr("Разбор: %p%"));
}

void AnalysisWindow::BuildButtons() {
  back_ = new QPushButton(QStringLiteral("←"), this);
  forth_ = new QPushButton(QStringLiteral("→"), this);
  for (QPushButton* b : {back_, forth_}) {
    b->setFocusPolicy(Qt::NoFocus);
    b->setAutoDefault(false);
  }
  playAgain_ = new QPushButton(tr("Сыграть снова"), this);
  playAgain_->setObjectName(QStringLiteral("analysisPlayAgain"));
  copy_ = new QPushButton(tr("Копировать сдачу"), this);
  copy_->setObjectName(QStringLiteral("analysisCopy"));
  open_ = new QPushButton(tr("Открыть сдачу…"), this);
  open_->setObjectName(QStringLiteral("analysisOpen"));
  close_ = new QPushButton(tr("Закрыть"), this);
  // Push buttons in a QDialog are auto-default unless told otherwise; with that off, Enter presses
  // none of these.
  for (QPushButton* b : {playAgain_, copy_, open_, close_})
    b->setAutoDefault(false);
}

// The returned layout has no parent yet; LayOut hands it to the middle row, which takes ownership.
QVBoxLayout* AnalysisWindow::SideColumn() {
  auto* side = new QVBoxLayout;
  side->addWidget(caption_);
  side->addWidget(verdict_, 1);
  side->addWidget(new QLabel(tr("Твои ходы:"), this));
  side->addWidget(decisions_, 1);
  auto* units = new QLabel(tr("Очки — исход сдачи для твоей стороны: результат разыгрывающего "
                              "против каждого из защитников, за вычетом их очков."),
                           this);
  units->setWordWrap(true);
  side->addWidget(units);
  return side;
}

void AnalysisWindow::LayOut() {
  auto* middle = new QHBoxLayout;
  middle->addWidget(board_, 2);
  middle->addLayout(SideColumn(), 1);
  auto* steps = new QHBoxLayout;
  steps->addWidget(back_);
  steps->addWidget(slider_, 1);
  steps->addWidget(forth_);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(playAgain_);
  buttons->addWidget(copy_);
  buttons->addWidget(open_);
  buttons->addStretch(1);
  buttons->addWidget(close_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(summary_);
  layout->addLayout(middle, 1);
  layout->addLayout(steps);
  layout->addWidget(progress_);
  layout->addLayout(buttons);
}

void AnalysisWindow::Connect() {
  poll_ = new QTimer(this);
  poll_->setInterval(PollMs);
  // Results are fetched by asking, on the window's own thread, so the widgets are touched from no
  // other.
  connect(poll_, &QTimer::timeout, this, [this] { Refresh(); });
  connect(slider_, &QSlider::valueChanged, this, [this](int value) { GoTo(value); });
  // GoTo clamps the step, so neither button needs a check at the ends of the course.
  connect(back_, &QPushButton::clicked, this, [this] { GoTo(step_ - 1); });
  connect(forth_, &QPushButton::clicked, this, [this] { GoTo(step_ + 1); });
  // The row's data is the course step that FillDecisions stored when it made the row.
  connect(decisions_, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { GoTo(item->data(Qt::UserRole).toInt()); });
  connect(playAgain_, &QPushButton::clicked, this, [this] {
    if (playAgainCommand_)
      playAgainCommand_(record_);
  });
  connect(copy_, &QPushButton::clicked, this, [this] { CopyDeal(); });
  connect(open_, &QPushButton::clicked, this, [this] { OpenDeal(); });
  connect(close_, &QPushButton::clicked, this, &QDialog::reject);
}

AnalysisWindow::~AnalysisWindow() = default;

// Must stay harmless when repeated: closing a visible window comes here from done and again from
// the hideEvent that QDialog::done brings about. The analysis object is kept, not freed.
void AnalysisWindow::StopAnalysis() {
  poll_->stop();
  if (analysis_)
    analysis_->Stop();
}

// Accept, reject and Escape all end here, so the analysis is stopped whichever way the dialog is
// closed.
void AnalysisWindow::done(int result) {
  StopAnalysis();
  QDialog::done(result);
}

void AnalysisWindow::hideEvent(QHideEvent* event) {
  StopAnalysis();
  QDialog::hideEvent(event);
}

void AnalysisWindow::ShowDeal(RecordedDeal record) {
  StopAnalysis();
  // A stopped analysis may not be idle yet, so it is moved aside instead of being destroyed here;
  // Refresh frees it once it reports idle.
  if (analysis_)
    retired_.push_back(std::move(analysis_));
  // The record is replaced first because both the course and the analysis are built from it.
  // Course steps carry action numbers that index the record and look up verdicts, so all three
  // must belong to the same deal.
  record_ = std::move(record);
  course_ = CourseOf(record_);
  analysis_ = std::make_unique<DealAnalysis>(record_, AnalysisOptions{});
  analysis_->Start();
  step_ = 0;
  // Changing the range or the value can emit valueChanged, which would call GoTo halfway through
  // the switch to the new deal.
  slider_->blockSignals(true);
  slider_->setRange(0, stepCount() - 1);
  slider_->setValue(0);
  slider_->blockSignals(false);
  // A range of 0 to 0 turns the bar into a busy indicator until the analysis is ready and its
  // total can be asked for.
  progress_->setRange(0, 0);
  progress_->show();
  // FillDecisions reuses rows and leaves the step stored in them alone, so the old deal's rows
  // must be gone before Refresh runs.
  decisions_->clear();
  poll_->start();
  ShowStep();
  Refresh();
}

void AnalysisWindow::Refresh() {
  std::erase_if(retired_, [](const std::unique_ptr<DealAnalysis>& a) { return a->idle(); });
  if (!analysis_)
    return;
  if (analysis_->ready()) {
    // A total of 0 would give the range 0 to 0 and bring the busy indicator back, hence at least
    // 1.
    progress_->setRange(0, std::max(1, analysis_->total()));
    progress_->setValue(analysis_->done());
  }
  if (analysis_->finished())
    progress_->hide();
  // Polling goes on after the end while a retired analysis is still busy, since it is Refresh that
  // frees it.
  if (analysis_->finished() && retired_.empty())
    poll_->stop();
  // The texts are written after finished() was asked, and also on the poll that stops the timer,
  // so the last results still reach the window.
  FillDecisions();
  summary_->setText(SummaryText());
  ShowStep();
}

void AnalysisWindow::GoTo(int step) {
  // With 26 steps, -1 becomes 0 and 26 becomes 25. An empty course gives 0, and ShowStep then
  // returns at once.
  const int to = std::clamp(step, 0, std::max(0, stepCount() - 1));
  // Both are compared because a slider the user has moved already holds the new value while step_
  // has the old one.
  if (to == step_ && slider_->value() == to)
    return;
  step_ = to;
  // Without the block, setValue would emit valueChanged and call GoTo again from within itself.
  slider_->blockSignals(true);
  slider_->setValue(to);
  slider_->blockSignals(false);
  ShowStep();
}

// Forced stands in for whatever has no verdict: a step out of range, a step that is not a card, or
// a card not judged yet. The board then draws its ordinary ring, not the red one.
Mark AnalysisWindow::MarkAt(int step) const {
  if (!analysis_ || step < 0 || step >= stepCount())
    return Mark::Forced;
  const CourseStep& s = course_[static_cast<std::size_t>(step)];
  if (s.What != CourseStep::Kind::Card)
    return Mark::Forced;
  const std::optional<CardVerdict> v = analysis_->Verdict(s.Action);
  return v ? v->Verdict : Mark::Forced;
}

void AnalysisWindow::ShowStep() {
  if (course_.empty())
    return;
  const CourseStep& s = course_[static_cast<std::size_t>(step_)];
  // The mark is looked up at each call, so a ring can turn red on a later poll, when the verdict
  // arrives, without the user changing the step.
  board_->ShowStep(s, MarkAt(step_));
  switch (s.What) {
    case CourseStep::Kind::Dealt:
      caption_->setText(tr("Сдача"));
      break;
    case CourseStep::Kind::Passed:
      caption_->setText(tr("Торговля, прикуп и снос"));
      break;
    case CourseStep::Kind::Card:
      // A Trump of 0 means there is no trump to name. DeskCount includes the card just played, so
      // it serves as the move's number within the trick.
      caption_->setText(s.Trump != 0 ? tr("Взятка %1, ход %2; козырь %3")
                                           .arg(s.TrickNo)
                                           .arg(s.DeskCount)
                                           .arg(SuitSign(s.Trump))
                                     : tr("Взятка %1, ход %2").arg(s.TrickNo).arg(s.DeskCount));
      break;
  }
  verdict_->setText(StepText());
}

// Needs a course that is not empty and a step_ within it; ShowStep checks for the empty course
// before calling.
QString AnalysisWindow::StepText() const {
  const CourseStep& s = course_[static_cast<std::size_t>(step_)];
  QStringList lines;
  // replayed() is read once the analysis is ready. An error in the replay goes above the step's
  // own lines, which are still shown.
  if (analysis_ && analysis_->ready() && analysis_->replayed().Error)
    lines << tr("Сдачу не удалось разыграть заново: %1.")
                 .arg(QString::fromStdString(*analysis_->replayed().Error));
  switch (s.What) {
    case CourseStep::Kind::Dealt:
      lines << DealtLines();
      break;
    case CourseStep::Kind::Passed:
      lines << AuctionLines();
      break;
    case CourseStep::Kind::Card:
      lines << CardLines(s);
      break;
  }
  return lines.join(QLatin1Char('\n'));
}

QStringList AnalysisWindow::DealtLines() const {
  return {tr("Сдавал: %1.").arg(SeatName(NextSeat(record_.Start.Dealer))),
          tr("Все руки открыты, прикуп — посередине.")};
}

QStringList AnalysisWindow::AuctionLines() const {
  QStringList lines;
  const QStringList bids = BidTexts();
  if (!bids.isEmpty())
    lines << tr("Торговля: %1.").arg(bids.join(QStringLiteral(", ")));
  // PlayStartOf gives an optional; a course that goes beyond its first step is taken as the sign
  // that it holds a value.
  lines << tr("Прикуп достался: %1; снос: %2.")
               .arg(SeatName(course_.size() > 1 ? PlayStartOf(record_)->Declarer : 0),
                    PassedTexts().join(QStringLiteral(", ")));
  if (const std::optional<PassVerdict> pass = analysis_ ? analysis_->Pass() : std::nullopt)
    lines << PassLines(*pass);
  lines << ContractText();
  return lines;
}

QStringList AnalysisWindow::BidTexts() const {
  // A bid above 0 is shown as its number, anything else as a pass; the strong player's bid goes
  // through the same rule.
  const auto bidText = [](int value) { return value > 0 ? QString::number(value) : tr("пас"); };
  QStringList bids;
  for (std::size_t i = 0; i < record_.Actions.size(); ++i) {
    const DealAction& a = record_.Actions[i];
    if (a.What != DealAction::Kind::Bid)
      continue;
    QString bid = QStringLiteral("%1 %2").arg(SeatName(a.Seat), bidText(a.Value));
    // The verdict is looked up by the action's index in the whole record, not by its place among
    // the bids, so i must count the other actions too.
    if (const std::optional<BidVerdict> v = analysis_ ? analysis_->Bid(i) : std::nullopt)
      bid += tr(" (сильный игрок: %1)").arg(bidText(v->Strong));
    bids << bid;
  }
  return bids;
}

QStringList AnalysisWindow::PassedTexts() const {
  QStringList passed;
  for (const DealAction& a : record_.Actions) {
    if (a.What == DealAction::Kind::Pass)
      passed << tr("%1 — %2").arg(CardShortName(a.Value), SeatName(a.To));
  }
  return passed;
}

QStringList AnalysisWindow::PassLines(const PassVerdict& pass) const {
  // The first card of a pair goes to the seat after the declarer and the second to the seat after
  // that, so the order within the array decides who is named with which card.
  const int left = NextSeat(pass.Declarer), right = NextSeat(left);
  const auto named = [&](const std::array<std::uint8_t, 2>& cards) {
    return tr("%1 — %2, %3 — %4")
        .arg(CardShortName(cards[0]), SeatName(left), CardShortName(cards[1]), SeatName(right));
  };
  QStringList lines;
  // The better discard is named only when the player's own one cost something; otherwise the line
  // says it was among the best.
  if (pass.Cost > 0)
    lines << tr("%1  Снос: очков при лучшей игре — %2; лучший снос (%3) дал бы %4: %5.")
                 .arg(MarkSign(pass.Verdict))
                 .arg(pass.Makeable)
                 .arg(named(pass.Best))
                 .arg(pass.BestMakeable)
                 .arg(Minus(pass.Cost));
  else
    lines << tr("✓  Снос из лучших: очков при лучшей игре — %1.").arg(pass.Makeable);
  if (pass.Fair)
    lines << tr("По тому, что было видно, сильный игрок снес бы: %1.").arg(named(*pass.Fair));
  return lines;
}

QStringList AnalysisWindow::CardLines(const CourseStep& s) const {
  const DealAction& a = record_.Actions[s.Action];
  QStringList lines;
  lines << tr("%1: %2").arg(SeatName(a.Seat), CardShortName(a.Value));
  if (s.Taker)
    lines << tr("Взятку взял: %1.").arg(SeatName(*s.Taker));
  if (analysis_) {
    // The waiting line is for a person's card; another seat's card without a verdict gets no line.
    if (const std::optional<CardVerdict> v = analysis_->Verdict(s.Action))
      lines << CardVerdictText(*v);
    else if (IsPerson(record_.Start.Players, a.Seat))
      lines << tr("Идет разбор хода…");
  }
  return lines;
}

// Sets out two measures of the same move: Open values, with all hands face up, and Fair ones, from
// what the player could see. The sign and the first line go by the open cost, and the fair values
// follow when they exist.
QString AnalysisWindow::CardVerdictText(const CardVerdict& v) const {
  if (v.Verdict == Mark::Forced)
    return tr("Ход был единственным.");
  QStringList lines;
  const QString played = CardShortName(v.Played);
  // An open cost of 20 marked as a mistake gives the sign ?, then −20, the card played and the
  // better card.
  if (v.OpenCost > 0)
    lines << tr("%1  %2: %3 вместо %4")
                 .arg(MarkSign(v.Verdict), Minus(v.OpenCost), played, CardShortName(v.OpenBest));
  else
    lines << tr("%1  лучший ход при открытых картах").arg(MarkSign(v.Verdict));
  QStringList open;
  for (const CardValue& c : v.Cards)
    open << QStringLiteral("%1 %2").arg(CardShortName(c.Num), Signed(c.Open));
  lines << tr("При открытых картах: %1").arg(open.join(QStringLiteral(", ")));
  // The Fair field of the cards is read only under this test, as the fair values may be absent.
  if (v.Fair) {
    QStringList fair;
    for (const CardValue& c : v.Cards)
      fair << QStringLiteral("%1 %2").arg(CardShortName(c.Num), Signed(c.Fair));
    lines << tr("По тому, что было видно: %1").arg(fair.join(QStringLiteral(", ")));
    // An excused move is explained by the hidden cards. Otherwise a better fair card is named when
    // the fair cost exceeds FairSlack; a smaller difference is passed over.
    if (v.Verdict == Mark::Excused)
      lines << tr("По тому, что было видно, ход был верным: помешали скрытые карты.");
    else if (v.FairCost > FairSlack)
      lines << tr("И по тому, что было видно, лучше был %1.").arg(CardShortName(v.FairBest));
  }
  return lines.join(QLatin1Char('\n'));
}

QString AnalysisWindow::ContractText() const {
  const std::optional<ContractVerdict> c = analysis_ ? analysis_->Contract() : std::nullopt;
  if (!c)
    return tr("Контракт: идет разбор…");
  // Reaching the contract exactly counts: 120 makeable against a contract of 120 can be made, 115
  // cannot.
  const QString made =
      c->Makeable >= c->Contract ? tr("контракт выполним") : tr("контракт не выполнить");
  QString text = tr("Разыгрывающий: %1, заказ %2; очков при лучшей игре с обеих сторон — %3: %4.")
                     .arg(SeatName(c->Declarer))
                     .arg(c->Contract)
                     .arg(c->Makeable)
                     .arg(made);
  // The judgement above is given for whoever declares, but the cost of the contract is shown for a
  // person alone.
  if (IsPerson(record_.Start.Players, c->Declarer) && c->Cost > 0)
    text += QLatin1Char('\n') +
            tr("%1  Заказ стоил очков результата: %2.").arg(MarkSign(c->Verdict), Minus(c->Cost));
  if (c->Fair)
    text += QLatin1Char('\n') +
            tr("По тому, что было видно, сильный игрок заказал бы %1.").arg(*c->Fair);
  return text;
}

QString AnalysisWindow::SummaryText() const {
  // The checks go in order: replayed() is read after ready(), and its error is reported before the
  // lack of play, so that a failed replay is not described as a deal without card play.
  if (!analysis_ || !analysis_->ready())
    return tr("Идет разбор сдачи…");
  if (analysis_->replayed().Error)
    return tr("Сдачу не удалось разыграть заново: %1.")
        .arg(QString::fromStdString(*analysis_->replayed().Error));
  if (!analysis_->replayed().Play)
    return tr("В этой сдаче карты не разыгрывались.");
  const DealSummary s = Summarise(*analysis_, FirstPerson(record_.Start.Players));
  // Costliest is dereferenced only when the cost is not 0. This relies on Summarise naming a card
  // in that case, and on that card having a verdict.
  QString text = s.Cost == 0 ? tr("Ни одного хода в убыток при открытых картах.")
                             : tr("Отдано очков: %1; дороже всего — %2 (%3).")
                                   .arg(s.Cost)
                                   .arg(CardShortName(record_.Actions[*s.Costliest].Value))
                                   .arg(Minus(analysis_->Verdict(*s.Costliest)->OpenCost));
  text += QLatin1Char(' ') +
          tr("Ошибок: %1, оправданных по видимому: %2.").arg(s.Mistakes).arg(s.Excused);
  // Marks the figures above as not final while verdicts are still to come.
  if (!analysis_->finished())
    text += QLatin1Char(' ') + tr("(разбор еще идет)");
  return text;
}

std::optional<int> AnalysisWindow::CostliestStep() const {
  if (!analysis_ || !analysis_->ready())
    return std::nullopt;
  const DealSummary s = Summarise(*analysis_, FirstPerson(record_.Start.Players));
  if (!s.Costliest)
    return std::nullopt;
  // Costliest is an action number in the record, but the window moves by course steps, so the
  // course is searched for the card step made from that action.
  for (int i = 0; i < stepCount(); ++i) {
    const CourseStep& c = course_[static_cast<std::size_t>(i)];
    if (c.What == CourseStep::Kind::Card && c.Action == *s.Costliest)
      return i;
  }
  return std::nullopt;
}

// Runs at each poll and rewrites the texts of the rows in place. The people's cards come in the
// same order each time for one deal, so row n keeps its decision and its stored step, and the list
// is not rebuilt under the user. Needs an analysis, which Refresh checks for before calling.
void AnalysisWindow::FillDecisions() {
  int row = 0;
  for (int i = 0; i < stepCount(); ++i) {
    const CourseStep& c = course_[static_cast<std::size_t>(i)];
    if (c.What != CourseStep::Kind::Card ||
        !IsPerson(record_.Start.Players, record_.Actions[c.Action].Seat))
      continue;
    const std::optional<CardVerdict> v = analysis_->Verdict(c.Action);
    QString text = tr("Взятка %1: %2").arg(c.TrickNo).arg(CardShortName(c.Desk[c.DeskCount - 1]));
    if (!v)
      text += QStringLiteral("  …");
    else if (v->Verdict == Mark::Forced)
      text += QStringLiteral("  —");
    else
      text += QStringLiteral("  %1 %2").arg(MarkSign(v->Verdict), Minus(v->OpenCost));
    QListWidgetItem* item = row < decisions_->count() ? decisions_->item(row) : nullptr;
    if (!item) {
      // An item made with the list as its parent adds itself at the end, so its row number equals
      // row.
      item = new QListWidgetItem(decisions_);
      item->setData(Qt::UserRole, i);
    }
    item->setText(text);
    ++row;
  }
}

void AnalysisWindow::CopyDeal() {
  QApplication::clipboard()->setText(QString::fromStdString(DealText(record_)));
}

void AnalysisWindow::OpenDeal() {
  auto* ask = new QDialog(this);
  ask->setObjectName(QStringLiteral("openDealDialog"));
  ask->setWindowTitle(tr("Открыть сдачу"));
  // open() returns at once, so the dialog lives on the heap and deletes itself when it is closed.
  ask->setAttribute(Qt::WA_DeleteOnClose);
  auto* text = new QPlainTextEdit(ask);
  text->setObjectName(QStringLiteral("openDealText"));
  // A deal that has just been copied can be opened without pasting; other text on the clipboard
  // appears here too and is judged when a button is pressed.
  text->setPlainText(QApplication::clipboard()->text());
  auto* buttons = new QDialogButtonBox(ask);
  QPushButton* show = buttons->addButton(tr("Разобрать"), QDialogButtonBox::AcceptRole);
  QPushButton* play = buttons->addButton(tr("Сыграть"), QDialogButtonBox::AcceptRole);
  buttons->addButton(QDialogButtonBox::Cancel);
  auto* layout = new QVBoxLayout(ask);
  layout->addWidget(new QLabel(tr("Вставь текст сдачи (его дает «Копировать сдачу»):"), ask));
  layout->addWidget(text);
  layout->addWidget(buttons);
  // The box's accepted signal is left unconnected on purpose of the check below: a text that is
  // refused leaves the dialog open to be corrected.
  connect(buttons, &QDialogButtonBox::rejected, ask, &QDialog::reject);
  for (QPushButton* b : {show, play}) {
    // Both buttons share this handler; comparing b with play tells which was pressed.
    connect(b, &QPushButton::clicked, ask, [this, ask, text, b, play] {
      if (TakeDealText(text->toPlainText(), b == play))
        ask->accept();
    });
  }
  ask->resize(520, 360);
  ask->open();
}

// Returns true when the text was read and the deal passed on, and false after a refusal, whose
// reason is shown in a box that does not block the caller.
bool AnalysisWindow::TakeDealText(const QString& text, bool play) {
  std::string why;
  std::optional<RecordedDeal> record = ReadDealText(text.toStdString(), &why);
  if (!record) {
    auto* box = new QMessageBox(QMessageBox::Warning, tr("Открыть сдачу"),
                                tr("Это не текст сдачи: %1.").arg(QString::fromStdString(why)),
                                QMessageBox::Ok, this);
    box->setObjectName(QStringLiteral("dealTextRefused"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
    return false;
  }
  // Without a command to play with, the deal is analysed instead, so a readable text still leads
  // to something.
  if (play && playAgainCommand_)
    playAgainCommand_(*record);
  else
    ShowDeal(std::move(*record));
  return true;
}

void AnalysisWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Left) {
    GoTo(step_ - 1);
    return;
  }
  if (event->key() == Qt::Key_Right) {
    GoTo(step_ + 1);
    return;
  }
  // Other keys keep their usual meaning in a dialog, such as Escape, which rejects it and so stops
  // the analysis through done.
  QDialog::keyPressEvent(event);
}

}  // namespace drevik
