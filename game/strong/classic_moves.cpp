#include "game/strong/classic_moves.h"

#include "game/classic/card_choice.h"
#include "game/classic/classic_choice.h"
#include "game/classic/classic_limits.h"

namespace drevik {

namespace {

void AddCards(CardList& list, CardMask cards) {
  for (; cards != 0; cards &= cards - 1)
    list.push_back(CardOfNum(NumsByBit[static_cast<std::size_t>(LowestBit(cards))]));
}

}  // namespace

ClassicMoves::ClassicMoves(const GameState& game) : voids_(game.Voids) {
  table_.Rules = game.Rules;
  table_.Standings = game.Standings;
  table_.Players = game.Players;
  table_.Declarer = game.Declarer;
  table_.Bid = game.Bid;
}

std::uint8_t ClassicMoves::SeatsOf(const GameState& game, int seat) {
  std::uint8_t seats = 0;
  for (int x = 0; x < SeatCount; ++x) {
    if (x != seat && !IsPerson(game.Players, x) &&
        game.Players.Kinds[static_cast<std::size_t>(x)] == PlayerKind::Classic)
      seats |= static_cast<std::uint8_t>(1 << x);
  }
  return seats;
}

int ClassicMoves::Move(const OpenDeal& deal) {
  GameState& g = table_;
  const int seat = deal.ToMove();
  g.Hand(seat).clear();
  AddCards(g.Hand(seat), deal.Hands[static_cast<std::size_t>(seat)]);
  g.DeskCards.clear();
  CardMask desk = 0;
  for (int i = 0; i < deal.DeskCount; ++i) {
    Card k = CardOfNum(NumsByBit[deal.Desk[static_cast<std::size_t>(i)]]);
    k.Seat = static_cast<std::uint8_t>((deal.Leader + i) % SeatCount);
    g.DeskCards.push_back(k);
    desk |= 1u << deal.Desk[static_cast<std::size_t>(i)];
  }
  g.Played.clear();
  AddCards(g.Played, WholeDeck & ~(deal.Hands[0] | deal.Hands[1] | deal.Hands[2]) & ~desk);
  g.Voids = voids_;
  for (int suit = Spades; suit <= Hearts; ++suit) {
    if ((SuitSetOf(g.Played, suit) | SuitSetOf(g.DeskCards, suit)) == FullSuit) {
      for (auto& voids : g.Voids)
        voids[static_cast<std::size_t>(suit)] = true;
    }
  }
  g.Trump = deal.Trump;
  g.TrickNo = deal.TrickNo;
  const int num = classic::IsComputer(seat) ? ChooseCard(g, seat).Num : ClassicCard(g, seat);
  const CardMask legal = LegalMoves(deal);
  const CardMask chosen = num != 0 ? 1u << BitOfNum(num) : 0;
  // A rule's card is always legal; the lowest stands in should it not be.
  return (legal & chosen) != 0 ? BitOfNum(num) : LowestBit(legal);
}

}  // namespace drevik
