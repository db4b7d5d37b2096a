#include "game/view/seat_view.h"

#include "game/flow/flow.h"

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
  SeatView v;
  v.Seat = static_cast<std::uint8_t>(seat);
  v.People = g.Players.People;
  v.Kinds = g.Players.Kinds;
  v.Hand = g.Hand(seat);
  for (int s = 0; s < SeatCount; ++s)
    v.HandSizes[static_cast<std::size_t>(s)] = static_cast<std::uint8_t>(g.Hand(s).size());
  v.Desk = DeskSeenBy(g, seat);
  v.Played = g.Played;
  v.LastTrick = g.LastTrick;
  v.LastTrickWinner = g.LastTrickWinner;
  v.Prikup = OpenPrikup(g);
  v.ShownPrikup = g.Memory.ShownPrikup;
  v.Given = GivenTo(g, seat);
  v.Dealer = g.Dealer;
  v.Declarer = g.Declarer;
  v.Bid = g.Bid;
  v.Trump = g.Trump;
  v.MarriageSeat = g.MarriageSeat;
  v.Turn = g.Turn;
  v.PassCount = g.PassCount;
  v.TrickNo = g.TrickNo;
  v.GoldenRound = g.GoldenRound;
  v.AuctionSeat = g.AuctionSeat;
  v.AuctionTurn = g.AuctionTurn;
  v.InAuction = g.InAuction;
  v.DealPoints = g.DealPoints;
  v.Voids = g.Voids;
  v.Marriages = g.Memory.Marriages;
  v.Standings = g.Standings;
  v.Sheet = g.Sheet;
  v.Rules = g.Rules;
  v.GameOver = g.GameOver;
  v.Log = LogSeenBy(g, seat);
  v.Waiting = g.Waiting;
  v.Asked = static_cast<std::uint8_t>(AskedSeat(g));
  if (v.Asked == seat) {
    if (g.Waiting == Wait::ThrowIn)
      v.Offer = g.Offer;
    if (g.Waiting == Wait::Marriage)
      v.LedCard = g.LedCard;
    v.Choices = ChoicesOf(g);
  }
  return v;
}

}  // namespace drevik
