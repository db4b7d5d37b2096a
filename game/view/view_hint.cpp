#include "game/view/view_hint.h"

#include <utility>

#include "game/view/view_text.h"

namespace drevik {

GameState StateSeenIn(const SeatView& v) {
  GameState g;
  g.Hand(v.Seat) = v.Hand;
  g.Prikup = v.Prikup;
  g.Played = v.Played;
  for (const Card& k : v.Desk) {
    if (k.Num != 0)
      g.DeskCards.push_back(k);
  }
  g.LastTrick = v.LastTrick;
  g.LastTrickWinner = v.LastTrickWinner;
  g.Dealer = v.Dealer;
  g.Declarer = v.Declarer;
  g.Bid = v.Bid;
  g.Trump = v.Trump;
  g.MarriageSeat = v.MarriageSeat;
  g.Turn = v.Turn;
  g.TrickNo = v.TrickNo;
  g.PassCount = v.PassCount;
  g.GoldenRound = v.GoldenRound;
  g.DealPoints = v.DealPoints;
  g.Voids = v.Voids;
  g.Log = v.Log;
  g.Memory.ShownPrikup = v.ShownPrikup;
  g.Memory.Passed = v.Given;
  g.Memory.Marriages = v.Marriages;
  g.Standings = v.Standings;
  g.Sheet = v.Sheet;
  g.Rules = v.Rules;
  g.Players.Kinds = v.Kinds;
  g.Players.Chosen = v.Kinds;
  g.Players.People = v.People;
  g.GameOver = v.GameOver;
  g.Waiting = v.Waiting;
  g.Offer = v.Offer;
  g.AuctionSeat = v.AuctionSeat;
  g.AuctionTurn = v.AuctionTurn;
  g.InAuction = v.InAuction;
  g.LedCard = v.LedCard;
  return g;
}

SeatView ViewFromSeen(const GameState& g, int seat, const CardList& desk,
                      const std::array<std::uint8_t, SeatCount>& handSizes, int asked,
                      std::vector<Decision> choices) {
  SeatView v;
  v.Seat = static_cast<std::uint8_t>(seat);
  v.People = g.Players.People;
  v.Kinds = g.Players.Kinds;
  v.Hand = g.Hand(seat);
  v.HandSizes = handSizes;
  v.Desk = desk;
  v.Played = g.Played;
  v.LastTrick = g.LastTrick;
  v.LastTrickWinner = g.LastTrickWinner;
  v.Prikup = g.Prikup;
  v.ShownPrikup = g.Memory.ShownPrikup;
  v.Given = g.Memory.Passed;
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
  v.Log = g.Log;
  v.Waiting = g.Waiting;
  v.Asked = static_cast<std::uint8_t>(asked);
  v.Offer = g.Offer;
  v.LedCard = g.LedCard;
  v.Choices = std::move(choices);
  return v;
}

std::optional<Hint> HintFromView(const SeatView& v) {
  // A view from elsewhere is worked on only when it holds together.
  if (v.Asked != v.Seat || CheckView(v))
    return std::nullopt;
  return HintFor(StateSeenIn(v));
}

}  // namespace drevik
