#pragma once

#include <QMainWindow>
#include <QPointer>
#include <array>
#include <functional>

#include "game/game_state.h"
#include "ui/appearance.h"
#include "ui/background.h"
#include "ui/settings_file.h"

class QAction;
class QActionGroup;
class QFrame;
class QLabel;
class QMenu;
class QPushButton;

namespace drevik {

class ColourChoice;
class HotCard;

// The commands the main window hands to the deal and the dialogs. The program
// wires them once the other windows exist.
struct MainWindowCommands {
  std::function<bool()> Login;         // the club window in log-in mode; true on OK
  std::function<void()> ShowClubMenu;  // "Чемпионы"
  std::function<void()> ShowAbout;     // "О программе"
  std::function<void()> NewGame;
  std::function<void()> Deal;          // "Замесить"
  std::function<void()> Next;          // "Дальше", and a click on the table picture
  std::function<void()> TakeBack;      // "Взад"
  std::function<void(int)> CardClick;  // card number 1..24
  std::function<void()> Settings;      // "Настройки..."
  std::function<void()> ScoreSheet;    // "Показать таблицу игры"
};

// The main window: the table with the cards, the score panel, the buttons and
// message lines under it, the menus, start-up and shutdown.
class MainWindow : public QMainWindow, public Appearance {
  Q_OBJECT

 public:
  MainWindow(Game& game, ColourChoice& colours);
  ~MainWindow() override;

  void SetCommands(MainWindowCommands commands) { commands_ = std::move(commands); }
  Game& game() { return game_; }

  // Start-up on the first showing and shutdown on closing.
  void FormShow();
  void FormClose();

  // The 24 card controls while they exist.
  HotCard* Card(int num) const;
  bool HasCards() const;
  void AllCardFree();
  // Keeps the score panel and the trump picture above the cards.
  void RaisePanels();

  // Appearance: what the settings dialog changes on OK.
  QColor MessageColor() const override;
  void SetMessageColor(const QColor& color) override;
  void SetBgAll(int back) override;
  void SetHotMouseOfClickable(bool on) override;
  void SetHotAll(const QColor& color) override;

  // The background commands: F0..F7 of the main menu and their pop-up twins.
  void N4aClick(QAction* item);
  void N71Click(QAction* item);
  void N13Click();
  // Runs the command of the main menu item "F<number>", if there is one.
  void RunBackgroundItem(int number);
  void RetileBackground(int deskTop);

  // The table's layout on resize.
  void FormResize();
  void SetLayout(std::function<void()> layOutTable) { layOutTable_ = std::move(layOutTable); }

  // Settings as they stand now: the game's values and the window's look and place.
  Settings CurrentSettings() const;
  std::filesystem::path SettingsPath() const;
  // False when the last write of the settings file failed.
  bool SettingsWritten() const { return settingsWritten_; }

  // Controls, by the names the game gives them.
  QLabel* StatusBar1 = nullptr;
  QFrame* Panel1 = nullptr;
  QPushButton* Button2 = nullptr;
  QPushButton* Button4 = nullptr;
  QPushButton* Button3 = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* Label21 = nullptr;
  QFrame* Panel3 = nullptr;
  QLabel* Image4 = nullptr;
  QFrame* Bevel1 = nullptr;
  QLabel* Label4 = nullptr;
  QLabel* Label8 = nullptr;
  QLabel* Label1 = nullptr;
  QFrame* Panel2 = nullptr;
  QFrame* Bevel2 = nullptr;
  QFrame* Bevel3 = nullptr;
  QFrame* Bevel4 = nullptr;
  QLabel* Label9 = nullptr;
  QLabel* Label7 = nullptr;
  QLabel* Label11 = nullptr;
  QLabel* Label3 = nullptr;
  QLabel* Label6 = nullptr;
  QLabel* Label5 = nullptr;
  QFrame* Panel4 = nullptr;
  QLabel* Image1 = nullptr;

  // Menus.
  QMenu* File1 = nullptr;
  QAction* N10 = nullptr;
  QAction* N9 = nullptr;
  QAction* N8 = nullptr;
  QAction* N2 = nullptr;
  QAction* Exit1 = nullptr;
  QMenu* Options1 = nullptr;
  QAction* N3 = nullptr;
  QAction* N14 = nullptr;
  QMenu* N4 = nullptr;
  std::array<QAction*, BackgroundCount> F{};  // F0..F7
  QAction* N5 = nullptr;
  QMenu* PopupMenu1 = nullptr;
  std::array<QAction*, BackgroundCount> PopupF{};  // N7, N11, N21 .. N71
  QAction* N13 = nullptr;
  MenuImages ImageList1;

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildBottomPanel();
  void BuildTable();
  void BuildScorePanel();
  void BuildMenus();
  void BuildPopupMenu();
  void ApplySettings(const Settings& settings);
  bool CreateCards();
  void SetMenuImage(int index, const QPixmap& image);
  void SetTableColour(const QColor& colour);
  void PickSeatLabelColour();
  void Exit1Click();
  qreal Dpr() const;

  Game& game_;
  ColourChoice& colours_;
  MainWindowCommands commands_;
  std::function<void()> layOutTable_;
  QActionGroup* backgrounds_ = nullptr;
  std::array<QPointer<HotCard>, CardCount + 1> cards_{};
  bool settingsRead_ = false;
  bool settingsWritten_ = true;
  bool closed_ = false;
  QSize frame_{0, 0};  // the window manager's frame around the window
};

}  // namespace drevik
