#include "game/model/seats_moved.h"

namespace drevik {

namespace {

template <typename T>
T Moved(T seat, int by) {
  return seat < SeatCount ? static_cast<T>((seat + by) % SeatCount) : seat;
}

void MoveSeats(CardList& list, int by) {
  for (Card& k : list)
    k.Seat = Moved(k.Seat, by);
}

template <typename Array>
Array MovedArray(const Array& a, int by) {
  Array moved = a;
  for (int s = 0; s < SeatCount; ++s)
    moved[static_cast<std::size_t>(Moved(s, by))] = a[static_cast<std::size_t>(s)];
  return moved;
}

// A bit 1 << seat for each seat, moved.
std::uint8_t MovedBits(std::uint8_t bits, int by) {
  std::uint8_t moved = 0;
  for (int s = 0; s < SeatCount; ++s) {
    if (bits >> s & 1)
      moved = static_cast<std::uint8_t>(moved | 1 << Moved(s, by));
  }
  return moved;
}

}  // namespace

GameState SeatsMoved(const GameState& game, int by) {
  GameState g = game;
  g.Hands = MovedArray(game.Hands, by);
  MoveSeats(g.Played, by);
  MoveSeats(g.DeskCards, by);
  MoveSeats(g.LastTrick, by);
  MoveSeats(g.Memory.Passed, by);
  g.Memory.Marriages = MovedArray(game.Memory.Marriages, by);
  g.LastTrickWinner = Moved(game.LastTrickWinner, by);
  g.Dealer = Moved(game.Dealer, by);
  g.Declarer = Moved(game.Declarer, by);
  g.MarriageSeat = Moved(game.MarriageSeat, by);
  g.Turn = Moved(game.Turn, by);
  g.AuctionSeat = Moved(game.AuctionSeat, by);
  g.Offer.Seat = Moved(game.Offer.Seat, by);
  g.DealPoints = MovedArray(game.DealPoints, by);
  g.Voids = MovedArray(game.Voids, by);
  g.Standings = MovedArray(game.Standings, by);
  for (std::size_t row = 0; row < game.Sheet.size(); ++row) {
    for (int s = 0; s < SeatCount; ++s)
      g.Sheet[row].Cells[ScoreColumn(Moved(s, by))] = game.Sheet[row].Cells[ScoreColumn(s)];
  }
  g.Players.Kinds = MovedArray(game.Players.Kinds, by);
  g.Players.Chosen = MovedArray(game.Players.Chosen, by);
  g.InAuction = MovedBits(game.InAuction, by);
  g.Players.People = MovedBits(game.Players.People, by);
  return g;
}

}  // namespace drevik
