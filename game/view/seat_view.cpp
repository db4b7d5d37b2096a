#include "game/view/seat_view.h"

#include "game/flow/flow.h"
#include "game/view/view_hint.h"

namespace drevik {

namespace {

bool IsPrikupReason(ThrowInReason reason) {
  return reason == ThrowInReason::TwoNinesInPrikup || reason == ThrowInReason::PrikupUnder5;
}

// The prikup lies open from its showing, for its throw-in offers, until the declarer takes it.
CardList OpenPrikup(const GameState& g) {
  if (g.Waiting == Wait::ThrowIn && IsPrikupReason(g.Offer.Reason))
    return g.Prikup;
  return {};
}

// Before the tricks the desk holds only the declarer's pass: the declarer sees
// both cards; a seat sees its own once a computer declarer has laid them face up.
CardList DeskSeenBy(const GameState& g, int seat) {
  CardList desk = g.DeskCards;
  if (g.TrickNo != 0 || seat == g.Declarer)
    return desk;
  const bool faceUp = g.Waiting == Wait::TakeCards;
  for (Card& k : desk) {
    if (!(faceUp && k.Seat == seat)) {
      Card down;
      down.Seat = k.Seat;
      k = down;
    }
  }
  return desk;
}

CardList GivenTo(const GameState& g, int seat) {
  CardList given;
  for (const Card& k : g.Memory.Passed) {
    if (seat == g.Declarer || k.Seat == seat)
      given.push_back(k);
  }
  return given;
}

// The log without the cards passed to others: a seat's own passed cards go
// right after the prikup, where the game's log has them for seat 0.
DealLog LogSeenBy(const GameState& g, int seat) {
  DealLog log;
  std::vector<LogEntry> passed;
  if (g.Waiting == Wait::TakeCards) {
    for (const Card& k : g.DeskCards) {
      if (k.Seat == seat)
        passed.push_back({.What = LogEntry::Kind::Passed,
                          .Seat = k.Seat,
                          .Detail = g.Declarer,
                          .Cards = {k.Num}});
    }
  } else {
    for (const Card& k : GivenTo(g, seat))
      passed.push_back(
          {.What = LogEntry::Kind::Passed, .Seat = k.Seat, .Detail = g.Declarer, .Cards = {k.Num}});
  }
  for (const LogEntry& entry : g.Log) {
    if (entry.What == LogEntry::Kind::Passed)
      continue;
    if (log.size() < log.capacity())
      log.push_back(entry);
    if (entry.What != LogEntry::Kind::Prikup)
      continue;
    for (const LogEntry& own : passed) {
      if (log.size() < log.capacity())
        log.push_back(own);
    }
    passed.clear();
  }
  return log;
}

void AddAnswers(std::vector<Decision>& choices, const QuestionRequest& r) {
  if (r.CancelEnabled)
    choices.push_back(Decision::Answer(false, 0));
  if (!r.OkEnabled)
    return;
  const int last = r.TrackVisible ? r.TrackMax : r.TrackMin;
  for (int position = r.TrackMin; position <= last; ++position)
    choices.push_back(Decision::Answer(true, position));
}

}  // namespace

std::vector<Decision> ChoicesOf(const GameState& g) {
  std::vector<Decision> choices;
  const int seat = AskedSeat(g);
  switch (g.Waiting) {
    case Wait::Deal:
      if (PhaseOf(g) != Phase::GameOver)
        choices.push_back(Decision::Deal());
      break;
    case Wait::ThrowIn:
    case Wait::Marriage:
      choices = {Decision::Answer(true, 0), Decision::Answer(false, 0)};
      break;
    case Wait::Bid:
    case Wait::Contract:
      AddAnswers(choices, *PendingQuestion(g));
      break;
    case Wait::Pass:
      if (g.PassCount < 2) {
        for (const Card& k : g.Hand(seat))
          choices.push_back(Decision::Card(k.Num));
      }
      if (g.PassCount >= 1)
        choices.push_back(Decision::TakeBack());
      if (g.PassCount == 2)
        choices.push_back(Decision::Next());
      break;
    case Wait::TakeCards:
      for (const Card& k : g.DeskCards) {
        if (k.Seat == seat)
          choices.push_back(Decision::Card(k.Num));
      }
      choices.push_back(Decision::Next());
      break;
    case Wait::Card:
      for (const Card& k : PlayableCards(g))
        choices.push_back(Decision::Card(k.Num));
      break;
    case Wait::NextTrick:
      choices.push_back(Decision::Next());
      break;
  }
  return choices;
}

SeatView ViewOf(const GameState& g, int seat) {
  // The game as the seat sees it: what it may not see left out.
  GameState seen = g;
  for (int s = 0; s < SeatCount; ++s) {
    if (s != seat)
      seen.Hand(s).clear();
  }
  seen.Prikup = OpenPrikup(g);
  seen.Memory.Passed = GivenTo(g, seat);
  seen.Log = LogSeenBy(g, seat);
  const int asked = AskedSeat(g);
  if (asked != seat || g.Waiting != Wait::ThrowIn)
    seen.Offer = {};
  if (asked != seat || g.Waiting != Wait::Marriage)
    seen.LedCard = 0;
  std::array<std::uint8_t, SeatCount> sizes{};
  for (int s = 0; s < SeatCount; ++s)
    sizes[static_cast<std::size_t>(s)] = static_cast<std::uint8_t>(g.Hand(s).size());
  return ViewFromSeen(seen, seat, DeskSeenBy(g, seat), sizes, asked,
                      asked == seat ? ChoicesOf(g) : std::vector<Decision>{});
}

}  // namespace drevik
