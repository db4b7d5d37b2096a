#include "ui/bid_dialog.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QSlider>
#include <utility>

#include "game/model/bid.h"
#include "game/model/question_answer.h"
#include "ui/score_sheet_dialog.h"
#include "ui/talk_words.h"

namespace drevik {

namespace {

// The dialog's bottom edge stands this far above the main window's.
constexpr int AboveBottom = 160;
constexpr int CentreShift = 5;
constexpr QSize ClientSize{240, 135};

bool LeftOfDesk(Question mode) {
  return mode == Question::LeftTwoNines || mode == Question::LeftPrikupUnder5;
}
bool RightOfDesk(Question mode) {
  return mode == Question::TwoNines || mode == Question::RightTwoNines ||
         mode == Question::PrikupUnder5 || mode == Question::RightPrikupUnder5;
}
bool IsRefusal(Question mode) {
  return (mode >= Question::LeftUnder14 && mode <= Question::RightFourNines) ||
         mode == Question::LeftPrikupUnder5 || mode == Question::RightPrikupUnder5;
}
bool IsLeftRefusal(Question mode) {
  return mode == Question::LeftUnder14 || mode == Question::LeftTwoNines ||
         mode == Question::LeftFourNines || mode == Question::LeftPrikupUnder5;
}

QString Reason(Question mode) {
  switch (mode) {
    case Question::Under14:
      return BidDialog::tr("У тебя меньше 14 очков");
    case Question::TwoNines:
    case Question::LeftTwoNines:
    case Question::RightTwoNines:
      return BidDialog::tr("В прикупе 2 девятки");
    case Question::FourNines:
      return BidDialog::tr("У тебя 4 девятки");
    case Question::LeftUnder14:
    case Question::RightUnder14:
      return BidDialog::tr("У меня меньше 14 очков");
    case Question::LeftFourNines:
    case Question::RightFourNines:
      return BidDialog::tr("У меня 4 девятки");
    case Question::Marriage:
      return BidDialog::tr("Хваль не нужная, да ?");
    case Question::PrikupUnder5:
    case Question::LeftPrikupUnder5:
    case Question::RightPrikupUnder5:
      return BidDialog::tr("Прикуп меньше 5 очков");
    default:
      return {};
  }
}

QString BidText(const QString& prefix, int position) {
  return prefix + QString::number(TrackValue(position));
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& text, const QRect& rect) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(name);
  button->setGeometry(rect);
  return button;
}

// Why a hand can bid no higher than its ceiling: 120 without a marriage, each marriage held
// adding its worth.
QString CeilingReason(int ceiling) {
  if (ceiling <= 0)
    return {};
  if (ceiling == MaxBidWithoutMarriage)
    return BidDialog::tr("Без хвали — не выше %1").arg(ceiling);
  return BidDialog::tr("С хвалями — не выше %1").arg(ceiling);
}

}  // namespace

QPoint QuestionPlace(Question mode, const QRect& mainWindow, const QSize& dialog, int deskWidth) {
  const int top = mainWindow.top() + mainWindow.height() - AboveBottom - dialog.height();
  int left = mainWindow.left() + (mainWindow.width() - dialog.width()) / 2 - CentreShift;
  if (LeftOfDesk(mode))
    left = mainWindow.left() + mainWindow.width() / 2 - dialog.width() - deskWidth / 2;
  else if (RightOfDesk(mode))
    left = mainWindow.left() + (mainWindow.width() + deskWidth) / 2;
  return {left, top};
}

BidDialog::BidDialog(ScoreSheetDialog& sheet, QWidget* mainWindow, DeskFrame deskFrame)
    : QDialog(mainWindow, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::MSWindowsFixedSizeDialogHint),
      sheet_(sheet),
      mainWindow_(mainWindow),
      deskFrame_(std::move(deskFrame)) {
  setWindowTitle(tr("Моя ставка"));
  setFixedSize(ClientSize);

  auto* bevel = new QFrame(this);
  bevel->setFrameShape(QFrame::Box);
  bevel->setFrameShadow(QFrame::Sunken);
  bevel->setGeometry(2, 11, 236, 78);

  bidSlider_ = new QSlider(Qt::Horizontal, this);
  bidSlider_->setObjectName(QStringLiteral("bidSlider"));
  bidSlider_->setGeometry(7, 18, 225, 41);
  bidSlider_->setSingleStep(1);
  bidSlider_->setPageStep(1);
  bidSlider_->setTickInterval(1);
  bidSlider_->setTickPosition(QSlider::TicksBelow);
  connect(bidSlider_, &QSlider::valueChanged, this, &BidDialog::ShowBid);

  QFont bold = font();
  bold.setBold(true);
  valueReadout_ = new QLabel(this);
  valueReadout_->setObjectName(QStringLiteral("valueReadout"));
  valueReadout_->setFont(bold);
  valueReadout_->move(7, 64);
  valueReadout_->setStyleSheet(QStringLiteral("color: rgb(0, 128, 0)"));

  hint_ = new QLabel(this);
  hint_->setObjectName(QStringLiteral("hint"));
  hint_->setFont(bold);
  hint_->setGeometry(14, 30, 207, 16);
  hint_->setAlignment(Qt::AlignCenter);
  hint_->setStyleSheet(QStringLiteral("color: rgb(0, 0, 128)"));
  // The hint is written across the slider's groove: the mouse must pass through it to the slider.
  hint_->setAttribute(Qt::WA_TransparentForMouseEvents);

  ceilingReason_ = new QLabel(this);
  ceilingReason_->setObjectName(QStringLiteral("ceilingReason"));
  ceilingReason_->setGeometry(7, 50, 226, 34);
  ceilingReason_->setAlignment(Qt::AlignCenter);
  ceilingReason_->setWordWrap(true);
  ceilingReason_->setStyleSheet(QStringLiteral("color: rgb(0, 0, 128)"));
  ceilingReason_->hide();

  okButton_ = MakeButton(this, "okButton", QStringLiteral("OK"), {6, 98, 75, 25});
  okButton_->setDefault(true);
  connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);
  cancelButton_ = MakeButton(this, "cancelButton", QStringLiteral("Cancel"), {84, 98, 75, 25});
  connect(cancelButton_, &QPushButton::clicked, this, &BidDialog::reject);
  scoreSheetButton_ = MakeButton(this, "scoreSheetButton", tr("Таблица"), {162, 98, 75, 25});
  scoreSheetButton_->setAutoDefault(false);
  connect(scoreSheetButton_, &QPushButton::clicked, this, &BidDialog::ShowScoreSheet);
  connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z), this), &QShortcut::activated, this,
          &BidDialog::undoAsked);
  connect(new QShortcut(QKeySequence(Qt::Key_F9), this), &QShortcut::activated, this,
          &BidDialog::hintAsked);
  connect(this, &QDialog::finished, this, [this](int result) {
    if (auto answered = std::exchange(answered_, nullptr))
      answered({result == QDialog::Accepted, bidSlider_->value()});
  });
}

