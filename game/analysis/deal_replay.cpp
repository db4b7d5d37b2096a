#include "game/analysis/deal_replay.h"

#include "game/flow/flow.h"
#include "game/model/question_answer.h"

namespace drevik {

namespace {

// Notes the card play's start on the way to out.
class PlayWatch : public EventSink {
 public:
  PlayWatch(EventSink* out, std::optional<OpenDeal>& play) : out_(out), play_(play) {}
  void Happened(const Event& e, const GameState& now) override {
    if (std::holds_alternative<TrickStarted>(e) && now.TrickNo == 1)
      play_ = OpenDealOf(now);
    if (out_)
      out_->Happened(e, now);
  }

 private:
  EventSink* out_;
  std::optional<OpenDeal>& play_;
};

std::string ActionName(const DealAction& a) {
  static constexpr const char* Names[] = {"bid", "throw-in", "pass", "contract", "card"};
  return std::string(Names[static_cast<int>(a.What)]) + " of seat " + std::to_string(a.Seat) +
         " (" + std::to_string(a.Value) + ")";
}

class Replay {
 public:
  Replay(const RecordedDeal& r, ReplayedDeal& out) : r_(r), out_(out) {}

  // The human's next decision, or nothing when the record holds none for this wait.
  std::optional<Decision> Next(const GameState& g) {
    // The computer seats' decisions so far were the game's own; the human's
    // next is the record's after them (and after a card already passed).
    at_ = ActionsOfDeal(g).size() + (g.Waiting == Wait::Pass ? g.PassCount : 0);
    seat_ = AskedSeat(g);
    switch (g.Waiting) {
      case Wait::ThrowIn:
        return Decision::Answer(Peek(DealAction::Kind::ThrowIn) != nullptr);
      case Wait::Bid:
        if (const DealAction* a = Take(DealAction::Kind::Bid, g))
          return Decision::Answer(a->Value > 0, a->Value > 0 ? TrackPosition(a->Value) : 0);
        return std::nullopt;
      case Wait::Contract:
        if (const DealAction* a = Take(DealAction::Kind::Contract, g))
          return Decision::Answer(true, TrackPosition(a->Value));
        return std::nullopt;
      case Wait::Pass:
        if (g.PassCount >= 2)
          return Decision::Next();
        // The game before the pass's first card stands for the whole pass.
        if (const DealAction* a =
                g.PassCount == 0 ? Take(DealAction::Kind::Pass, g) : Peek(DealAction::Kind::Pass))
          return Decision::Card(a->Value);
        return std::nullopt;
      case Wait::Card:
        if (const DealAction* a = Take(DealAction::Kind::Card, g))
          return Decision::Card(a->Value);
        return std::nullopt;
      case Wait::Marriage:
        // The card is led without its marriage, as the record has it played.
        return Decision::Answer(false);
      case Wait::TakeCards:
        return at_ < r_.Actions.size() ? std::optional(Decision::Next()) : std::nullopt;
      case Wait::NextTrick:
        // After the last trick "Дальше" scores the deal.
        return at_ < r_.Actions.size() || g.TrickNo == TricksPerDeal
                   ? std::optional(Decision::Next())
                   : std::nullopt;
      case Wait::Deal:
        return std::nullopt;
    }
    return std::nullopt;
  }

 private:
  // The record's next action when it is the human's of this kind.
  const DealAction* Peek(DealAction::Kind kind) const {
    if (at_ >= r_.Actions.size())
      return nullptr;
    const DealAction& a = r_.Actions[at_];
    return a.What == kind && a.Seat == seat_ ? &a : nullptr;
  }
  const DealAction* Take(DealAction::Kind kind, const GameState& g) {
    const DealAction* a = Peek(kind);
    if (a)
      out_.Before[at_] = g;
    return a;
  }

  const RecordedDeal& r_;
  ReplayedDeal& out_;
  std::size_t at_ = 0;
  int seat_ = Human;  // the person the game asks
};

// A deal has no more decisions than this; a record that seems to is damaged.
constexpr int MaxSteps = 400;

}  // namespace

ReplayedDeal ReplayDeal(const RecordedDeal& record, EventSink* out) {
  ReplayedDeal result;
  result.Before.resize(record.Actions.size());
  PlayWatch watch(out, result.Play);
  GameState g = record.Start;
  if (!DealAgain(g, record.Deck, &watch)) {
    result.Error = "the deal's start does not wait for a deal, or its deck is not 24 cards";
    result.Final = g;
    return result;
  }
  Replay replay(record, result);
  for (int step = 0; step < MaxSteps; ++step) {
    const std::optional<Decision> d = replay.Next(g);
    if (!d)
      break;
    if (Apply(g, AskedSeat(g), *d, &watch) != Refusal::None) {
      result.Error = "the game refused a decision of the record";
      break;
    }
  }
  result.Final = g;
  if (result.Error)
    return result;
  const std::vector<DealAction> made = ActionsOfDeal(g);
  for (std::size_t i = 0; i < record.Actions.size(); ++i) {
    if (i >= made.size() || !(made[i] == record.Actions[i])) {
      result.Error = "decision " + std::to_string(i + 1) + " differs: the record has the " +
                     ActionName(record.Actions[i]) +
                     (i < made.size() ? ", the game now makes the " + ActionName(made[i])
                                      : ", the game stops before it");
      return result;
    }
  }
  if (made.size() > record.Actions.size())
    result.Error = "the game goes on past the record's last decision";
  return result;
}

}  // namespace drevik
