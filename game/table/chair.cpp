#include "game/table/chair.h"

#include <algorithm>
#include <cstddef>
#include <variant>

#include "game/model/deal_log.h"
#include "game/model/deal_memory.h"
#include "game/model/score_types.h"
#include "game/model/seats_moved.h"

namespace drevik {

namespace {

std::uint8_t Turned(int seat, int chair) {
  return static_cast<std::uint8_t>(TurnedSeat(seat, chair));
}

// An array by seat, its entries moved to the turned seats.
template <typename T>
std::array<T, SeatCount> TurnedArray(const std::array<T, SeatCount>& bySeat, int chair) {
  std::array<T, SeatCount> out{};
  for (int seat = 0; seat < SeatCount; ++seat)
    out[static_cast<std::size_t>(TurnedSeat(seat, chair))] = bySeat[static_cast<std::size_t>(seat)];
  return out;
}

// The dealt blocks of seven follow their seats; the prikup's block stays last.
std::array<std::uint8_t, CardCount> TurnedDeck(const std::array<std::uint8_t, CardCount>& deck,
                                               int chair) {
  std::array<std::uint8_t, CardCount> out = deck;
  for (int seat = 0; seat < SeatCount; ++seat) {
    const auto from = deck.begin() + seat * HandSize;
    std::copy(from, from + HandSize, out.begin() + TurnedSeat(seat, chair) * HandSize);
  }
  return out;
}

DealLog TurnedLog(const DealLog& log, int chair) {
  DealLog out;
  for (LogEntry entry : log) {
    if (entry.What == LogEntry::Kind::Passed) {
      // A passed card is known to its declarer and to the seat it went to.
      if (entry.Seat != chair && entry.Detail != chair)
        continue;
      entry.Detail = Turned(entry.Detail, chair);
    } else if (entry.What == LogEntry::Kind::Trick) {
      entry.Detail = Turned(entry.Detail, chair);
    }
    entry.Seat = Turned(entry.Seat, chair);
    out.push_back(entry);
  }
  return out;
}

Talk TurnedTalk(Talk words, int chair) {
  if (words.Id == Say::AuctionWon || words.Id == Say::TookTrick || words.Id == Say::ThrownIn)
    words.Seat = Turned(words.Seat, chair);
  return words;
}

// A label that belongs to a seat moves with it.
TextId TurnedLabel(TextId label, int chair) {
  constexpr TextId talk[SeatCount] = {TextId::HumanTalk, TextId::LeftTalk, TextId::RightTalk};
  constexpr TextId points[SeatCount] = {TextId::HumanPoints, TextId::LeftPoints,
                                        TextId::RightPoints};
  for (int seat = 0; seat < SeatCount; ++seat) {
    const int to = TurnedSeat(seat, chair);
    if (label == talk[seat])
      return talk[to];
    if (label == points[seat])
      return points[to];
  }
  return label;
}

ThrowInOffer TurnedOffer(ThrowInOffer offer, int chair) {
  offer.Seat = Turned(offer.Seat, chair);
  return offer;
}

CardTo TurnedCardTo(CardTo to, int chair) {
  to.Seat = Turned(to.Seat, chair);
  return to;
}

// Each kind with its seats turned; the kinds not named here name no seat.
template <typename Other>
Other Turn(Other e, int) {
  return e;
}

TextShown Turn(TextShown e, int chair) {
  return {.Label = TurnedLabel(e.Label, chair), .Words = TurnedTalk(e.Words, chair)};
}

ThrowInAnswered Turn(ThrowInAnswered e, int chair) {
  e.Offer = TurnedOffer(e.Offer, chair);
  return e;
}

ThrowInShown Turn(ThrowInShown e, int chair) {
  e.Offer = TurnedOffer(e.Offer, chair);
  return e;
}

TableCleared Turn(TableCleared e, int chair) {
  return {.Offer = TurnedOffer(e.Offer, chair)};
}

BidMade Turn(BidMade e, int chair) {
  e.Seat = Turned(e.Seat, chair);
  return e;
}

DeclarerFixed Turn(DeclarerFixed e, int chair) {
  e.Seat = Turned(e.Seat, chair);
  return e;
}

PrikupTaken Turn(PrikupTaken e, int chair) {
  e.Seat = Turned(e.Seat, chair);
  return e;
}

HandLaidOut Turn(HandLaidOut e, int chair) {
  return {.Seat = Turned(e.Seat, chair)};
}

PassStarted Turn(PassStarted e, int chair) {
  e.Declarer = Turned(e.Declarer, chair);
  for (CardTo& given : e.Given)
    given = TurnedCardTo(given, chair);
  return e;
}

CardPassed Turn(CardPassed e, int chair) {
  return {.Passed = TurnedCardTo(e.Passed, chair)};
}

PassFinished Turn(PassFinished e, int chair) {
  for (CardTo& passed : e.Passed)
    passed = TurnedCardTo(passed, chair);
  return e;
}

PassedCardJoined Turn(PassedCardJoined e, int chair) {
  return {.Joined = TurnedCardTo(e.Joined, chair)};
}

ContractDeclared Turn(ContractDeclared e, int chair) {
  e.Seat = Turned(e.Seat, chair);
  return e;
}

CardPlayed Turn(CardPlayed e, int chair) {
  e.Seat = Turned(e.Seat, chair);
  return e;
}

TrickTaken Turn(TrickTaken e, int chair) {
  e.Seat = Turned(e.Seat, chair);
  return e;
}

CardSwept Turn(CardSwept e, int chair) {
  e.Winner = Turned(e.Winner, chair);
  return e;
}

MessageShown Turn(MessageShown e, int chair) {
  return {.Words = TurnedTalk(e.Words, chair)};
}

// What a seat is not shown: the cards of the pass, face down between the declarer
// and the seat each goes to; a card a person passes, to all but the declarer until the pass
// is given (it may be taken back). The other kinds show every card they name to all.
struct Hider {
  int seat;
  int declarer;

