#pragma once

#include <QHostAddress>
#include <QString>
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/analysis/practice_deal.h"
#include "game/model/decision.h"
#include "game/model/game_state.h"
#include "game/table/table_view.h"
#include "history/history_writer.h"
#include "net/protocol.h"
#include "ui/colour_choice.h"
#include "ui/host_dialog.h"

class QLineEdit;
class QWidget;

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
class AnalysisWindow;
struct RecordedDeal;
class DecisionPump;
class StatisticsWindow;
class PassTurnCurtain;
class FriendGame;
struct Hint;
class JoinDialog;
class WindowTableGame;

// How the program opens tables for friends.
struct TableHosting {
  QHostAddress Address{QHostAddress::Any};  // where a table listens: every address by default
  bool OpenAtStart = false;  // «Открыть стол…» once the member has logged in
  int AbsentSeconds = net::kDefaultAbsentSeconds;  // how long a dropped friend's seat waits
};

namespace net {
class OpenTable;
}

// The running program: the game, its windows and the wiring between them. The
// windows are created once, in a fixed order, and live as long as the program;
// none of them deletes itself on closing.
//
// What the human does becomes a decision for the game's pump (DecisionPump),
// which shows the events of each step in order on the table and holds what the
// human does meanwhile until they have been shown.
class Program {
 public:
  explicit Program(std::uint32_t seed);
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  // Shows the main window as stored; start-up continues from the event loop.
  void Start();

  GameState& game() { return game_; }
  // The game as the table shows it: behind game() while events are being shown,
  // turned to the chair.
  const GameState& shown() const;
  // The seat the table is drawn from: the person at the screen.
  int chair() const;
  TableView& view() { return view_; }
  WidgetTable& table() { return *table_; }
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
  StatisticsWindow& statisticsWindow() { return *statisticsWindow_; }
  HistoryWriter& historyWriter() { return *historyWriter_; }
  AnalysisWindow& analysisWindow() { return *analysisWindow_; }
  // A practice deal is being played: nothing is saved, nothing reaches the club.
  bool Practising() const { return practice_.Active(); }
  PassTurnCurtain& passTurnCurtain() { return *curtain_; }
  JoinDialog& joinDialog() { return *joinDialog_; }
  // The game at a table hosted elsewhere, while the member sits at one.
  FriendGame* friendGame() { return friend_.get(); }

  // Playing with friends: «Игра → Открыть стол…».
  void HostTables(const TableHosting& hosting) { hosting_ = hosting; }
  HostDialog& hostDialog() { return *hostDialog_; }
  // The table open now, if any.
  net::OpenTable* openTable() { return openTable_.get(); }
  // The table's game has begun: the friends' seats decide over the network.
  bool Hosting() const { return tableGame_ != nullptr; }

 private:
  // The choices for a new table, or the open table's addresses and seats.
  void AskOpenTable();
  void OpenTable(const HostChoices& choices);
  void TableListening();
  // The open table in its dialog; the game begins once every friend's seat is taken.
  void ShowTable();
  // The table's game: the saved one going on, or a new one; the seats nobody took go to the
  // classic players.
  void BeginTableGame();
  // The friends are told, the table's game stays saved for its next opening, and the
  // member's own game comes back.
  void CloseTable();
  // «Ждём Имя… 0:45» at the seat of a friend whose connection dropped.
  void ShowAbsence(int seat, int seconds);
  // The commands a table with friends leaves out, and why.
  void MarkHosting();
  // «Решает Аня…» in the status line while the game waits for a friend.
  void ShowWhoDecides();
  // The seats' names at the table, by seat.
  std::array<QString, SeatCount> TableNames() const;
  // The table's people: the host and the friends' seats (SeatPlayers::People).
  std::uint8_t TablePeople() const;
  // The people of a game about to begin: the table's, one for every seat, or the member.
  std::uint8_t NewGamePeople() const;
  // The people at other screens: the friends at the table.
  std::uint8_t PeopleElsewhere() const;
  // The table's game took a decision: the friends are sent it; the first is the game's start.
  void TableTaken();
  // «Открыть стол…» once, when the command line asked for it.
  void OpenTableAtStart();

