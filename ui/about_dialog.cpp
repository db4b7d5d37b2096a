#include "ui/about_dialog.h"

#include <QDesktopServices>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <algorithm>

#include "common/dialog_look.h"
#include "resources/bitmaps.h"
#include "ui/click_label.h"

namespace drevik {

namespace {

constexpr QSize ClientSize{298, 155};
constexpr QSize CardSize{59, 80};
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
  setWindowTitle(QStringLiteral("О программе"));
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

  ProgramIcon = new QLabel(panel);
  ProgramIcon->setGeometry(QRect(QPoint(10, 10), CardSize));
  ProgramIcon->setScaledContents(true);

  const QLabel* product = Text(QStringLiteral("Игрушка \"Drevik\"."), panel, {82, 9});
  Text(QStringLiteral("V.1.2"), panel, Beside(product, {186, 9}));
  const QLabel* rights = Text(QStringLiteral(DREVIK_ABOUT_COPYRIGHT), panel, {82, 24});
  Text(QStringLiteral(DREVIK_ABOUT_YEAR " г."), panel, Beside(rights, {218, 23}));
  Text(QStringLiteral("Автор: " DREVIK_ABOUT_AUTHOR), panel, {82, 39});
  Label2 = Link(QStringLiteral("Home Page"), HomeUrl().toString(), panel, {82, 54});
  Label1 = Link(QStringLiteral("Почта"), QStringLiteral(DREVIK_ABOUT_EMAIL), panel, {82, 75});
  // Nothing is reported when the desktop cannot open a link.
  connect(Label1, &ClickLabel::clicked, this, [] { QDesktopServices::openUrl(MailUrl()); });
  connect(Label2, &ClickLabel::clicked, this, [] { QDesktopServices::openUrl(HomeUrl()); });

  OKButton = new QPushButton(QStringLiteral("OK"), this);
  OKButton->setGeometry(111, 124, 75, 25);
  OKButton->setDefault(true);
  connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);

  Timer1 = new QTimer(this);
  connect(Timer1, &QTimer::timeout, this, &AboutDialog::Timer1Timer);
}

void AboutDialog::showEvent(QShowEvent* event) {
  CentreOnScreen(*this);
  FormActivate();
  QDialog::showEvent(event);
}

void AboutDialog::hideEvent(QHideEvent* event) {
  // However the box closes, no tick may reach it hidden.
  Timer1->stop();
  QDialog::hideEvent(event);
}

void AboutDialog::FormActivate() {
  ShowPicture(QStringLiteral("AD"));
  counter_ = 1;
  Timer1->start(TickMs);
}

void AboutDialog::Timer1Timer() {
  counter_ = counter_ % CycleLength + 1;
  ShowPicture(PictureOf(counter_));
}

void AboutDialog::ShowPicture(const QString& name) {
  picture_ = name;
  ProgramIcon->setPixmap(LoadBitmap(name, devicePixelRatioF()));
}

}  // namespace drevik
