// Start-up on the first showing, shutdown on closing, and the settings file.
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <filesystem>
#include <system_error>

#include "common/cp1251.h"
#include "common/dialog_look.h"
#include "files/data_folder.h"
#include "ui/label_colour.h"
#include "ui/main_window.h"
#include "ui/stored_colour.h"
#include "ui/window_bounds.h"

namespace drevik {
namespace {

QString PlayerName(const MemberRecord& player) {
  const std::string_view bytes(player.Name.Chars.data(),
                               std::min<std::size_t>(player.Name.Length, player.Name.Chars.size()));
  return QString::fromStdString(FromCp1251(bytes));
}

// A stored colour with the top bit set names a colour of the desktop's scheme by
// its index in the low byte; it is shown in this desktop's matching colour.
// Unknown indexes are black.
constexpr std::uint32_t SystemColourBit = 0x80000000u;

QColor SettingsColour(std::uint32_t value) {
  if ((value & SystemColourBit) == 0) {
    return ColourFromStored(value);
  }
  using P = QPalette;
  struct Scheme {
    P::ColorGroup group;
    P::ColorRole role;
  };
  static constexpr Scheme Schemes[] = {
      {P::Active, P::Midlight},         // 0 scroll bar
      {P::Active, P::Dark},             // 1 desktop
      {P::Active, P::Highlight},        // 2 active caption
      {P::Inactive, P::Mid},            // 3 inactive caption
      {P::Active, P::Window},           // 4 menu
      {P::Active, P::Base},             // 5 window
      {P::Active, P::Shadow},           // 6 window frame
      {P::Active, P::WindowText},       // 7 menu text
      {P::Active, P::Text},             // 8 window text
      {P::Active, P::HighlightedText},  // 9 caption text
      {P::Active, P::Window},           // 10 active border
      {P::Inactive, P::Window},         // 11 inactive border
      {P::Active, P::Mid},              // 12 application workspace
      {P::Active, P::Highlight},        // 13 highlight
      {P::Active, P::HighlightedText},  // 14 highlighted text
      {P::Active, P::Button},           // 15 button face
      {P::Active, P::Dark},             // 16 button shadow
      {P::Disabled, P::Text},           // 17 grey text
      {P::Active, P::ButtonText},       // 18 button text
      {P::Disabled, P::WindowText},     // 19 inactive caption text
      {P::Active, P::Light},            // 20 button highlight
      {P::Active, P::Shadow},           // 21 3-D dark shadow
      {P::Active, P::Midlight},         // 22 3-D light
      {P::Active, P::ToolTipText},      // 23 tooltip text
      {P::Active, P::ToolTipBase},      // 24 tooltip background
      {P::Active, P::Window},           // 25 unused
      {P::Active, P::Link},             // 26 hot light
      {P::Active, P::Highlight},        // 27 active caption gradient
      {P::Inactive, P::Highlight},      // 28 inactive caption gradient
      {P::Active, P::Highlight},        // 29 menu highlight
      {P::Active, P::Window},           // 30 menu bar
  };
  const std::size_t index = value & 0xFFu;
  if (index >= std::size(Schemes)) {
    return Qt::black;
  }
  return QApplication::palette().color(Schemes[index].group, Schemes[index].role);
}

// The screens' available areas, the primary first.
QList<QRect> ScreenAreas() {
  QList<QRect> areas;
  if (const QScreen* primary = QGuiApplication::primaryScreen()) {
    areas.push_back(primary->availableGeometry());
  }
  for (const QScreen* screen : QGuiApplication::screens()) {
    if (screen != QGuiApplication::primaryScreen()) {
      areas.push_back(screen->availableGeometry());
    }
  }
  return areas;
}

}  // namespace

void MainWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (!started_) {
    // Start-up opens modal windows: run it from the main loop, not inside show().
    QTimer::singleShot(0, this, &MainWindow::StartUp);
  }
}

void MainWindow::StartUp() {
  if (started_) {
    return;
  }
  started_ = true;
  if (!commands_.Login) {
    QCoreApplication::quit();
    return;
  }
  commands_.Login([this](bool loggedIn) {
    if (loggedIn) {
      LoggedIn();
    } else {
      // Nothing was read, so nothing will be written: the settings file stays as it was.
      QCoreApplication::quit();
    }
  });
}

void MainWindow::LoggedIn() {
  if (closed_) {
    return;
  }
  playerName_->setText(PlayerName(game_.Player));
  for (QLabel* label : {message_, message2_, humanTalk_, leftTalk_, rightTalk_}) {
    label->clear();
  }
  ApplySettings(ReadSettings(SettingsPath()));
  settingsRead_ = true;
  if (const std::optional<std::string> trouble = SettingsFileTrouble(SettingsPath())) {
    // Said once, without stopping the start.
    OpenMessage(this, QMessageBox::Warning, QStringLiteral("Drevik"),
                QString::fromStdString(*trouble));
  }
  if (view_.TableBackground != 0) {
    RunBackgroundItem(view_.TableBackground);
  } else {
    backgroundActions_[0]->setChecked(true);
    tableMenuBackgrounds_[0]->setChecked(true);
  }
  if (!CreateCards()) {
    OpenMessage(this, QMessageBox::Critical, QStringLiteral("Drevik"), tr("Не хватает ресурсов"));
    FreeCards();
    return;
  }
  const MenuImages images = MakeMenuImages(tablePanel_->palette().color(QPalette::Window), Dpr());
  for (int i = 0; i < MenuImageCount; ++i) {
    SetMenuImage(i, images[static_cast<std::size_t>(i)]);
  }
  SetCardBacks(view_.CardBack);
  if (commands_.StartGame) {
    commands_.StartGame();
  }
}

