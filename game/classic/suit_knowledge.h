#pragma once

#include "game/model/game_state.h"

namespace drevik {

// The greatest element of a set of card points; -1 for the empty set.
int TopPoints(PointSet set);
// The smallest element of a set of card points; -1 for the empty set.
int BottomPoints(PointSet set);
// Is the card with these points the highest of its suit still in play, when
// `known` holds the cards of the suit that are accounted for?
bool IsTopCard(int points, PointSet known);

// What the seat holding `hand` sees of the deal, suit by suit: its own cards,
// the pile of played cards and the desk. Gathered once for a decision, so that
// weighing each candidate does not scan the lists again.
struct SeenCards {
  SuitSets own{}, played{}, desk{};

  PointSet ownAndPlayed(int suit) const { return SetOf(own, suit) | SetOf(played, suit); }
};

SeenCards SeenBy(const GameState& game, const CardList& hand);

// Cards of `suit` the seat with `hand` cannot see: neither in its hand, nor
// played, nor on the desk. The two other seats hold them.
PointSet HiddenSet(const GameState& game, const CardList& hand, int suit);
PointSet HiddenSet(const SeenCards& seen, int suit);

// True when no other seat can hold both cards of any marriage, judged from
// `hand` and the played pile.
bool NoMarriageLeft(const GameState& game, const CardList& hand);
bool NoMarriageLeft(const SeenCards& seen);

// Is `card` of computer seat `seat` certain to take the trick on the desk?
// `seen` is what that seat sees, SeenBy(game, game.Hand(seat)).
bool SureWinner(const GameState& game, const Card& card, int seat);
bool SureWinner(const GameState& game, const SeenCards& seen, const Card& card, int seat);

}  // namespace drevik
