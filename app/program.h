#pragma once

#include <cstdint>
#include <memory>

#include "game/game_state.h"
#include "game/random.h"
#include "game/session.h"
#include "ui/colour_choice.h"

namespace drevik {

class AboutDialog;
class MainWindow;
class ClubWindow;
class SettingsDialog;
class ScoreSheetDialog;
class BidDialog;
class WidgetTable;

// The running program: the game, its windows and the wiring between them. The
// windows are created once, in a fixed order, and live as long as the program;
// none of them deletes itself on closing.
class Program {
 public:
  explicit Program(std::uint32_t seed);
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  // Shows the main window; start-up continues from the event loop.
  void Start();

  GameState& game() { return game_; }
  DriverState& driver() { return driver_; }
  TableView& view() { return view_; }
  MainWindow& mainWindow() { return *mainWindow_; }
  SettingsDialog& settingsDialog() { return *settingsDialog_; }
  AboutDialog& aboutDialog() { return *aboutDialog_; }
  ClubWindow& clubWindow() { return *clubWindow_; }
  ScoreSheetDialog& scoreSheetDialog() { return *scoreSheetDialog_; }
  BidDialog& bidDialog() { return *bidDialog_; }

 private:
  void Wire();
  void Deal();

  GameState game_;
  DriverState driver_;
  TableView view_;
  ColourChoice colours_;
  Random random_;
  // Declared in creation order, so they are released in the reverse order.
  std::unique_ptr<MainWindow> mainWindow_;
  std::unique_ptr<SettingsDialog> settingsDialog_;
  std::unique_ptr<AboutDialog> aboutDialog_;
  std::unique_ptr<ClubWindow> clubWindow_;
  std::unique_ptr<ScoreSheetDialog> scoreSheetDialog_;
  std::unique_ptr<BidDialog> bidDialog_;
  std::unique_ptr<WidgetTable> table_;
  std::unique_ptr<Session> session_;
  bool dealing_ = false;
};

// Runs the program until its main window closes, the log-in is refused or the process is
// asked to end; the exit code. The player's files are in the folder chosen before.
int RunProgram(std::uint32_t seed);

}  // namespace drevik
