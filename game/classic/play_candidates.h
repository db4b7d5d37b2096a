#pragma once

#include "game/model/game_state.h"

namespace drevik {

// Copies of the hand's cards a computer seat may lead, in hand order: no queen
// or king of a held marriage on the first lead when that is forbidden; a hand of
// nothing else leads its spades.
CardList LeadCards(const GameState& game, const CardList& hand);

// Copies of the hand's cards that may follow `lead`, in hand order.
CardList FollowCards(const GameState& game, const Card& lead, const CardList& hand);

// Index of the first entry with the most Points among those `selected` picks;
// -1 when none.
template <class Selected>
int HighestWhere(const CardList& list, Selected selected) {
  int best = -1;
  int found = -1;
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (selected(list[i]) && list[i].Points > best) {
      best = list[i].Points;
      found = static_cast<int>(i);
    }
  }
  return found;
}

// Index of the first entry with the fewest Points among those `selected` picks;
// -1 when none.
template <class Selected>
int LowestWhere(const CardList& list, Selected selected) {
  constexpr int AboveAce = Ace + 1;  // so that a nine is found as the lowest
  int best = AboveAce;
  int found = -1;
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (selected(list[i]) && list[i].Points < best) {
      best = list[i].Points;
      found = static_cast<int>(i);
    }
  }
  return found;
}

}  // namespace drevik
