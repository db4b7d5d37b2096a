#include "game/table/row_as_laid.h"

#include <algorithm>
#include <cstddef>
#include <optional>

#include "game/model/player_kind.h"

namespace drevik {

namespace {

bool SeatPlayed(const CardList& list, int seat, int num) {
  return std::any_of(list.begin(), list.end(),
                     [seat, num](const Card& k) { return k.Num == num && k.Seat == seat; });
}

// The seat has held the card since the pass: in its hand, or played by it to a trick.
bool HeldSinceThePass(const GameState& g, int seat, int num) {
  return HoldsCard(g.Hand(seat), num) || SeatPlayed(g.DeskCards, seat, num) ||
         SeatPlayed(g.Played, seat, num);
}

CardList DeckCards(const GameState& g, int from, int count) {
  CardList cards;
  for (int i = from; i < from + count; ++i)
    cards.push_back(CardOfNum(g.Deck[static_cast<std::size_t>(i)]));
  return cards;
}

// The card passed to a seat that did not declare: the one it has held since the pass that was
// not dealt to it.
std::optional<int> PassedTo(const GameState& g, int seat) {
  const CardList dealt = DeckCards(g, seat * HandSize, HandSize);
  std::optional<int> passed;
  for (int num = 1; num <= CardCount; ++num) {
    if (!HeldSinceThePass(g, seat, num) || HoldsCard(dealt, num))
      continue;
    if (passed)
      return std::nullopt;
    passed = num;
  }
  return passed;
}

// The rows were last laid out as the pass closed: a person's by suit; a computer's in the order
// its hand had then, the dealt cards as dealt, the declarer's with the prikup after them less
// the cards it gave (each taken out as the game takes a card out of a hand), another's with
// the card given to it last.
std::optional<CardList> RowOfThePass(const GameState& g, int seat) {
  CardList row = DeckCards(g, seat * HandSize, HandSize);
  if (seat == g.Declarer) {
    for (const Card& k : DeckCards(g, SeatCount * HandSize, PrikupSize))
      row.push_back(k);
    for (int to = 0; to < SeatCount; ++to) {
      if (to == seat)
        continue;
      const std::optional<int> passed = PassedTo(g, to);
      if (!passed || !HoldsCard(row, *passed))
        return std::nullopt;
      RemoveCard(row, *passed);
    }
  } else {
    const std::optional<int> passed = PassedTo(g, seat);
    if (!passed)
      return std::nullopt;
    row.push_back(CardOfNum(*passed));
  }
  if (IsPerson(g.Players, seat))
    SortBySuit(row);
  return row;
}

// In the pass the declarer's row keeps the places its cards took as the prikup joined it (the
// dealt cards, then the prikup's): a card given lies on the desk, its place in the row empty.
CardList RowBeforeThePass(const GameState& g) {
  const auto held = [&g](int num) {
    return HoldsCard(g.Hand(g.Declarer), num) || HoldsCard(g.DeskCards, num);
  };
  CardList row;
  const int dealt = g.Declarer * HandSize;
  for (int i = 0; i < CardCount; ++i) {
    const bool declarers = (i >= dealt && i < dealt + HandSize) || i >= SeatCount * HandSize;
    const int num = g.Deck[static_cast<std::size_t>(i)];
    if (declarers && held(num))
      row.push_back(CardOfNum(num));
  }
  return row;
}

// Every card of the row is one the seat has held since the pass, and every card in its hand
// has its place in the row.
bool FitsTheHand(const GameState& g, int seat, const CardList& row) {
  const auto had = [&](const Card& k) { return HeldSinceThePass(g, seat, k.Num); };
  const auto placed = [&](const Card& k) { return HoldsCard(row, k.Num); };
  const CardList& hand = g.Hand(seat);
  return std::all_of(row.begin(), row.end(), had) && std::all_of(hand.begin(), hand.end(), placed);
}

}  // namespace

CardList RowAsLaid(const GameState& g, int seat) {
  const CardList& hand = g.Hand(seat);
  if (g.Declarer >= SeatCount)
    return hand;
  if (g.TrickNo > 0) {
    const std::optional<CardList> row = RowOfThePass(g, seat);
    return row && FitsTheHand(g, seat, *row) ? *row : hand;
  }
  const bool passing = g.Waiting == Wait::Pass || g.Waiting == Wait::TakeCards;
  if (passing && seat == g.Declarer) {
    const CardList row = RowBeforeThePass(g);
    return row.size() == hand.size() + g.DeskCards.size() ? row : hand;
  }
  return hand;
}

}  // namespace drevik
