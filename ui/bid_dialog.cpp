#include "ui/bid_dialog.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QSlider>

#include "ui/score_sheet_dialog.h"

namespace drevik {

namespace {

constexpr int BidBase = 100, BidStep = 5;
// The dialog's bottom edge stands this far above the main window's.
constexpr int AboveBottom = 160;
constexpr int CentreShift = 5;
constexpr QSize ClientSize{240, 135};

enum Mode : int {
  ModeBid = 0,
  ModeDeclare = 1,
  ModeUnder14 = 4,
  ModeTwoNines = 5,
  ModeFourNines = 6,
  ModeLeftUnder14 = 7,
  ModeRightUnder14 = 8,
  ModeLeftTwoNines = 9,
  ModeRightTwoNines = 10,
  ModeLeftFourNines = 11,
  ModeRightFourNines = 12,
  ModeMarriage = 13,
  ModePrikupUnder5 = 14,
  ModeLeftPrikupUnder5 = 15,
  ModeRightPrikupUnder5 = 16
};

bool LeftOfDesk(int mode) {
  return mode == ModeLeftTwoNines || mode == ModeLeftPrikupUnder5;
}
bool RightOfDesk(int mode) {
  return mode == ModeTwoNines || mode == ModeRightTwoNines || mode == ModePrikupUnder5 ||
         mode == ModeRightPrikupUnder5;
}
bool IsRefusal(int mode) {
  return (mode >= ModeLeftUnder14 && mode <= ModeRightFourNines) || mode == ModeLeftPrikupUnder5 ||
         mode == ModeRightPrikupUnder5;
}
bool IsLeftRefusal(int mode) {
  return mode == ModeLeftUnder14 || mode == ModeLeftTwoNines || mode == ModeLeftFourNines ||
         mode == ModeLeftPrikupUnder5;
}

QString Reason(int mode) {
  switch (mode) {
    case ModeUnder14:
      return QStringLiteral("У тебя меньше 14 очков");
    case ModeTwoNines:
    case ModeLeftTwoNines:
    case ModeRightTwoNines:
      return QStringLiteral("В прикупе 2 девятки");
    case ModeFourNines:
      return QStringLiteral("У тебя 4 девятки");
    case ModeLeftUnder14:
    case ModeRightUnder14:
      return QStringLiteral("У меня меньше 14 очков");
    case ModeLeftFourNines:
    case ModeRightFourNines:
      return QStringLiteral("У меня 4 девятки");
    case ModeMarriage:
      return QStringLiteral("Хваль не нужная, да ?");
    case ModePrikupUnder5:
    case ModeLeftPrikupUnder5:
    case ModeRightPrikupUnder5:
      return QStringLiteral("Прикуп меньше 5 очков");
    default:
      return {};
  }
}

QString BidText(const QString& prefix, int position) {
  return prefix + QString::number(BidBase + BidStep * position);
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& text, const QRect& rect) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(name);
  button->setGeometry(rect);
  return button;
}

}  // namespace

QPoint QuestionPlace(int mode, const QRect& mainWindow, const QSize& dialog, int deskWidth) {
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
  setWindowTitle(QStringLiteral("Моя ставка"));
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

  okButton_ = MakeButton(this, "okButton", QStringLiteral("OK"), {6, 98, 75, 25});
  okButton_->setDefault(true);
  connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);
  cancelButton_ = MakeButton(this, "cancelButton", QStringLiteral("Cancel"), {84, 98, 75, 25});
  connect(cancelButton_, &QPushButton::clicked, this, &BidDialog::reject);
  scoreSheetButton_ =
      MakeButton(this, "scoreSheetButton", QStringLiteral("Таблица"), {162, 98, 75, 25});
  scoreSheetButton_->setAutoDefault(false);
  connect(scoreSheetButton_, &QPushButton::clicked, this, &BidDialog::ShowScoreSheet);
}

QuestionAnswer BidDialog::Ask(const QuestionRequest& request) {
  Prepare(request);
  const bool ok = exec() == QDialog::Accepted;
  return {ok, bidSlider_->value()};
}

void BidDialog::Prepare(const QuestionRequest& request) {
  mode_ = request.Mode;
  bidSlider_->setRange(request.TrackMin, request.TrackMax);
  bidSlider_->setValue(request.TrackPos);
  bidSlider_->setVisible(request.TrackVisible);
  valueReadout_->setVisible(request.ReadoutVisible);
  okButton_->setEnabled(request.OkEnabled);
  cancelButton_->setEnabled(request.CancelEnabled);
  hint_->setText(QString::fromStdString(request.Hint));
}

void BidDialog::showEvent(QShowEvent* event) {
  PlaceAndFill();
  QDialog::showEvent(event);
}

void BidDialog::PlaceAndFill() {
  if (mainWindow_) {
    const int deskWidth = deskFrame_ ? deskFrame_().width() : 0;
    move(QuestionPlace(mode_, mainWindow_->frameGeometry(), frameGeometry().size(), deskWidth));
  }
  if (mode_ == ModeBid) {
    setWindowTitle(QStringLiteral("Моя ставка будет..."));
    valueReadout_->setText(BidText(QStringLiteral("Ставлю "), bidSlider_->value()));
    okButton_->setText(QStringLiteral("Ставлю"));
    cancelButton_->setText(QStringLiteral("Пас"));
    cancelButton_->show();
  } else if (mode_ == ModeDeclare) {
    setWindowTitle(QStringLiteral("Заявление игры."));
    valueReadout_->setText(BidText(QStringLiteral("Играю "), bidSlider_->value()));
    hint_->clear();
    okButton_->setText(QStringLiteral("Погнали"));
    // With no cancel on offer a disabled OK would leave no way out.
    okButton_->setEnabled(true);
    cancelButton_->hide();
  } else {
    ShowQuestion();
  }
  valueReadout_->adjustSize();
}

void BidDialog::ShowQuestion() {
  const bool marriage = mode_ == ModeMarriage;
  okButton_->setText(marriage ? QStringLiteral("Нужная") : QStringLiteral("Аха"));
  okButton_->setEnabled(true);
  bidSlider_->hide();
  if (IsRefusal(mode_)) {
    cancelButton_->hide();
    valueReadout_->clear();
    setWindowTitle(IsLeftRefusal(mode_) ? QStringLiteral("Левый: Не хочу играть !")
                                        : QStringLiteral("Правый: Не буду играть !"));
  } else {
    cancelButton_->setText(marriage ? QStringLiteral("Плевать") : QStringLiteral("Не стоит"));
    valueReadout_->setText(marriage ? QStringLiteral("Ответь мне.")
                                    : QStringLiteral("Пересдать ?"));
    cancelButton_->show();
    cancelButton_->setEnabled(true);
    setWindowTitle(QStringLiteral("Вопрос такой"));
  }
  hint_->setText(Reason(mode_));
}

void BidDialog::ShowBid(int position) {
  if (mode_ == ModeBid)
    valueReadout_->setText(BidText(QStringLiteral("Ставлю "), position));
  else if (mode_ == ModeDeclare)
    valueReadout_->setText(BidText(QStringLiteral("Играю "), position));
  valueReadout_->adjustSize();
}

void BidDialog::ShowScoreSheet() {
  sheet_.exec();
}

bool BidDialog::CanCancel() const {
  return cancelButton_->isVisibleTo(this) && cancelButton_->isEnabled();
}

void BidDialog::reject() {
  // Esc and the window manager's close act as the cancel button, and only while it is offered.
  if (CanCancel())
    QDialog::reject();
}

}  // namespace drevik
