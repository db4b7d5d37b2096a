#include "game/flow/decision_pump.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>

#include "game/flow/flow.h"
#include "game/table/chair.h"
#include "game/table/show_event.h"
#include "game/table/turn.h"

namespace drevik {

namespace {

// The events of a step taken on the worker, in order.
struct Collected : EventSink {
  std::deque<std::pair<Event, GameState>> events;
  void Happened(const Event& event, const GameState& now) override {
    events.emplace_back(event, now);
  }
};

}  // namespace

DecisionPump::DecisionPump(GameState& game, Table& table, TablePace& pace, TableView& view,
                           PumpHooks hooks)
    : game_(game), table_(table), pace_(pace), view_(view), hooks_(std::move(hooks)) {}

DecisionPump::~DecisionPump() = default;

void DecisionPump::Happened(const Event& event, const GameState& now) {
  if (hooks_.Happened)
    hooks_.Happened(event, now);
  events_.emplace_back(event, now);
}

void DecisionPump::Decide(Decision decision) {
  // Behind the curtain the table is not there to decide on.
  if (curtained_ || aside_)
    return;
  held_.push_back({decision});
  Run();
}

void DecisionPump::DecideFirst(Decision decision) {
  held_.push_front({decision});
}

void DecisionPump::DecideFor(int seat, Decision decision, std::function<void(Refusal)> answered) {
  held_.push_back({.decision = decision, .seat = seat, .answered = std::move(answered)});
  Run();
}

void DecisionPump::Undo() {
  if (!history_.CanUndo())
    return;
  held_.push_back({.undo = true});
  Run();
}

bool DecisionPump::WithdrawQuestion() {
  // Only a question of the game's gives way; an announcement plays on.
  if (!asking_ || !history_.CanUndo())
    return false;
  hooks_.Withdraw();
  asking_ = false;
  Undo();
  return true;
}

void DecisionPump::PutAside() {
  aside_ = true;
  // Its question is asked again when it is taken up.
  if (std::exchange(asking_, false))
    hooks_.Withdraw();
  held_.clear();
  events_.clear();
}

void DecisionPump::TakeUp(std::vector<GameState> undoable) {
  aside_ = false;
  chair_ = FirstPerson(game_.Players);
  history_.Restore(std::move(undoable));
  ShowFromChair();
  hooks_.Changed();
  Run();
}

void DecisionPump::Run() {
  // A decision taken while this runs (inside a window it opened) waits for the loop;
  // while the bidding dialog asks, the answer comes first.
  if (running_ || asking_ || thinking_ || curtained_ || aside_)
    return;
  running_ = true;
  while (!hooks_.Closed()) {
    if (!events_.empty()) {
      ShowNextEvent();
    } else if (pace_.Busy()) {
      // Cards still move: what the human does meanwhile is acted on after them.
      pace_.WhenIdle([this] { Run(); });
      break;
    } else if (!held_.empty()) {
      if (!ActOnHeld())
        break;
    } else {
      Settle();
      // A table without pauses lets a trick go by itself at once: act on it.
      if (held_.empty())
        break;
    }
  }
  running_ = false;
}

void DecisionPump::ShowNextEvent() {
  const Event event = TurnedEvent(events_.front().first, chair_);
  const GameState now = TurnedGame(events_.front().second, chair_);
  events_.pop_front();
  // What the table shows follows the events as their effects take place.
  pace_.Then([this, now] {
    shown_ = now;
    hooks_.Changed();
  });
  ShowEvent(table_, view_, event, now);
  hooks_.EventShown(event);
}

bool DecisionPump::ActOnHeld() {
  const Held held = held_.front();
  held_.pop_front();
  if (held.undo) {
    TakeBack();
    return true;
  }
  // A new game starts with its people, at the first person's chair.
  if (held.decision.What == Decision::Kind::NewGame) {
    if (hooks_.People)
      game_.Players.People = hooks_.People();
    chair_ = FirstPerson(game_.Players);
  }
  if (Searches(held.decision)) {
    ApplyOnWorker(held);
    return false;
  }
  const GameState before = game_;
  const Refusal why = Apply(game_, DecidingSeat(held), held.decision, this);
  if (Changed(why))
    Applied(before, held.decision);
  if (held.answered)
    held.answered(why);
  return true;
}

void DecisionPump::Settle() {
  // The table stands where the game does, its wait included, which the game may set
  // after its last event.
  shown_ = TurnedGame(game_, chair_);
  hooks_.Changed();
  const int toAct = SeatToAct(game_);
  table_.ShowTurn(toAct == NoSeat ? NoSeat : TurnedSeat(toAct, chair_));
  if (TurnToAsked())
    return;
  if (view_.TakeTrickItself && game_.Waiting == Wait::NextTrick && !takingTrick_)
    TakeTrickLater();
  // Another screen's person answers at their own screen.
  if (Elsewhere(AskedSeat(game_)))
    return;
  if (const auto question = PendingQuestion(game_)) {
    asking_ = true;
    hooks_.Ask(*question, [this](QuestionAnswer answer) {
      asking_ = false;
      held_.push_back({Decision::Answer(answer.Ok, answer.Position)});
      Run();
    });
  }
}

void DecisionPump::TakeTrickLater() {
  takingTrick_ = true;
  const std::size_t taken = game_.Played.size();
  table_.Sleep(TakeTrickPauseMs);
  pace_.Then([this, taken] {
    takingTrick_ = false;
    // The human went on, or took the card back, meanwhile.
    if (game_.Waiting == Wait::NextTrick && game_.Played.size() == taken && held_.empty())
      Decide(Decision::Next());
  });
}

void DecisionPump::TakeBack() {
  std::optional<GameState> earlier = history_.Undo();
  if (!earlier)
    return;
  game_ = std::move(*earlier);
  hooks_.Undone();
  ShowFromChair();
  hooks_.Save();
  hooks_.Changed();
}

void DecisionPump::Applied(const GameState& before, Decision decision) {
  history_.Applied(before, decision, game_);
  hooks_.Save();
  hooks_.Changed();
}

int DecisionPump::DecidingSeat(const Held& held) const {
  if (held.seat != NoSeat)
    return held.seat;
  const bool firstPersons =
      held.decision.What == Decision::Kind::Deal || held.decision.What == Decision::Kind::NewGame;
  return firstPersons ? FirstPerson(game_.Players) : chair_;
}

bool DecisionPump::Elsewhere(int seat) const {
  return seat >= 0 && seat < SeatCount && hooks_.Elsewhere && (hooks_.Elsewhere() >> seat & 1) != 0;
}

bool DecisionPump::TurnToAsked() {
  const int asked = AskedSeat(game_);
  // The deal button waits for whoever is at the screen.
  if (asked == chair_ || game_.Waiting == Wait::Deal || !IsPerson(game_.Players, asked) ||
      Elsewhere(asked))
    return false;
  curtained_ = true;
  hooks_.PassTurn(TurnedSeat(asked, chair_), [this, asked] {
    curtained_ = false;
    chair_ = asked;
    ShowFromChair();
    hooks_.Changed();
    Run();
  });
  return true;
}

void DecisionPump::ShowFromChair() {
  shown_ = TurnedGame(game_, chair_);
  ShowPosition(table_, view_, shown_);
}

const std::array<PlayerKind, SeatCount>& DecisionPump::KindsFor(Decision decision) const {
  // A deal takes the players chosen for it.
  return decision.What == Decision::Kind::Deal ? game_.Players.Chosen : game_.Players.Kinds;
}

int DecisionPump::StrongSeats(Decision decision) const {
  int seats = 0;
  for (int seat = 0; seat < SeatCount; ++seat) {
    if (!IsPerson(game_.Players, seat) &&
        drevik::Searches(KindsFor(decision)[static_cast<std::size_t>(seat)]))
      seats |= 1 << seat;
  }
  return seats;
}

bool DecisionPump::Searches(Decision decision) const {
  const auto& kinds = KindsFor(decision);
  return std::any_of(kinds.begin(), kinds.end(), &drevik::Searches);
}

void DecisionPump::ApplyOnWorker(const Held& held) {
  thinking_ = true;
  const Decision decision = held.decision;
  table_.ShowThinking(StrongSeats(decision));
  if (worker_.joinable())
    worker_.join();
  worker_ = std::jthread([this, decision, answered = held.answered, seat = DecidingSeat(held),
                          game = game_, before = game_]() mutable {
    auto collected = std::make_shared<Collected>();
    const Refusal why = Apply(game, seat, decision, collected.get());
    hooks_.Post([this, decision, answered = std::move(answered), game = std::move(game),
                 before = std::move(before), collected, why]() mutable {
      thinking_ = false;
      table_.ShowThinking(0);
      // What the player changed meanwhile stands: the opponents for the next deal.
      game.Players.Chosen = game_.Players.Chosen;
      game.Player = game_.Player;
      game_ = std::move(game);
      for (const auto& [event, now] : collected->events)
        Happened(event, now);
      if (Changed(why))
        Applied(before, decision);
      if (answered)
        answered(why);
      Run();
    });
  });
}

}  // namespace drevik
