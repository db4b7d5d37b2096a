#include "game/classic/suit_knowledge.h"

#include <bit>

namespace drevik {

namespace {

bool Contains(PointSet set, PointSet part) {
  return (set & part) == part;
}

bool Has(PointSet set, int points) {
  return (set & PointBit(points)) != 0;
}

bool IsTrump(const GameState& game, const Card& k) {
  return game.Trump != 0 && k.Suit == game.Trump;
}

// What the seat sees of a trick it is asked about.
struct TrickView {
  const GameState& game;
  const SeenCards& seen;
  const Card& card;
  int next;  // the seat that plays after this one

  int p() const { return card.Points; }
  int m() const { return card.Suit; }
  PointSet known() const { return seen.ownAndPlayed(card.Suit); }
  // No one else can hold a trump: every trump is in this hand or played.
  bool trumpsAccounted() const { return seen.ownAndPlayed(game.Trump) == FullSuit; }
  bool nextVoid(int suit) const {
    return game.Voids[static_cast<std::size_t>(next)][static_cast<std::size_t>(suit)];
  }
};

bool Leading(const TrickView& v) {
  if (v.game.Trump == 0 || IsTrump(v.game, v.card))
    return IsTopCard(v.p(), v.known());
  return v.trumpsAccounted() && IsTopCard(v.p(), v.known());
}

bool SecondWithoutTrump(const TrickView& v, const Card& lead) {
  if (v.m() != lead.Suit || v.p() < lead.Points)
    return false;
  return IsTopCard(v.p(), v.known() | PointBit(lead.Points)) || v.nextVoid(lead.Suit);
}

bool SecondWithTrump(const TrickView& v, const Card& lead) {
  const GameState& g = v.game;
  const bool leadTrump = IsTrump(g, lead);
  if (IsTrump(g, v.card)) {
    if (leadTrump && v.p() < lead.Points)
      return false;
    const PointSet known = leadTrump ? v.known() | PointBit(lead.Points) : v.known();
    return IsTopCard(v.p(), known) || v.nextVoid(g.Trump);
  }
  if (v.m() != lead.Suit || v.p() < lead.Points || !(v.trumpsAccounted() || v.nextVoid(g.Trump)))
    return false;
  return IsTopCard(v.p(), v.known() | PointBit(lead.Points)) || v.nextVoid(v.m());
}

// With two cards on the desk the answer is exact: the trick's own comparison.
bool Third(const TrickView& v, const Card& lead, const Card& second) {
  const GameState& g = v.game;
  if (IsTrump(g, v.card)) {
    return !(IsTrump(g, lead) && lead.Points >= v.p()) &&
           !(IsTrump(g, second) && second.Points >= v.p());
  }
  return v.m() == lead.Suit && !IsTrump(g, lead) && v.p() > lead.Points && !IsTrump(g, second) &&
         (second.Suit != lead.Suit || v.p() > second.Points);
}

}  // namespace

int TopPoints(PointSet set) {
  return set == 0 ? -1 : std::bit_width(static_cast<unsigned>(set)) - 1;
}

int BottomPoints(PointSet set) {
  return set == 0 ? -1 : std::countr_zero(static_cast<unsigned>(set));
}

bool IsTopCard(int points, PointSet known) {
  switch (points) {
    case Ace:
      return true;
    case Ten:
      return Has(known, Ace);
    case King:
      return Contains(known, PointSetOf({King, Ten, Ace}));
    case Queen:
      return Contains(known, PointSetOf({Queen, King, Ten, Ace}));
    case Jack:
      return Contains(known, PointSetOf({Jack, Queen, King, Ten, Ace}));
    case Nine:
      return known == FullSuit;
    default:
      return false;
  }
}

SeenCards SeenBy(const GameState& game, const CardList& hand) {
  return {SuitSetsOf(hand), SuitSetsOf(game.Played), SuitSetsOf(game.DeskCards)};
}

PointSet HiddenSet(const GameState& game, const CardList& hand, int suit) {
  return HiddenSet(SeenBy(game, hand), suit);
}

PointSet HiddenSet(const SeenCards& seen, int suit) {
  const PointSet shown = seen.ownAndPlayed(suit) | SetOf(seen.desk, suit);
  return static_cast<PointSet>(FullSuit & ~shown);
}

bool NoMarriageLeft(const GameState& game, const CardList& hand) {
  return NoMarriageLeft(SeenBy(game, hand));
}

bool NoMarriageLeft(const SeenCards& seen) {
  for (int suit = Spades; suit <= Hearts; ++suit) {
    if ((seen.ownAndPlayed(suit) & QueenKing) == 0)
      return false;
  }
  return true;
}

bool SureWinner(const GameState& game, const Card& card, int seat) {
  return SureWinner(game, SeenBy(game, game.Hand(seat)), card, seat);
}

bool SureWinner(const GameState& game, const SeenCards& seen, const Card& card, int seat) {
  const TrickView v{game, seen, card, NextSeat(seat)};
  const CardList& desk = game.DeskCards;
  switch (desk.size()) {
    case 0:
      return Leading(v);
    case 1:
      return game.Trump == 0 ? SecondWithoutTrump(v, desk[0]) : SecondWithTrump(v, desk[0]);
    case 2:
      return Third(v, desk[0], desk[1]);
    default:
      return false;
  }
}

}  // namespace drevik
