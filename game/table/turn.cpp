/*
 * Works out which seat is to act and which card led, only reading the game. SeatToAct goes by what
 * the game waits for, SeatToActAfter by an event just applied; both step round the table with
 * NextSeat where the answer is another seat.
 */
#include "game/table/turn.h"

#include <variant>

#include "game/model/player_kind.h"

namespace drevik {

namespace {

bool StillBidding(const GameState& g, int seat) {
  return (g.InAuction >> seat & 1) != 0;
}

// The next seat after seat that is still in the auction, NoSeat once the auction is won.
int NextBidder(const GameState& g, int seat) {
  int left = 0;
  for (int s = 0; s < SeatCount; ++s)
    left += StillBidding(g, s) ? 1 : 0;
  if (left < 2)
    return NoSeat;
  // At least two seats are still in here, so the loop is sure to meet another bidder. With
  // InAuction 5 (seats 0 and 2) and a bid from seat 0, the answer is 2.
  int next = NextSeat(seat);
  while (!StillBidding(g, next))
    next = NextSeat(next);
  return next;
}

// The first person after the declarer: the one "Берем" is asked of.
int Receiver(const GameState& g) {
  for (int seat = NextSeat(g.Declarer); seat != g.Declarer; seat = NextSeat(seat)) {
    if (IsPerson(g.Players, seat))
      return seat;
  }
  return NoSeat;
}

}  // namespace

int SeatToAct(const GameState& g) {
  switch (g.Waiting) {
    case Wait::ThrowIn:
      return g.Offer.Seat;
    case Wait::Bid:
      return g.AuctionSeat;
    case Wait::Pass:
    case Wait::Contract:
      return g.Declarer;
    case Wait::TakeCards:
      return Receiver(g);
    case Wait::Card:
    case Wait::Marriage:
      return g.Turn;
    case Wait::Deal:
    case Wait::NextTrick:
      break;
  }
  return NoSeat;
}

std::optional<int> SeatToActAfter(const Event& event, const GameState& now) {
  // The desk already holds this card, so after the third one nobody is next to play.
  if (const auto* played = std::get_if<CardPlayed>(&event))
    return now.DeskCards.size() < SeatCount ? NextSeat(played->Seat) : NoSeat;
  if (const auto* bid = std::get_if<BidMade>(&event))
    return NextBidder(now, bid->Seat);
  if (const auto* contract = std::get_if<ContractDeclared>(&event))
    return contract->Seat;  // the declarer leads the first trick
  if (std::holds_alternative<TrickStarted>(event))
    return now.Turn;
  if (std::holds_alternative<DeclarerFixed>(event) || std::holds_alternative<TrickTaken>(event) ||
      std::holds_alternative<DealScored>(event) || std::holds_alternative<GameStarted>(event) ||
      std::holds_alternative<TableCleared>(event))
    return NoSeat;
  return std::nullopt;
}

int LedCard(const GameState& g) {
  // Passed cards lie on the desk too before the first trick, so the front card counts as a lead
  // only once TrickNo is above 0.
  return g.TrickNo > 0 && !g.DeskCards.empty() ? g.DeskCards.front().Num : 0;
}

}  // namespace drevik
