#include "play_candidates.h"

#include "trick.h"

namespace drevik {

namespace {

// Above every card's points, so that a nine is found as the lowest.
constexpr int AboveAce = Ace + 1;

bool Selected(const TKarta& k, int value) {
  return value == -1 || k.Mark == value;
}

bool HeldBackOnFirstLead(const Game& game, const TKarts& hand, const TKarta& k) {
  return game.TrickNo == 1 && game.Rules.test(RuleNoFirstHval) &&
         (k.Points == Queen || k.Points == King) && HasHval(hand, k.Mast);
}

TKarts OfSuit(const TKarts& hand, int suit) {
  TKarts list;
  list.reserve(hand.size());
  for (const TKarta& k : hand) {
    if (k.Mast == suit)
      list.push_back(k);
  }
  return list;
}

}  // namespace

TKarts LeadCards(const Game& game, const TKarts& hand) {
  TKarts list;
  list.reserve(hand.size());
  for (const TKarta& k : hand) {
    if (!HeldBackOnFirstLead(game, hand, k))
      list.push_back(k);
  }
  if (list.empty())
    return OfSuit(hand, Spades);
  return list;
}

TKarts FollowCards(const Game& game, const TKarta& lead, const TKarts& hand) {
  if (HasMast(lead.Mast, hand))
    return OfSuit(hand, lead.Mast);
  if (game.Trump != 0 && HasMast(game.Trump, hand))
    return OfSuit(hand, game.Trump);
  return hand;
}

int HighestMarked(const TKarts& list, int value) {
  int best = -1;
  int found = -1;
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (Selected(list[i], value) && list[i].Points > best) {
      best = list[i].Points;
      found = static_cast<int>(i);
    }
  }
  return found;
}

int LowestMarked(const TKarts& list, int value) {
  int best = AboveAce;
  int found = -1;
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (Selected(list[i], value) && list[i].Points < best) {
      best = list[i].Points;
      found = static_cast<int>(i);
    }
  }
  return found;
}

}  // namespace drevik
