#pragma once

#include "game/game_state.h"

namespace drevik {

// Copies of the hand's cards a computer seat may lead, in hand order: no queen
// or king of a held marriage on the first lead when that is forbidden; a hand of
// nothing else leads its spades.
CardList LeadCards(const Game& game, const CardList& hand);

// Copies of the hand's cards that may follow `lead`, in hand order.
CardList FollowCards(const Game& game, const Card& lead, const CardList& hand);

// Index of the first entry with the most Points among those whose Mark is
// `value` (every entry when `value` is -1); -1 when none.
int HighestMarked(const CardList& list, int value);

// Index of the first entry with the fewest Points among those whose Mark is
// `value` (every entry when `value` is -1); -1 when none.
int LowestMarked(const CardList& list, int value);

}  // namespace drevik