void BidDialog::Open(const QuestionRequest& request, std::function<void(QuestionAnswer)> answered) {
  Prepare(request);
  answered_ = std::move(answered);
  open();
}

void BidDialog::Withdraw() {
  answered_ = nullptr;
  QDialog::done(Rejected);
}

void BidDialog::Prepare(const QuestionRequest& request) {
  mode_ = request.Mode;
  bidSlider_->setRange(request.TrackMin, request.TrackMax);
  bidSlider_->setValue(request.TrackPos);
  bidSlider_->setVisible(request.TrackVisible);
  valueReadout_->setVisible(request.ReadoutVisible);
  okButton_->setEnabled(request.OkEnabled);
  cancelButton_->setEnabled(request.CancelEnabled);
  hint_->setText(TalkSentence(request.Hint));
  ceilingReason_->setText(CeilingReason(request.Ceiling));
  ceilingReason_->setVisible(request.Ceiling > 0);
}

void BidDialog::showEvent(QShowEvent* event) {
  PlaceAndFill();
  QDialog::showEvent(event);
  // The arrows and Page Up/Down move the bid at once; Enter still presses OK. Without the
  // slider the keys are OK's: the focus would otherwise pass to the next button, "Не стоит" or
  // "Таблица", which Space would press.
  if (bidSlider_->isVisibleTo(this))
    bidSlider_->setFocus(Qt::OtherFocusReason);
  else
    okButton_->setFocus(Qt::OtherFocusReason);
}

void BidDialog::PlaceAndFill() {
  if (mainWindow_) {
    const int deskWidth = deskFrame_ ? deskFrame_().width() : 0;
    move(QuestionPlace(mode_, mainWindow_->frameGeometry(), frameGeometry().size(), deskWidth));
  }
  if (mode_ == Question::Bid) {
    setWindowTitle(tr("Моя ставка будет..."));
    valueReadout_->setText(BidText(tr("Ставлю "), bidSlider_->value()));
    okButton_->setText(tr("Ставлю"));
    cancelButton_->setText(tr("Пас"));
    cancelButton_->show();
  } else if (mode_ == Question::Declare) {
    setWindowTitle(tr("Заявление игры."));
    valueReadout_->setText(BidText(tr("Играю "), bidSlider_->value()));
    hint_->clear();
    okButton_->setText(tr("Погнали"));
    // With no cancel on offer a disabled OK would leave no way out.
    okButton_->setEnabled(true);
    cancelButton_->hide();
  } else {
    ShowQuestion();
  }
  valueReadout_->adjustSize();
}

void BidDialog::ShowQuestion() {
  const bool marriage = mode_ == Question::Marriage;
  okButton_->setText(marriage ? tr("Нужная") : tr("Аха"));
  okButton_->setEnabled(true);
  bidSlider_->hide();
  if (IsRefusal(mode_)) {
    cancelButton_->hide();
    setWindowTitle(IsLeftRefusal(mode_) ? tr("Левый: Не хочу играть !")
                                        : tr("Правый: Не буду играть !"));
    // Who throws in is said by the title alone, which a window manager may cut: said inside too.
    valueReadout_->setText(windowTitle());
  } else {
    cancelButton_->setText(marriage ? tr("Плевать") : tr("Не стоит"));
    valueReadout_->setText(marriage ? tr("Ответь мне.") : tr("Пересдать ?"));
    cancelButton_->show();
    cancelButton_->setEnabled(true);
    setWindowTitle(tr("Вопрос такой"));
  }
  hint_->setText(Reason(mode_));
}

void BidDialog::ShowBid(int position) {
  if (mode_ == Question::Bid)
    valueReadout_->setText(BidText(tr("Ставлю "), position));
  else if (mode_ == Question::Declare)
    valueReadout_->setText(BidText(tr("Играю "), position));
  valueReadout_->adjustSize();
}

void BidDialog::ShowScoreSheet() {
  sheet_.open();
}

bool BidDialog::CanCancel() const {
  return cancelButton_->isVisibleTo(this) && cancelButton_->isEnabled();
}

void BidDialog::reject() {
  // Esc and the window manager's close act as the cancel button while it is offered; a computer
  // player's refusal, said with OK alone, they take as read.
  if (CanCancel())
    QDialog::reject();
  else if (IsRefusal(mode_))
    accept();
}

}  // namespace drevik
