#include "game/classic/play_candidates.h"

#include "game/model/trick.h"

namespace drevik {

namespace {

bool HeldBackOnFirstLead(const GameState& game, const CardList& hand, const Card& k) {
  return game.TrickNo == 1 && game.Rules.test(RuleNoFirstMarriage) &&
         (k.Points == Queen || k.Points == King) && HasMarriage(hand, k.Suit);
}

CardList OfSuit(const CardList& hand, int suit) {
  CardList list;
  for (const Card& k : hand) {
    if (k.Suit == suit)
      list.push_back(k);
  }
  return list;
}

}  // namespace

CardList LeadCards(const GameState& game, const CardList& hand) {
  CardList list;
  for (const Card& k : hand) {
    if (!HeldBackOnFirstLead(game, hand, k))
      list.push_back(k);
  }
  if (list.empty())
    return OfSuit(hand, Spades);
  return list;
}

CardList FollowCards(const GameState& game, const Card& lead, const CardList& hand) {
  if (HasSuit(lead.Suit, hand))
    return OfSuit(hand, lead.Suit);
  if (game.Trump != 0 && HasSuit(game.Trump, hand))
    return OfSuit(hand, game.Trump);
  return hand;
}

}  // namespace drevik
