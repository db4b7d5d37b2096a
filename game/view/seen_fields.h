#pragma once

#include <cstddef>

namespace drevik {

// Each field of a seat's view beside the place the game keeps it: each(viewField, gameField)
// for every one, so that one list serves a view made from what a seat sees and the game
// rebuilt from a view. The seat, the hand sizes, the desk (whose face-down cards the game
// has no place for), the seat asked and the choices are the caller's. View is SeatView or
// const SeatView, Game GameState or const GameState.
template <typename View, typename Game, typename Each>
void ForEachSeenField(View& v, Game& g, Each each) {
  each(v.People, g.Players.People);
  each(v.Kinds, g.Players.Kinds);
  each(v.Hand, g.Hands[static_cast<std::size_t>(v.Seat)]);
  each(v.Played, g.Played);
  each(v.LastTrick, g.LastTrick);
  each(v.LastTrickWinner, g.LastTrickWinner);
  each(v.Prikup, g.Prikup);
  each(v.ShownPrikup, g.Memory.ShownPrikup);
  each(v.Given, g.Memory.Passed);
  each(v.Dealer, g.Dealer);
  each(v.Declarer, g.Declarer);
  each(v.Bid, g.Bid);
  each(v.Trump, g.Trump);
  each(v.MarriageSeat, g.MarriageSeat);
  each(v.Turn, g.Turn);
  each(v.PassCount, g.PassCount);
  each(v.TrickNo, g.TrickNo);
  each(v.GoldenRound, g.GoldenRound);
  each(v.AuctionSeat, g.AuctionSeat);
  each(v.AuctionTurn, g.AuctionTurn);
  each(v.InAuction, g.InAuction);
  each(v.DealPoints, g.DealPoints);
  each(v.Voids, g.Voids);
  each(v.Marriages, g.Memory.Marriages);
  each(v.Standings, g.Standings);
  each(v.Sheet, g.Sheet);
  each(v.Rules, g.Rules);
  each(v.GameOver, g.GameOver);
  each(v.Log, g.Log);
  each(v.Said, g.Said);
  each(v.Waiting, g.Waiting);
  each(v.Offer, g.Offer);
  each(v.LedCard, g.LedCard);
}

}  // namespace drevik