void MainWindow::NameSeats(int chair) {
  QString names[SeatCount] = {PlayerName(game_.Player), tr("Левый"), tr("Правый")};
  for (int seat = 0; seat < SeatCount; ++seat) {
    if (!seatNames_[seat].isEmpty())
      names[seat] = seatNames_[seat];
  }
  playerName_->setText(names[chair]);
  leftName_->setText(names[NextSeat(chair)]);
  rightName_->setText(names[NextSeat(NextSeat(chair))]);
}

void MainWindow::ShowAsStored() {
  // Placed before it is created, the window is placed by its frame's corner, which is what was
  // stored: the platform settles at creation whether a place is the frame's or the inside's.
  Settings stored = ReadSettings(SettingsPath());
  std::error_code error;
  // The very first start: nothing where the settings are kept, not even a broken link.
  if (std::filesystem::symlink_status(SettingsPath(), error).type() ==
      std::filesystem::file_type::not_found) {
    if (const QList<QRect> areas = ScreenAreas(); !areas.isEmpty())
      stored = CentredOn(stored, frame_, areas.front());
    view_.FirstLook = true;
  }
  ApplyLook(stored);
  // Created, the window knows its frame wherever the platform can tell it before showing.
  create();
  FitFrame();
  show();
}

void MainWindow::ApplyLook(const Settings& s) {
  SetTableColour(SettingsColour(s.TableColour));
  SetTextColour(message_, SettingsColour(s.MessageColour));
  for (QLabel* label : {leftTalk_, rightTalk_, humanTalk_}) {
    SetTextColour(label, SettingsColour(s.TalkColour));
  }
  const QRect bounds = WindowBounds(s, minimumSize(), frame_, ScreenAreas());
  resize(bounds.size());
  move(bounds.topLeft());
  if (s.State == WindowState::Maximized)
    setWindowState(windowState() | Qt::WindowMaximized);
}

void MainWindow::ApplySettings(const Settings& s) {
  view_.HighlightColour = StoredFromColour(SettingsColour(s.HighlightColour));
  view_.CardBack = s.CardBack;
  view_.HighlightPlayable = s.HighlightPlayable;
  view_.TableBackground = s.TableBackground;
  view_.AnimationStep = s.AnimationStep;
  view_.CardPauseMs = s.CardPauseMs;
  view_.TakeTrickItself = s.TakeTrickItself;
  game_.Rules = s.Rules;
  chosenRules_ = s.Rules;
  game_.Players.Chosen = OpponentsOf(s.Opponents);
  languageMenu_->SetChosen(s.Language);
}

void MainWindow::FitFrame() {
  const QSize frame = (frameGeometry().size() - size()).expandedTo(QSize(0, 0));
  // A maximised window's frame is not the one it has in its normal state, and a new least size
  // while maximised makes a window manager forget the bounds it gives back on a restore.
  if (isMaximized() || isFullScreen()) {
    maximisedOnce_ = true;
    return;
  }
  if (frame == frame_) {
    return;
  }
  frame_ = frame;
  setMinimumSize(LeastSize - frame);
  // Placed before the frame was known, the window may reach past the screen by its frame. Once
  // maximised, its place is the window manager's, which may still be on the way when the frame
  // comes (as the restored size, after the maximised).
  if (maximisedOnce_) {
    return;
  }
  Settings shown;
  shown.Left = pos().x();
  shown.Top = pos().y();
  shown.Width = width();
  shown.Height = height();
  const QRect bounds = WindowBounds(shown, minimumSize(), frame, ScreenAreas());
  if (bounds != QRect(pos(), size())) {
    resize(bounds.size());
    move(bounds.topLeft());
  }
}

Settings MainWindow::CurrentSettings() const {
  Settings s;
  s.TableColour = StoredFromColour(tablePanel_->palette().color(QPalette::Window));
  s.HighlightColour = view_.HighlightColour;
  s.CardBack = view_.CardBack;
  s.HighlightPlayable = view_.HighlightPlayable;
  s.MessageColour = StoredFromColour(TextColour(message_));
  s.TalkColour = StoredFromColour(TextColour(leftTalk_));
  s.TableBackground = view_.TableBackground;
  s.AnimationStep = view_.AnimationStep;
  s.CardPauseMs = view_.CardPauseMs;
  s.TakeTrickItself = view_.TakeTrickItself;
  s.Rules = chosenRules_;
  s.Opponents = game_.Players.Chosen[LeftSeat];
  s.Language = languageMenu_->Chosen();
  s.Left = pos().x();
  s.Top = pos().y();
  s.Width = width();
  s.Height = height();
  s.State = isMinimized()   ? WindowState::Minimized
            : isMaximized() ? WindowState::Maximized
                            : WindowState::Normal;
  return s;
}

std::filesystem::path MainWindow::SettingsPath() const {
  return DataFile(SettingsFileName);
}

void MainWindow::closeEvent(QCloseEvent* event) {
  ShutDown();
  event->accept();
}

void MainWindow::ShutDown() {
  if (closed_) {
    return;
  }
  closed_ = true;
  FreeCards();
  if (settingsRead_) {
    // A file that cannot be written must not keep the program open.
    settingsWritten_ = WriteSettings(SettingsPath(), CurrentSettings());
  }
  QCoreApplication::quit();
}

}  // namespace drevik
