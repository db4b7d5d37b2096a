#include "ui/about_dialog.h"

#include <QDesktopServices>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <algorithm>

#include "common/dialog_look.h"
#include "game/table/card_size.h"
#include "resources/bitmaps.h"
#include "ui/click_label.h"

namespace drevik {

namespace {

constexpr QSize ClientSize{298, 155};
constexpr QSize CardSize{CardWidth, CardHeight};
constexpr int CycleLength = 8;
constexpr int LinkPixels = 16, LabelGap = 6;
const QColor Navy(0, 0, 128), Aqua(0, 255, 255), Yellow(255, 255, 0);

// Odd steps of the cycle show the aces, even ones the back.
QString PictureOf(int counter) {
  switch (counter) {
    case 1:
      return QStringLiteral("AS");
    case 3:
      return QStringLiteral("AC");
    case 5:
      return QStringLiteral("AD");
    case 7:
      return QStringLiteral("AH");
    default:
      return QStringLiteral("BK4");
  }
}

QLabel* Text(const QString& text, QWidget* parent, QPoint at) {
  auto* label = new QLabel(text, parent);
  QPalette aqua = label->palette();
  aqua.setColor(QPalette::WindowText, Aqua);
  label->setPalette(aqua);
  label->move(at);
  label->adjustSize();
  return label;
}

// The place, moved right when a wide neighbour on the left would run into it.
QPoint Beside(const QLabel* left, QPoint at) {
  return {std::max(at.x(), left->geometry().right() + LabelGap), at.y()};
}

ClickLabel* Link(const QString& text, const QString& hint, QWidget* parent, QPoint at) {
  auto* label = new ClickLabel(text, parent);
  QFont font(QStringLiteral("Times New Roman"));
  font.setPixelSize(LinkPixels);
  font.setUnderline(true);
  label->setFont(font);
  QPalette yellow = label->palette();
  yellow.setColor(QPalette::WindowText, Yellow);
  label->setPalette(yellow);
  label->setCursor(Qt::PointingHandCursor);
  label->setToolTip(hint);
  label->move(at);
  return label;
}

}  // namespace

QUrl AboutDialog::MailUrl() {
  return QUrl(QStringLiteral("mailto:") + QStringLiteral(DREVIK_ABOUT_EMAIL));
}

QUrl AboutDialog::HomeUrl() {
  return QUrl(QStringLiteral(DREVIK_ABOUT_HOMEPAGE));
}

AboutDialog::AboutDialog(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
  setWindowTitle(tr("О программе"));
  setFixedSize(ClientSize);
  UseDialogFont(*this);
  setAutoFillBackground(true);
  QPalette navy = palette();
  navy.setColor(QPalette::Window, Navy);
  setPalette(navy);

  auto* panel = new QFrame(this);
  panel->setGeometry(8, 8, 281, 105);
  panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  panel->setLineWidth(2);

  card_ = new QLabel(panel);
  card_->setObjectName(QStringLiteral("card"));
  card_->setGeometry(QRect(QPoint(10, 10), CardSize));
  card_->setScaledContents(true);

  const QLabel* product = Text(tr("Игрушка \"Drevik\"."), panel, {82, 9});
  // The build's version, the one the package and drevik --version give.
  Text(QStringLiteral("V." DREVIK_VERSION), panel, Beside(product, {186, 9}));
  const QLabel* rights = Text(QStringLiteral(DREVIK_ABOUT_COPYRIGHT), panel, {82, 24});
  Text(tr("%1 г.").arg(QStringLiteral(DREVIK_ABOUT_YEAR)), panel, Beside(rights, {218, 23}));
  Text(tr("Автор: %1").arg(QStringLiteral(DREVIK_ABOUT_AUTHOR)), panel, {82, 39});
  homeLink_ = Link(QStringLiteral("Home Page"), HomeUrl().toString(), panel, {82, 54});
  mailLink_ = Link(tr("Почта"), QStringLiteral(DREVIK_ABOUT_EMAIL), panel, {82, 75});
  homeLink_->setObjectName(QStringLiteral("homeLink"));
  mailLink_->setObjectName(QStringLiteral("mailLink"));
  // Nothing is reported when the desktop cannot open a link.
  connect(mailLink_, &ClickLabel::clicked, this, [] { QDesktopServices::openUrl(MailUrl()); });
  connect(homeLink_, &ClickLabel::clicked, this, [] { QDesktopServices::openUrl(HomeUrl()); });

  okButton_ = new QPushButton(QStringLiteral("OK"), this);
  okButton_->setObjectName(QStringLiteral("okButton"));
  okButton_->setGeometry(111, 124, 75, 25);
  okButton_->setDefault(true);
  connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);

  cardTimer_ = new QTimer(this);
  cardTimer_->setObjectName(QStringLiteral("cardTimer"));
  connect(cardTimer_, &QTimer::timeout, this, &AboutDialog::ShowNextPicture);
}

void AboutDialog::showEvent(QShowEvent* event) {
  CentreOnMainWindow(*this);
  StartCardCycle();
  QDialog::showEvent(event);
}

void AboutDialog::hideEvent(QHideEvent* event) {
  // However the box closes, no tick may reach it hidden.
  cardTimer_->stop();
  QDialog::hideEvent(event);
}

void AboutDialog::StartCardCycle() {
  ShowPicture(QStringLiteral("AD"));
  counter_ = 1;
  cardTimer_->start(TickMs);
}

void AboutDialog::ShowNextPicture() {
  counter_ = counter_ % CycleLength + 1;
  ShowPicture(PictureOf(counter_));
}

void AboutDialog::ShowPicture(const QString& name) {
  picture_ = name;
  card_->setPixmap(LoadBitmap(name, devicePixelRatioF()));
}

}  // namespace drevik
