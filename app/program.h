#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

#include "game/flow/undo_history.h"
#include "game/model/decision.h"
#include "game/model/game_state.h"
#include "game/table/event.h"
#include "game/table/table_view.h"
#include "ui/colour_choice.h"

namespace drevik {

class AboutDialog;
class MainWindow;
class ClubWindow;
class SettingsDialog;
class ScoreSheetDialog;
class BidDialog;
class WidgetTable;
class DealLogWindow;
class LastTrickView;
class PlayMenu;
class StandingsStrip;
class KeyPlay;
class TableNotice;
class RulesWindow;

// The running program: the game, its windows and the wiring between them. The
// windows are created once, in a fixed order, and live as long as the program;
// none of them deletes itself on closing.
//
// What the human does becomes a decision for the game; the events of each step
// are shown in order on the table, and what the human does meanwhile is held
// until they have been shown. A step in which strong computer players search
// runs on a worker thread, so that the window keeps answering meanwhile.
class Program : public EventSink {
 public:
  explicit Program(std::uint32_t seed);
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  // Shows the main window as stored; start-up continues from the event loop.
  void Start();

  GameState& game() { return game_; }
  // The game as the table shows it: behind game() while events are being shown.
  const GameState& shown() const { return shown_; }
  TableView& view() { return view_; }
  MainWindow& mainWindow() { return *mainWindow_; }
  SettingsDialog& settingsDialog() { return *settingsDialog_; }
  AboutDialog& aboutDialog() { return *aboutDialog_; }
  ClubWindow& clubWindow() { return *clubWindow_; }
  ScoreSheetDialog& scoreSheetDialog() { return *scoreSheetDialog_; }
  BidDialog& bidDialog() { return *bidDialog_; }
  DealLogWindow& dealLogWindow() { return *dealLogWindow_; }
  LastTrickView& lastTrickView() { return *lastTrickView_; }
  PlayMenu& playMenu() { return *playMenu_; }
  StandingsStrip& standingsStrip() { return *standings_; }
  KeyPlay& keyPlay() { return *keys_; }
  TableNotice& tableNotice() { return *notice_; }
  RulesWindow& rulesWindow() { return *rulesWindow_; }

 private:
  void Wire();
  // Takes a decision of the human; it is acted on once what is being shown is done.
  void Decide(Decision decision);
  // "Ноая игра": at once between games, after a question during one.
  void AskNewGame();
  // Takes the human's last decision of the deal back, once what is being shown is done.
  void AskUndo();
  void Undo();
  // The computer players' choice for the human, in the status line.
  void ShowHint();
  void ShowLastTrick();
  // The cards the keyboard may choose now, left to right on the table.
  std::vector<int> KeyCandidates() const;
  // Enables the commands that mean something now and keeps the deal's log current.
  void UpdateCommands();
  // Shows the events, acts on the held decisions and asks what the game waits
  // for, until there is nothing left to do or the window has closed.
  void Run();
  void Happened(const Event& event, const GameState& now) override;
  // Does acting on the decision let a strong computer player search?
  bool Searches(Decision decision) const;
  // Acts on the decision on a copy of the game on the worker; the copy, its
  // events and the decision's outcome come back to the event loop.
  void ApplyOnWorker(Decision decision);
  // After log-in: the member's game in progress where it stopped, or a new game.
  void StartGame();
  // Keeps the game in progress for its member after every decision: a finished or
  // new game is no longer kept.
  void SaveGame();
  void Warn(const std::string& text);

  GameState game_;
  GameState shown_;
  TableView view_;
  ColourChoice colours_;
  std::deque<std::pair<Event, GameState>> events_;
  // What the human did meanwhile: a decision, or taking the last one back.
  struct Held {
    Decision decision;
    bool undo = false;
  };
  std::deque<Held> held_;
  UndoHistory history_;
  bool running_ = false;
  bool asking_ = false;
  bool thinking_ = false;  // a step is being taken on the worker
  bool saveTroubleSaid_ = false;
  // Declared in creation order, so they are released in the reverse order.
  std::unique_ptr<MainWindow> mainWindow_;
  std::unique_ptr<SettingsDialog> settingsDialog_;
  std::unique_ptr<AboutDialog> aboutDialog_;
  std::unique_ptr<ClubWindow> clubWindow_;
  std::unique_ptr<ScoreSheetDialog> scoreSheetDialog_;
  std::unique_ptr<BidDialog> bidDialog_;
  std::unique_ptr<WidgetTable> table_;
  std::unique_ptr<DealLogWindow> dealLogWindow_;
  std::unique_ptr<RulesWindow> rulesWindow_;
  LastTrickView* lastTrickView_ = nullptr;  // owned by the table
  PlayMenu* playMenu_ = nullptr;            // owned by the main window
  StandingsStrip* standings_ = nullptr;     // owned by the table
  KeyPlay* keys_ = nullptr;                 // owned by the main window
  TableNotice* notice_ = nullptr;           // owned by the table
  // Released first: closing waits for a search under way, whose result is dropped.
  std::jthread worker_;
};

// Runs the program until its main window closes, the log-in is refused or the process is
// asked to end; the exit code. The player's files are in the folder chosen before.
int RunProgram(std::uint32_t seed);

}  // namespace drevik
