// The auction: bids go round from the dealer until one seat is left.
#include "game/classic/bidding.h"
#include "game/classic/hand_value.h"
#include "game/flow/flow_steps.h"
#include "game/flow/human_requests.h"
#include "game/flow/seat_players.h"
#include "game/model/bid.h"
#include "game/model/question_answer.h"

namespace drevik::flow {

namespace {

bool StillIn(const GameState& g, int seat) {
  // InAuction has one bit for each seat: from 0b111, a pass by seat 1 leaves 0b101.
  return (g.InAuction >> seat & 1) != 0;
}

int SeatsIn(const GameState& g) {
  return StillIn(g, Human) + StillIn(g, LeftSeat) + StillIn(g, RightSeat);
}

// The seat's bid, or 0 for a pass, takes effect; the turn goes on.
void Bid(Steps& s, int value) {
  GameState& g = s.game;
  const int seat = g.AuctionSeat;
  if (value <= 0)
    g.InAuction = static_cast<std::uint8_t>(g.InAuction & ~(1 << seat));
  else
    g.Bid = value;
  // Emitted before the turn moves on, so whoever receives the event still sees the bidder in
  // AuctionSeat.
  s.Emit(BidMade{.Seat = static_cast<std::uint8_t>(seat), .Bid = value > 0 ? value : 0});
  g.AuctionSeat = static_cast<std::uint8_t>(NextSeat(seat));
  ++g.AuctionTurn;
}

// Turns go round until one seat is left or a person is to bid.
void ContinueAuction(Steps& s) {
  GameState& g = s.game;
  // Bid starts at OpeningBid, so when two seats pass at once the third becomes declarer at that
  // bid without being asked.
  while (SeatsIn(g) > 1) {
    const int seat = g.AuctionSeat;
    if (!StillIn(g, seat)) {
      g.AuctionSeat = static_cast<std::uint8_t>(NextSeat(seat));
      // Seats that have passed are counted too, which keeps AuctionTurn in step with AuctionSeat.
      ++g.AuctionTurn;
      continue;
    }
    if (PersonAt(g, seat)) {
      g.Waiting = Wait::Bid;
      return;
    }
    Bid(s, PlayerBid(g, g.AuctionTurn, g.Bid, seat));
  }
  g.Declarer = static_cast<std::uint8_t>(StillIn(g, LeftSeat)    ? LeftSeat
                                         : StillIn(g, RightSeat) ? RightSeat
                                                                 : Human);
  s.Emit(DeclarerFixed{.Seat = g.Declarer, .Bid = g.Bid});
  ShowPrikup(s);
}

}  // namespace

QuestionRequest BidRequest(const GameState& g) {
  const int seat = g.AuctionSeat;
  // Adding SeatCount keeps the remainder from going negative: dealer 0 and seat 2 give (0 - 2 + 3)
  // % 3 = 1. The dealer's own seat gives 0.
  return HumanBidRequest(g.Bid, MaxBid(g.Hand(seat)), g.AuctionTurn,
                         (g.Dealer - seat + SeatCount) % SeatCount);
}

void StartAuction(Steps& s) {
  GameState& g = s.game;
  g.Bid = OpeningBid;
  g.InAuction = 0b111;
  g.AuctionSeat = static_cast<std::uint8_t>(g.Dealer >= 0 && g.Dealer < SeatCount ? g.Dealer : 0);
  g.AuctionTurn = 0;
  ContinueAuction(s);
}

void AnswerBid(Steps& s, QuestionAnswer answer) {
  // The request must be rebuilt before Bid moves AuctionSeat on, while the game still stands as it
  // did when the person was asked. A refusal becomes 0, a pass.
  const QuestionAnswer held = OfferedAnswer(BidRequest(s.game), answer);
  Bid(s, held.Ok ? TrackValue(held.Position) : 0);
  ContinueAuction(s);
}

}  // namespace drevik::flow
