#pragma once

#include <QMainWindow>
#include <QPointer>
#include <array>
#include <functional>
#include <utility>
#include <vector>

#include "game/model/game_state.h"
#include "game/table/event.h"
#include "game/table/table_view.h"
#include "ui/appearance.h"
#include "ui/background.h"
#include "ui/language_menu.h"
#include "ui/settings_file.h"
#include "ui/table_scale.h"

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
  // The club window in log-in mode; it tells its done whether a member logged in.
  std::function<void(std::function<void(bool)>)> Login;
  std::function<void()> ShowClubMenu;  // "Чемпионы"
  std::function<void()> ShowAbout;     // "О программе"
  std::function<void()> NewGame;
  std::function<void()> StartGame;     // after log-in: the member's saved game, or a new one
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
  MainWindow(GameState& game, TableView& view, ColourChoice& colours);
  ~MainWindow() override;

  void SetCommands(MainWindowCommands commands) { commands_ = std::move(commands); }
  GameState& game() { return game_; }

  // Shows the window for the first time at its stored place and size and in its
  // stored colours, read before it appears, so that it does not change at log-in.
  void ShowAsStored();
  // Start-up on the first showing and shutdown on closing.
  void StartUp();
  void ShutDown();
  // The rest of the start-up once a member has logged in.
  void LoggedIn();
  // The names over the scores as the seat at the screen sees the table: its own in the
  // middle, the seat on its left on the left.
  void NameSeats(int chair);
  // The seats' names at a table with friends, by seat; an empty name: the seat's usual one.
  void SetSeatNames(const std::array<QString, SeatCount>& names) { seatNames_ = names; }
  bool IsShutDown() const { return closed_; }

  // The 24 card controls while they exist.
  HotCard* CardWidget(int num) const;
  bool HasCards() const;
  void FreeCards();
  // Keeps the score panel and the trump picture above the cards.
  void RaisePanels();

  // Appearance: what the settings dialog changes on OK.
  QColor MessageColor() const override;
  void SetMessageColor(const QColor& color) override;
  void SetCardBacks(int back) override;
  void SetHotMouseOfClickable(bool on) override;
  void SetHotColour(const QColor& color) override;

  // The background commands of the main menu ("Цвет ...", "Фон 1" .. "Фон 7") and
  // their twins in the table's menu; "Цвет шрифта" picks the colour of the talk.
  void OnBackgroundChosen(QAction* item);
  void OnTableMenuBackgroundChosen(QAction* item);
  void PickTalkColour();
  // Runs the main menu's background command `number` (0 colour, 1..7 pictures), if there is one.
  void RunBackgroundItem(int number);
  void RetileBackground(int deskTop);

  // The table's layout on resize, at the scale of the table's new size.
  void OnTableResized();
  const TableScale& Scale() const { return scale_; }
  // Sizes a seat's talk label to its text, one line high even when empty.
  static void FitToText(QLabel* label);
  void SetLayout(std::function<void()> layOutTable) { layOutTable_ = std::move(layOutTable); }

  // Settings as they stand now: the game's values and the window's look and place.
  Settings CurrentSettings() const;
  // The rules a new game is played by, as the settings keep them: a game taken up again
  // plays by its own and leaves these alone.
  RuleSwitches ChosenRules() const { return chosenRules_; }
  void ChooseRules(RuleSwitches rules) { chosenRules_ = rules; }
  std::filesystem::path SettingsPath() const;
  // False when the last write of the settings file failed.
  bool SettingsWritten() const { return settingsWritten_; }

  // The controls, for the table interface and the tests.
  QLabel* status() const { return status_; }
  // The label of a text the game writes.
  QLabel* textLabel(TextId id) const;
  QFrame* bottomPanel() const { return bottomPanel_; }
  QPushButton* dealButton() const { return dealButton_; }
  QPushButton* nextButton() const { return nextButton_; }
  QPushButton* takeBackButton() const { return takeBackButton_; }
  QLabel* message() const { return message_; }
  QLabel* message2() const { return message2_; }
  QFrame* tablePanel() const { return tablePanel_; }
  QLabel* tablePicture() const { return tablePicture_; }
  QFrame* deskFrame() const { return deskFrame_; }
  QLabel* leftTalk() const { return leftTalk_; }
  QLabel* rightTalk() const { return rightTalk_; }
  QLabel* humanTalk() const { return humanTalk_; }
  QFrame* scorePanel() const { return scorePanel_; }
  QFrame* leftNameFrame() const { return leftNameFrame_; }
  QFrame* rightNameFrame() const { return rightNameFrame_; }
  QFrame* pointsFrame() const { return pointsFrame_; }
  QLabel* leftName() const { return leftName_; }
  QLabel* playerName() const { return playerName_; }
  QLabel* rightName() const { return rightName_; }
  QLabel* leftPoints() const { return leftPoints_; }
  QLabel* humanPoints() const { return humanPoints_; }
  QLabel* rightPoints() const { return rightPoints_; }
  QFrame* trumpPanel() const { return trumpPanel_; }
  QLabel* trumpPicture() const { return trumpPicture_; }
  QMenu* fileMenu() const { return fileMenu_; }
  QAction* scoreSheetAction() const { return scoreSheetAction_; }
  QAction* clubAction() const { return clubAction_; }
  QAction* newGameAction() const { return newGameAction_; }
  QAction* exitAction() const { return exitAction_; }
  QAction* quitAction() const { return quitAction_; }
  QMenu* optionsMenu() const { return optionsMenu_; }
  QAction* settingsAction() const { return settingsAction_; }
  QAction* talkColourAction() const { return talkColourAction_; }
  QMenu* pictureMenu() const { return pictureMenu_; }
  LanguageMenu* languageMenu() const { return languageMenu_; }
  const std::array<QAction*, BackgroundCount>& backgroundActions() const {
    return backgroundActions_;
  }
  QAction* aboutAction() const { return aboutAction_; }
  QMenu* helpMenu() const { return helpMenu_; }
  QMenu* tableMenu() const { return tableMenu_; }
  const std::array<QAction*, BackgroundCount>& tableMenuBackgrounds() const {
    return tableMenuBackgrounds_;
  }
  QAction* tableMenuTalkColour() const { return tableMenuTalkColour_; }
  const MenuImages& menuImages() const { return menuImages_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildBottomPanel();
  void BuildTable();
  void BuildScorePanel();
  void BuildMenus();
  void BuildPopupMenu();
  // The window's own look and place, before it is shown; the rest at log-in.
  void ApplyLook(const Settings& settings);
  void ApplySettings(const Settings& settings);
  // Brings the window onto the screen again once the window manager's frame is known.
  void FitFrame();
  bool CreateCards();
  // The table's widgets as built are its design; a scale multiplies them.
  void RememberDesign();
  void ApplyScale(const TableScale& scale);
  // Draws the cards' faces and backs at the table's scale.
  void DrawCardPictures();
  void SetMenuImage(int index, const QPixmap& image);
  void SetTableColour(const QColor& colour);
  qreal Dpr() const;
  // The colour of the table behind an area of it: its colour, or its picture's there.
  QColor TableBehind(const QRect& area) const;
  // The picture's averages TableBehind has taken, in device pixels, and the picture's key.
  static constexpr std::size_t MaxAverages = 16;
  mutable std::vector<std::pair<QRect, QColor>> averages_;
  mutable qint64 averagesOf_ = 0;

  // A widget of the table as designed; the layout places some of them, so a
  // scale gives those only their size.
  struct DesignBounds {
    QWidget* widget;
    QRect bounds;
    bool placedByLayout;
  };
  std::vector<DesignBounds> designBounds_;
  std::vector<std::pair<QLabel*, QFont>> designFonts_;
  TableScale scale_;

  // Controls.
  QLabel* status_ = nullptr;
  QFrame* bottomPanel_ = nullptr;
  QPushButton* dealButton_ = nullptr;
  QPushButton* nextButton_ = nullptr;
  QPushButton* takeBackButton_ = nullptr;
  QLabel* message_ = nullptr;
  QLabel* message2_ = nullptr;
  QFrame* tablePanel_ = nullptr;
  QLabel* tablePicture_ = nullptr;
  QFrame* deskFrame_ = nullptr;
  QLabel* leftTalk_ = nullptr;
  QLabel* rightTalk_ = nullptr;
  QLabel* humanTalk_ = nullptr;
  QFrame* scorePanel_ = nullptr;
  QFrame* leftNameFrame_ = nullptr;
  QFrame* rightNameFrame_ = nullptr;
  QFrame* pointsFrame_ = nullptr;
  QLabel* leftName_ = nullptr;
  QLabel* playerName_ = nullptr;
  QLabel* rightName_ = nullptr;
  QLabel* leftPoints_ = nullptr;
  QLabel* humanPoints_ = nullptr;
  QLabel* rightPoints_ = nullptr;
  QFrame* trumpPanel_ = nullptr;
  QLabel* trumpPicture_ = nullptr;

  // Menus.
  QMenu* fileMenu_ = nullptr;
  QAction* scoreSheetAction_ = nullptr;
  QAction* clubAction_ = nullptr;
  QAction* newGameAction_ = nullptr;
  QAction* exitAction_ = nullptr;
  QAction* quitAction_ = nullptr;
  QMenu* optionsMenu_ = nullptr;
  QAction* settingsAction_ = nullptr;
  QAction* talkColourAction_ = nullptr;
  QMenu* pictureMenu_ = nullptr;
  LanguageMenu* languageMenu_ = nullptr;
  std::array<QAction*, BackgroundCount> backgroundActions_{};  // "Цвет ...", "Фон 1" .. "Фон 7"
  QAction* aboutAction_ = nullptr;
  QMenu* helpMenu_ = nullptr;
  QMenu* tableMenu_ = nullptr;
  std::array<QAction*, BackgroundCount> tableMenuBackgrounds_{};  // their twins in the table's menu
  QAction* tableMenuTalkColour_ = nullptr;
  MenuImages menuImages_;

  GameState& game_;
  std::array<QString, SeatCount> seatNames_;
  RuleSwitches chosenRules_;
  TableView& view_;
  ColourChoice& colours_;
  MainWindowCommands commands_;
  std::function<void()> layOutTable_;
  QActionGroup* backgrounds_ = nullptr;
  std::array<QPointer<HotCard>, CardCount + 1> cards_{};
  bool started_ = false;  // start-up runs on the first showing only
  bool settingsRead_ = false;
  bool settingsWritten_ = true;
  bool closed_ = false;
  bool maximisedOnce_ = false;                 // maximised or full screen since it showed
  bool secondClickOfDouble_ = false;           // between a double click and its release
  QSize frame_{0, 0};                          // the window manager's frame around the window
  static constexpr QSize LeastSize{560, 430};  // the window's least size, frame included
};

}  // namespace drevik
