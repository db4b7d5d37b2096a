// Start-up on the first showing, shutdown on closing, and the settings file.
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>

#include "cp1251.h"
#include "main_window.h"
#include "tcolor.h"

namespace drevik {
namespace {

QColor TextColour(const QLabel* label) {
  return label->palette().color(QPalette::WindowText);
}

void SetTextColour(QLabel* label, const QColor& colour) {
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, colour);
  label->setPalette(palette);
}

QString PlayerName(const TClubRecord& player) {
  const std::string_view bytes(player.Name.Chars.data(),
                               std::min<std::size_t>(player.Name.Length, player.Name.Chars.size()));
  return QString::fromStdString(FromCp1251(bytes));
}

// A window placed where no screen shows its title bar comes back on the primary screen.
QPoint VisiblePlace(QPoint place, QSize size) {
  const QPoint title = place + QPoint(size.width() / 2, 10);
  if (QGuiApplication::screenAt(title) != nullptr || QGuiApplication::primaryScreen() == nullptr) {
    return place;
  }
  const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
  return available.topLeft() + QPoint(std::max(0, (available.width() - size.width()) / 2),
                                      std::max(0, (available.height() - size.height()) / 2));
}

}  // namespace

void TForm1::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (game_.ShowCount == 0) {
    // Start-up opens modal windows: run it from the main loop, not inside show().
    QTimer::singleShot(0, this, &TForm1::FormShow);
  }
}

void TForm1::FormShow() {
  if (game_.ShowCount > 0) {
    return;
  }
  ++game_.ShowCount;
  game_.ClubMode = 0;
  if (!commands_.Login || !commands_.Login()) {
    // Nothing was read, so nothing will be written: the settings file stays as it was.
    QCoreApplication::quit();
    return;
  }
  Label7->setText(PlayerName(game_.Player));
  for (QLabel* label : {Label2, Label21, Label1, Label4, Label8}) {
    label->clear();
  }
  ApplySettings(ReadSettings(SettingsPath()));
  settingsRead_ = true;
  if (game_.DeskTop != 0) {
    RunBackgroundItem(game_.DeskTop);
  } else {
    F[0]->setChecked(true);
    PopupF[0]->setChecked(true);
  }
  if (!CreateCards()) {
    QMessageBox::critical(this, QStringLiteral("Drevik"), QStringLiteral("Не хватает ресурсов"));
    AllCardFree();
    return;
  }
  const MenuImages images = MakeMenuImages(Panel3->palette().color(QPalette::Window), Dpr());
  for (int i = 0; i < MenuImageCount; ++i) {
    SetMenuImage(i, images[static_cast<std::size_t>(i)]);
  }
  game_.Quitting = false;
  SetBgAll(game_.BGround);
  if (commands_.NewGame) {
    commands_.NewGame();
  }
}

void TForm1::ApplySettings(const Settings& s) {
  SetTableColour(ColorFromT(s.DeskColor));
  game_.HotColor = s.HotColor;
  game_.BGround = s.BGround;
  game_.HotCards = s.HotCards;
  SetTextColour(Label2, ColorFromT(s.MyWords));
  for (QLabel* label : {Label4, Label8, Label1}) {
    SetTextColour(label, ColorFromT(s.DFColor));
  }
  game_.DeskTop = s.DeskTop;
  game_.ASpeed = s.ASpeed;
  game_.Rules = s.Rules;
  const QSize size(s.Width, s.Height);
  resize(size);
  move(VisiblePlace(QPoint(s.Left, s.Top), this->size()));
  if (s.State == WindowState::Maximized) {
    setWindowState(windowState() | Qt::WindowMaximized);
  }
}

Settings TForm1::CurrentSettings() const {
  Settings s;
  s.DeskColor = TFromColor(Panel3->palette().color(QPalette::Window));
  s.HotColor = game_.HotColor;
  s.BGround = game_.BGround;
  s.HotCards = game_.HotCards;
  s.MyWords = TFromColor(TextColour(Label2));
  s.DFColor = TFromColor(TextColour(Label4));
  s.DeskTop = game_.DeskTop;
  s.ASpeed = game_.ASpeed;
  s.Rules = game_.Rules;
  s.Left = pos().x();
  s.Top = pos().y();
  s.Width = width();
  s.Height = height();
  s.State = isMinimized()   ? WindowState::Minimized
            : isMaximized() ? WindowState::Maximized
                            : WindowState::Normal;
  return s;
}

std::filesystem::path TForm1::SettingsPath() const {
  return std::filesystem::path(SettingsFileName);  // in the current directory
}

void TForm1::closeEvent(QCloseEvent* event) {
  FormClose();
  event->accept();
}

void TForm1::FormClose() {
  if (closed_) {
    return;
  }
  closed_ = true;
  // A deal may be waiting below this handler: the flags make every level of it
  // return without touching a card once the cards are gone.
  game_.UserDone = true;
  game_.Quitting = true;
  game_.GameOver = true;
  AllCardFree();
  if (settingsRead_) {
    // A file that cannot be written must not keep the program open.
    settingsWritten_ = WriteSettings(SettingsPath(), CurrentSettings());
  }
  QCoreApplication::quit();
}

}  // namespace drevik