  bool Sees(const CardTo& passed) const { return seat == declarer || seat == passed.Seat; }
  void Hide(CardTo& passed) const {
    if (!Sees(passed))
      passed.Card = NoCard;
  }

  template <typename Other>
  void operator()(Other&) const {}
  void operator()(PassStarted& e) const {
    for (CardTo& given : e.Given) {
      if (seat != e.Declarer && seat != given.Seat)
        given.Card = NoCard;
    }
  }
  void operator()(CardPassed& e) const {
    if (seat != declarer)
      e.Passed.Card = NoCard;
  }
  void operator()(PassTakenBack& e) const {
    if (seat != declarer)
      std::fill(e.Cards.begin(), e.Cards.end(), NoCard);
  }
  void operator()(PassFinished& e) const {
    for (CardTo& passed : e.Passed)
      Hide(passed);
  }
  void operator()(PassedCardJoined& e) const { Hide(e.Joined); }
};

}  // namespace

GameState TurnedGame(const GameState& g, int chair) {
  // The seats move as they do for the classic players' move of a seat; what those do not
  // read turns besides: the deal's order of the cards, the log, who declared each row.
  GameState out = SeatsMoved(g, (SeatCount - chair) % SeatCount);
  out.Deck = TurnedDeck(g.Deck, chair);
  out.Log = TurnedLog(g.Log, chair);
  for (ScoreRow& row : out.Sheet) {
    if (row.Declarer != ScoreRow::NoDeclarer)
      row.Declarer = static_cast<std::int8_t>(TurnedSeat(row.Declarer, chair));
  }
  return out;
}

Event TurnedEvent(const Event& event, int chair) {
  return std::visit([chair](const auto& e) -> Event { return Turn(e, chair); }, event);
}

Event EventSeenBy(const Event& event, const GameState& now, int seat) {
  Event seen = event;
  std::visit(Hider{.seat = seat, .declarer = now.Declarer}, seen);
  return TurnedEvent(seen, seat);
}

}  // namespace drevik
