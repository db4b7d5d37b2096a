#pragma once

// The card play of a deal stepped by the game's own rules (legal cards,
// marriages, the trick's winner, the scoring), for tests of the solver and the
// strong player against them.

#include <algorithm>
#include <random>

#include "game/model/scoring.h"
#include "game/model/trick.h"

namespace drevik::test {

inline bool DealPlayedOut(const GameState& g) {
  return g.DeskCards.empty() && g.Hand(0).empty() && g.Hand(1).empty() && g.Hand(2).empty();
}

inline CardList LegalCards(const GameState& g) {
  CardList legal;
  const CardList& hand = g.Hand(g.Turn);
  for (const Card& k : hand) {
    if (IsLegalCard(hand, k, g.DeskCards, g.Trump))
      legal.push_back(k);
  }
  return legal;
}

// The seat to move plays card: a marriage it declares, the trick it completes.
inline void PlayByRules(GameState& g, const Card& card) {
  const int seat = g.Turn;
  if (DeclaresMarriage(g.Hand(seat), card, g.DeskCards, g.TrickNo, g.Rules))
    DeclareMarriage(g, seat, card.Suit);
  RemoveCard(g.Hand(seat), card.Num);
  Card k = CardOfNum(card.Num);
  k.Seat = static_cast<std::uint8_t>(seat);
  g.DeskCards.push_back(k);
  if (g.DeskCards.size() < SeatCount) {
    g.Turn = static_cast<std::uint8_t>(NextSeat(seat));
    return;
  }
  g.Turn = static_cast<std::uint8_t>(*TrickWinner(g));
  for (const Card& d : g.DeskCards)
    g.Played.push_back(d);
  g.DeskCards.clear();
  ++g.TrickNo;
}

// The finished deal as the scoring values it, for the declarer's side: twice
// the declarer's value less the defenders'.
inline int ScoredValue(GameState g) {
  g.GoldenRound = 0;
  ScoreDeal(g);
  int value = 2 * g.Points(g.Declarer);
  for (int seat = 0; seat < SeatCount; ++seat) {
    if (seat != g.Declarer)
      value -= g.Points(seat);
  }
  return value;
}

// Every line of play tried, by the game's rules: the deal's value with the
// declarer making it as large as he can and the defenders as small.
inline int BruteForce(const GameState& g, bool declarerPoints) {
  if (DealPlayedOut(g))
    return declarerPoints ? g.Points(g.Declarer) : ScoredValue(g);
  const bool maximizing = g.Turn == g.Declarer;
  int best = maximizing ? -100000 : 100000;
  for (const Card& k : LegalCards(g)) {
    GameState next = g;
    PlayByRules(next, k);
    const int v = BruteForce(next, declarerPoints);
    best = maximizing ? std::max(best, v) : std::min(best, v);
  }
  return best;
}

}  // namespace drevik::test