  void Wire();
  // The club window's and the bidding dialog's signals.
  void WireSignals();
  // The windows the table opens.
  void WireTableDialogs();
  // The main window's layout and commands.
  void WireMainWindow();
  // Takes a decision of the human; it is acted on once what is being shown is done.
  void Decide(Decision decision);
  // "Ноая игра": at once between games, after a question during one. The new
  // game is played by one person, or by one for every seat (playForAll).
  void AskNewGame(bool playForAll);
  // Takes the human's last decision of the deal back, once what is being shown is done.
  void AskUndo();
  // The computer players' choice for the human, in the status line, until the human's next
  // decision: then the line says again what it said before, unless the game has written it.
  void ShowHint();
  // The hint the person at the screen may have now, from their view.
  std::optional<Hint> HintNow() const;
  void EndHint();
  void ShowLastTrick();
  // The cards the keyboard may choose now, left to right on the table.
  std::vector<int> KeyCandidates() const;
  // Enables the commands that mean something now and keeps the deal's log current.
  void UpdateCommands();
  // Only the human's cards the game takes now carry the hand cursor and light under the mouse.
  void MarkChoosable();
  // The pump's hooks into the windows.
  void MakePump();
  // What stands over the table and the commands that help at it: the standings, the
  // notice, the curtain, the last trick, the "Игра" menu and the keys.
  void MakeTableHelp();
  // After log-in: the member's game in progress where it stopped, or a new game.
  void StartGame();
  // Keeps the game in progress for its member after every decision: a finished or
  // new game is no longer kept.
  void SaveGame();
  void Warn(const std::string& text);
  // The settings dialog; the rules chosen between games are kept for the new games.
  void OpenSettings(std::function<void()> done);
  // Warns of the trouble with a file unless this very text was said before.
  void WarnOnce(const std::string& text);
  // «Статистика» of the member named (UTF-8), over the window asking.
  void ShowStatistics(QWidget& over, const std::string& member);
  // "Разбор сдачи": the deal in progress or just over, in the analysis window.
  void OpenAnalysis();
  // "Сыграть снова": record's deal again as a practice deal, between deals.
  void PlayAgain(const RecordedDeal& record);
  // The practice deal is over: the game put aside goes on.
  void EndPractice();

  // A table hosted elsewhere (program_friend.cpp). «Сесть за стол…»:
  void OpenJoin();
  // The friend's game, its connection not yet opened: JoinDialog's target opens it.
  void MakeJoinDialog();
  void JoinTable();
  // The connection ended for good: the dialog says why, or the game put aside comes back.
  void FriendEnded(const QString& why);
  // «Выйти из-за стола»: the game put aside goes on.
  void LeaveTable();
  void DropFriend();
  // The friend's table from the latest view, its question asked.
  void DrawFriendTable();
  // What the pump shows happened: for the friends at the table and the member's history.
  void EventHappened(const Event& event, const GameState& now);
  void RecordFriendGame();
  void NameFriendSeats();
  void ShowChat(int seat, const QString& text);
  // The line to everyone at the table, at its place in the bottom panel.
  void PlaceChatLine();
  // Each seat's line said since its last move, at its talk.
  void ShowSaid();

  GameState game_;
  TableView view_;
  ColourChoice colours_;
  // What was said of the files' troubles: each once.
  std::set<std::string> told_;
  // The member's game could not be kept aside: nothing is saved over it.
  bool savingHeld_ = false;
  QString hint_;              // the hint the status line shows, if any
  QString statusBeforeHint_;  // and what it showed before
  // "Играть за всех": the games begun from now on have a person in every seat.
  bool playForAll_ = false;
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
  std::unique_ptr<StatisticsWindow> statisticsWindow_;
  // Each finished deal and game of the member; released before the windows it tells.
  std::unique_ptr<HistoryWriter> historyWriter_;
  // The last deal has ended and the history has it; taking it back takes it from there too.
  bool dealEnded_ = false;
  std::unique_ptr<AnalysisWindow> analysisWindow_;
  PracticeDeal practice_;
  LastTrickView* lastTrickView_ = nullptr;  // owned by the table
  PlayMenu* playMenu_ = nullptr;            // owned by the main window
  StandingsStrip* standings_ = nullptr;     // owned by the table
  KeyPlay* keys_ = nullptr;                 // owned by the main window
  TableNotice* notice_ = nullptr;           // owned by the table
  PassTurnCurtain* curtain_ = nullptr;      // owned by the table
  std::unique_ptr<JoinDialog> joinDialog_;
  // At a table hosted elsewhere: its game is game_, the one put aside waits in aside_.
  std::unique_ptr<FriendGame> friend_;
  QLineEdit* chatLine_ = nullptr;  // a line to everyone at the table; owned by the main window
  bool seated_ = false;
  GameState aside_;
  int friendSheetRows_ = -1;  // the rows of the table's score sheet last recorded
  qint64 drawnStep_ = -1;     // the host's step of the view last drawn
  std::unique_ptr<HostDialog> hostDialog_;
  QString whoDecides_;  // what the status line says of the friend the game waits for
  TableHosting hosting_;
  HostChoices hostChoices_;
  // The table's saved game, going on once the table's game begins.
  std::optional<GameState> tableSaved_;
  qint64 tableStep_ = 0;
  // The opponents chosen for the member's own game, theirs again once the table closes.
  std::array<PlayerKind, SeatCount> ownChosen_{};
  std::unique_ptr<net::OpenTable> openTable_;
  std::unique_ptr<WindowTableGame> tableGame_;
  // The table's session has sent its friends the game's start.
  bool tableStarted_ = false;
  // Released first: closing waits for a search under way, whose result is dropped.
  std::unique_ptr<DecisionPump> pump_;
};

// Runs the program until its main window closes, the log-in is refused or the process is
// asked to end; the exit code. The player's files are in the folder chosen before.
int RunProgram(std::uint32_t seed, const TableHosting& hosting = {});

// The saved game of the table the member opens, one for each member, beside the club.
std::filesystem::path TableGameFile(const QString& member);

}  // namespace drevik
