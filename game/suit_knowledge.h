#pragma once

#include "game_state.h"

namespace drevik {

// The greatest element of a set of card points; -1 for the empty set.
int TopPoints(TPointSet set);
// The smallest element of a set of card points; -1 for the empty set.
int BottomPoints(TPointSet set);
// Is the card with these points the highest of its suit still in play, when
// `known` holds the cards of the suit that are accounted for?
bool IsTopCard(int points, TPointSet known);

// Cards of `suit` the seat with `hand` cannot see: neither in its hand, nor
// played, nor on the desk. The two other seats hold them.
TPointSet HiddenSet(const Game& game, const TKarts& hand, int suit);

// True when no other seat can hold both cards of any marriage, judged from
// `hand` and the played pile.
bool NoHvalLeft(const Game& game, const TKarts& hand);

// Is `card` of computer seat `seat` certain to take the trick on the desk?
bool SureWinner(const Game& game, const TKarta& card, int seat);

}  // namespace drevik
