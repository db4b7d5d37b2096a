#include "game/hint.h"

#include "game/bidding.h"
#include "game/computer_play.h"
#include "game/pass_choice.h"
#include "game/throw_in_choice.h"

namespace drevik {

namespace {

constexpr std::uint8_t On(int seat) {
  return static_cast<std::uint8_t>(NextSeat(seat));
}

template <typename T>
std::array<T, SeatCount> MovedOn(const std::array<T, SeatCount>& bySeat) {
  std::array<T, SeatCount> moved{};
  for (int seat = 0; seat < SeatCount; ++seat)
    moved[On(seat)] = bySeat[static_cast<std::size_t>(seat)];
  return moved;
}

void MoveSeats(CardList& list) {
  for (Card& k : list)
    k.Seat = On(k.Seat);
}

}  // namespace

GameState SeatsMovedOn(const GameState& g) {
  GameState m = g;
  m.Hands = MovedOn(g.Hands);
  MoveSeats(m.Played);
  MoveSeats(m.DeskCards);
  MoveSeats(m.LastTrick);
  m.LastTrickWinner = On(g.LastTrickWinner);
  m.Dealer = On(g.Dealer);
  m.Declarer = On(g.Declarer);
  m.MarriageSeat = On(g.MarriageSeat);
  m.Turn = On(g.Turn);
  m.DealPoints = MovedOn(g.DealPoints);
  m.Voids = MovedOn(g.Voids);
  m.Standings = MovedOn(g.Standings);
  for (std::size_t row = 0; row < g.Sheet.size(); ++row) {
    for (int seat = 0; seat < SeatCount; ++seat)
      m.Sheet[row].Cells[ScoreColumn(On(seat))] = g.Sheet[row].Cells[ScoreColumn(seat)];
  }
  m.Offer.Seat = On(g.Offer.Seat);
  m.AuctionSeat = On(g.AuctionSeat);
  m.InAuction = 0;
  for (int seat = 0; seat < SeatCount; ++seat) {
    if (g.InAuction & (1 << seat))
      m.InAuction = static_cast<std::uint8_t>(m.InAuction | (1 << On(seat)));
  }
  m.Log.clear();
  return m;
}

std::optional<Hint> HintFor(const GameState& game) {
  Hint hint{.For = game.Waiting};
  switch (game.Waiting) {
    case Wait::Card: {
      GameState moved = SeatsMovedOn(game);
      hint.Card = ChooseCard(moved, LeftSeat).Num;
      return hint;
    }
    case Wait::Pass: {
      if (game.PassCount != 0 || game.Hand(Human).size() < 2)
        return std::nullopt;
      // Seen from the left seat, "the human" is the right and "the other" the left.
      const PassCards pass = ChoosePassCards(game.Hand(Human));
      hint.ToRight = pass.ToHuman;
      hint.ToLeft = pass.ToOther;
      return hint;
    }
    case Wait::Bid: {
      const GameState moved = SeatsMovedOn(game);
      hint.Bid = ComputerBid(moved, game.AuctionTurn, game.Bid, LeftSeat);
      return hint;
    }
    case Wait::Contract:
      hint.Bid = ComputerContract(SeatsMovedOn(game), LeftSeat);
      return hint;
    case Wait::ThrowIn: {
      const GameState moved = SeatsMovedOn(game);
      hint.Yes = ComputerRefuses(moved, moved.Offer);
      return hint;
    }
    default:
      return std::nullopt;
  }
}

}  // namespace drevik
