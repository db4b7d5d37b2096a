#pragma once

#include <array>
#include <deque>
#include <functional>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "game/flow/flow.h"
#include "game/flow/undo_history.h"
#include "game/model/decision.h"
#include "game/model/game_state.h"
#include "game/model/question.h"
#include "game/table/event.h"
#include "game/table/table.h"
#include "game/table/table_pace.h"
#include "game/table/table_view.h"
#include "game/table/turn.h"

namespace drevik {

// What the pump asks of the program around it.
struct PumpHooks {
  // The window has closed: nothing more is shown or acted on.
  std::function<bool()> Closed;
  // The shown game, the game or what can be taken back may have changed.
  std::function<void()> Changed;
  // An event's effects have been given to the table; what the program adds
  // follows them.
  std::function<void(const Event&)> EventShown;
  // Opens the bidding dialog on the question; answer is called once with the
  // human's answer, unless the question is withdrawn (WithdrawQuestion).
  std::function<void(const QuestionRequest&, std::function<void(QuestionAnswer)> answer)> Ask;
  // Closes the bidding dialog without an answer.
  std::function<void()> Withdraw;
  // Keeps the game after a decision acted on or taken back.
  std::function<void()> Save;
  // A decision was taken back; the table is about to be laid out afresh.
  std::function<void()> Undone;
  // Each event of a step as it happens, with the game right after it, on the pump's
  // thread, before it is shown: for a record that must not wait for the table.
  std::function<void(const Event&, const GameState&)> Happened;
  // Runs task later on the pump's own thread; called from the worker thread.
  std::function<void(std::function<void()> task)> Post;
  // More than one person at this screen: the game now asks another of them. The
  // program hides the table until that person is at the screen (the curtain)
  // and then calls ready once. seat is theirs as the present chair sees it.
  std::function<void(int seat, std::function<void()> ready)> PassTurn;
  // The seats people play in a game about to begin (SeatPlayers::People); none:
  // as they are.
  std::function<std::uint8_t()> People;
  // The people who decide at another screen (friends over the network), a bit
  // 1 << seat each; none: every person is at this one. The table never turns to
  // them: it waits for their decisions (DecideFor) from its own chair.
  std::function<std::uint8_t()> Elsewhere;
};

// Drives the game for the program: takes the human's decisions, acts on each
// once what the table is showing is done, shows the events of every step in
// order and asks the question the game then waits for. A step in which strong
// players search runs on a worker thread, so that the program keeps answering;
// its outcome comes back through PumpHooks::Post. Keeps the decisions of the
// deal that can be taken back.
//
// The table is drawn from one seat's chair (chair.h): the person at the screen.
// With one person that is always their seat; with several at one screen (a game
// for three at one computer) the chair turns to the person the game asks, behind
// the PassTurn curtain. Decisions are that person's; the deal button and a new
// game are the first person's, whoever presses them.
//
// Everything but the worker runs on one thread, the program's.
class DecisionPump : public EventSink {
 public:
  DecisionPump(GameState& game, Table& table, TablePace& pace, TableView& view, PumpHooks hooks);
  ~DecisionPump() override;
  DecisionPump(const DecisionPump&) = delete;
  DecisionPump& operator=(const DecisionPump&) = delete;

  // The game as the table shows it, turned to the chair: behind the game while
  // events are being shown.
  const GameState& shown() const { return shown_; }
  // The seat the table is drawn from.
  int chair() const { return chair_; }
  bool CanUndo() const { return history_.CanUndo(); }
  // The games before the decisions that can be taken back, the earliest first.
  const std::vector<GameState>& Undoable() const { return history_.Kept(); }
  // The game at the latest deal's button (see UndoHistory::DealStart).
  const std::optional<GameState>& DealStart() const { return history_.DealStart(); }
  // A step is being taken on the worker; decisions wait for its outcome.
  bool Searching() const { return thinking_; }

  // Takes a decision of the human; it is acted on once what is being shown is done.
  void Decide(Decision decision);
  // Puts decision before every decision held: it is acted on first.
  void DecideFirst(Decision decision);
  // Takes a decision of the person in seat at another screen, held and acted on
  // as this screen's are; answered is told the game's answer once it is acted on.
  void DecideFor(int seat, Decision decision, std::function<void(Refusal)> answered);
  // Takes the human's last decision of the deal back, once what is being shown is
  // done; nothing when there is none.
  void Undo();
  // Ctrl+Z while the bidding dialog asks: closes it without an answer and takes
  // the last decision back instead. False, with the dialog left asking, when the
  // dialog is not the game's question or there is nothing to take back.
  bool WithdrawQuestion();
  // Shows the game as it stands, with nothing to take back, and goes on from it:
  // a game taken up again.
  // The decisions saved with it can be taken back: undoable, the earliest first.
  void TakeUp(std::vector<GameState> undoable = {});

  // The window plays a game hosted elsewhere: this game stands still, nothing of it is shown
  // or acted on, until it is taken up again (TakeUp).
  void PutAside();

  // Shows the events, acts on the held decisions and asks what the game waits
  // for, until there is nothing left to do or the window has closed.
  void Run();

 private:
  // What the human did meanwhile: a decision, or taking the last one back; or a
  // decision from another screen, with its seat and whom to tell the answer.
  struct Held {
    Decision decision;
    bool undo = false;
    int seat = NoSeat;
    std::function<void(Refusal)> answered;
  };

  void Happened(const Event& event, const GameState& now) override;
  void ShowNextEvent();
  // Acts on the first held decision; false when it went to the worker.
  bool ActOnHeld();
  // All is shown and acted on: the table stands where the game does.
  void Settle();
  // The finished trick goes to its winner after a pause, as if "Дальше" were pressed,
  // unless the human acts first.
  void TakeTrickLater();
  void TakeBack();
  // The players acting on the decision lets decide: a deal's are the ones chosen for it.
  const std::array<PlayerKind, SeatCount>& KindsFor(Decision decision) const;
  // The seats of the strong computer players among them, a bit 1 << seat each.
  int StrongSeats(Decision decision) const;
  // The seat a decision made at this screen comes from, or the held one's own.
  int DecidingSeat(const Held& held) const;
  // The person in seat decides at another screen.
  bool Elsewhere(int seat) const;
  // The table from the chair of the person the game asks, once they are at the
  // screen; false when that is already the chair.
  bool TurnToAsked();
  // Lays the game out afresh from the chair.
  void ShowFromChair();
  // Does acting on the decision let a strong player search?
  bool Searches(Decision decision) const;
  // Acts on the decision on a copy of the game on the worker; the copy, its
  // events and the decision's outcome come back through Post.
  void ApplyOnWorker(const Held& held);
  void Applied(const GameState& before, Decision decision);

  GameState& game_;
  GameState shown_;
  Table& table_;
  TablePace& pace_;
  TableView& view_;
  PumpHooks hooks_;
  std::deque<std::pair<Event, GameState>> events_;
  std::deque<Held> held_;
  UndoHistory history_;
  bool running_ = false;
  bool asking_ = false;
  bool thinking_ = false;     // a step is being taken on the worker
  bool takingTrick_ = false;  // a finished trick waits to go by itself
  bool curtained_ = false;    // the table is hidden until the next person is at the screen
  bool aside_ = false;        // put aside for a game hosted elsewhere
  int chair_ = Human;
  // Released first: destruction waits for a search under way, whose result is dropped.
  std::jthread worker_;
};

}  // namespace drevik
