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

QPushButton* MakeButton(QWidget* parent, const QString& text, const QRect& rect) {
  auto* button = new QPushButton(text, parent);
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

  TrackBar1 = new QSlider(Qt::Horizontal, this);
  TrackBar1->setGeometry(7, 18, 225, 41);
  TrackBar1->setSingleStep(1);
  TrackBar1->setPageStep(1);
  TrackBar1->setTickInterval(1);
  TrackBar1->setTickPosition(QSlider::TicksBelow);
  connect(TrackBar1, &QSlider::valueChanged, this, &BidDialog::TrackBar1Change);

  QFont bold = font();
  bold.setBold(true);
  Label1 = new QLabel(this);
  Label1->setFont(bold);
  Label1->move(7, 64);
  Label1->setStyleSheet(QStringLiteral("color: rgb(0, 128, 0)"));

  Label2 = new QLabel(this);
  Label2->setFont(bold);
  Label2->setGeometry(14, 30, 207, 16);
  Label2->setAlignment(Qt::AlignCenter);
  Label2->setStyleSheet(QStringLiteral("color: rgb(0, 0, 128)"));

  OKBtn = MakeButton(this, QStringLiteral("OK"), {6, 98, 75, 25});
  OKBtn->setDefault(true);
  connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
  CancelBtn = MakeButton(this, QStringLiteral("Cancel"), {84, 98, 75, 25});
  connect(CancelBtn, &QPushButton::clicked, this, &BidDialog::reject);
  Button1 = MakeButton(this, QStringLiteral("Таблица"), {162, 98, 75, 25});
  Button1->setAutoDefault(false);
  connect(Button1, &QPushButton::clicked, this, &BidDialog::Button1Click);
}

QuestionAnswer BidDialog::Ask(const QuestionRequest& request) {
  Prepare(request);
  const bool ok = exec() == QDialog::Accepted;
  return {ok, TrackBar1->value()};
}

void BidDialog::Prepare(const QuestionRequest& request) {
  mode_ = request.Mode;
  TrackBar1->setRange(request.TrackMin, request.TrackMax);
  TrackBar1->setValue(request.TrackPos);
  TrackBar1->setVisible(request.TrackVisible);
  Label1->setVisible(request.ReadoutVisible);
  OKBtn->setEnabled(request.OkEnabled);
  CancelBtn->setEnabled(request.CancelEnabled);
  Label2->setText(QString::fromStdString(request.Hint));
}

void BidDialog::showEvent(QShowEvent* event) {
  FormShow();
  QDialog::showEvent(event);
}

void BidDialog::FormShow() {
  if (mainWindow_) {
    const int deskWidth = deskFrame_ ? deskFrame_().width() : 0;
    move(QuestionPlace(mode_, mainWindow_->frameGeometry(), frameGeometry().size(), deskWidth));
  }
  if (mode_ == ModeBid) {
    setWindowTitle(QStringLiteral("Моя ставка будет..."));
    Label1->setText(BidText(QStringLiteral("Ставлю "), TrackBar1->value()));
    OKBtn->setText(QStringLiteral("Ставлю"));
    CancelBtn->setText(QStringLiteral("Пас"));
    CancelBtn->show();
  } else if (mode_ == ModeDeclare) {
    setWindowTitle(QStringLiteral("Заявление игры."));
    Label1->setText(BidText(QStringLiteral("Играю "), TrackBar1->value()));
    Label2->clear();
    OKBtn->setText(QStringLiteral("Погнали"));
    // With no cancel on offer a disabled OK would leave no way out.
    OKBtn->setEnabled(true);
    CancelBtn->hide();
  } else {
    ShowQuestion();
  }
  Label1->adjustSize();
}

void BidDialog::ShowQuestion() {
  const bool marriage = mode_ == ModeMarriage;
  OKBtn->setText(marriage ? QStringLiteral("Нужная") : QStringLiteral("Аха"));
  OKBtn->setEnabled(true);
  TrackBar1->hide();
  if (IsRefusal(mode_)) {
    CancelBtn->hide();
    Label1->clear();
    setWindowTitle(IsLeftRefusal(mode_) ? QStringLiteral("Левый: Не хочу играть !")
                                        : QStringLiteral("Правый: Не буду играть !"));
  } else {
    CancelBtn->setText(marriage ? QStringLiteral("Плевать") : QStringLiteral("Не стоит"));
    Label1->setText(marriage ? QStringLiteral("Ответь мне.") : QStringLiteral("Пересдать ?"));
    CancelBtn->show();
    CancelBtn->setEnabled(true);
    setWindowTitle(QStringLiteral("Вопрос такой"));
  }
  Label2->setText(Reason(mode_));
}

void BidDialog::TrackBar1Change(int position) {
  if (mode_ == ModeBid)
    Label1->setText(BidText(QStringLiteral("Ставлю "), position));
  else if (mode_ == ModeDeclare)
    Label1->setText(BidText(QStringLiteral("Играю "), position));
  Label1->adjustSize();
}

void BidDialog::Button1Click() {
  sheet_.exec();
}

bool BidDialog::CanCancel() const {
  return CancelBtn->isVisibleTo(this) && CancelBtn->isEnabled();
}

void BidDialog::reject() {
  // Esc and the window manager's close act as the cancel button, and only while it is offered.
  if (CanCancel())
    QDialog::reject();
}

}  // namespace drevik
