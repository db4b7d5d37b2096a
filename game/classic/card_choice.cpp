/*
 * Picks the card a computer seat plays by trying rules in a fixed order on its candidate cards.
 * Each candidate is first marked as a sure winner or not; then come the sure cards, a marriage
 * lead and the weights, each tried only when the step before found nothing. The rules pass around
 * an index into the candidate list, with -1 for no choice. Leading from a marriage also changes
 * the game, through DeclareMarriage.
 */
#include "game/classic/card_choice.h"

#include "game/classic/play_candidates.h"
#include "game/classic/suit_knowledge.h"
#include "game/classic/weigh_cards.h"
#include "game/model/trick.h"

namespace drevik {

namespace {

// The weight scan starts here: a lead of weight 5 is never picked by it.
constexpr int TopWeight = 4;
// With this many cards or more and this many trumps, sure winners wait.
constexpr int HoldBackCards = 5;
constexpr int HoldBackTrumps = 3;

bool MarriageAllowed(const GameState& game) {
  return game.TrickNo > 1 || !game.Rules.test(RuleNoFirstMarriage);
}

bool HoldBack(const GameState& game, const CardList& hand, const SeenCards& seen) {
  return game.Trump != 0 && CountMarriages(hand) == 0 && CountSuit(hand, 0) >= HoldBackCards &&
         CountSuit(hand, game.Trump) >= HoldBackTrumps && NoMarriageLeft(seen);
}

// A lead takes the dearest sure card, a follow the cheapest one. While HoldBack holds, the
// cheapest card that is not sure goes instead; if all are sure, the -1 leaves the choice to the
// weights.
int SureChoice(const GameState& game, const CardList& hand, const SeenCards& seen,
               const CardList& candidates) {
  if (HoldBack(game, hand, seen))
    return LowestWhere(candidates, [](const Card& k) { return !k.Sure; });
  const auto sure = [](const Card& k) { return k.Sure; };
  if (game.DeskCards.empty())
    return HighestWhere(candidates, sure);
  return LowestWhere(candidates, sure);
}

// The queen or king of the dearest marriage among the candidates.
int MarriageLead(const CardList& candidates) {
  const SuitSets sets = SuitSetsOf(candidates);
  for (int suit = Hearts; suit >= Spades; --suit) {
    if (!HasMarriage(SetOf(sets, suit)))
      continue;
    for (std::size_t i = 0; i < candidates.size(); ++i) {
      const Card& k = candidates[i];
      if (k.Suit == suit && (k.Points == Queen || k.Points == King))
        return static_cast<int>(i);
    }
  }
  return -1;
}

// Goes from the highest weight down and takes the cheapest card of the first weight found. If
// every candidate weighs 5, it returns -1 and ChooseCard falls back to the first candidate.
int WeighedChoice(const GameState& game, const SeenCards& seen, CardList& candidates, int seat) {
  WeighCards(game, seen, candidates, seat);
  for (int w = TopWeight; w >= 0; --w) {
    const int i = LowestWhere(candidates, [w](const Card& k) { return k.Weight == w; });
    if (i >= 0)
      return i;
  }
  return -1;
}

CardList Candidates(const GameState& game, const CardList& hand) {
  CardList list =
      game.DeskCards.empty() ? LeadCards(game, hand) : FollowCards(game, game.DeskCards[0], hand);
  // Only a hand that cannot arise in a deal leaves nothing; it may play any card.
  if (list.empty())
    return hand;
  return list;
}

}  // namespace

CardChoice ChooseCard(GameState& game, int seat) {
  const CardList& hand = game.Hand(seat);
  if (hand.empty())
    return {};
  const bool leading = game.DeskCards.empty();
  const SeenCards seen = SeenBy(game, hand);
  CardList candidates = Candidates(game, hand);
  for (Card& k : candidates)
    k.Sure = SureWinner(game, seen, k, seat);

  int choice = 0;
  bool byRule = true;
  // A lone candidate skips the rules and still counts as picked by rule.
  if (candidates.size() > 1) {
    choice = SureChoice(game, hand, seen, candidates);
    if (choice < 0 && leading && MarriageAllowed(game))
      choice = MarriageLead(candidates);
    if (choice < 0)
      choice = WeighedChoice(game, seen, candidates, seat);
    if (choice < 0) {
      byRule = false;
      choice = 0;
    }
  }

  const Card card = candidates[static_cast<std::size_t>(choice)];
  // Tested whichever rule chose the card, so a queen or king led as a sure winner declares its
  // marriage too. Both halves must be among the candidates.
  if (leading && (card.Points == Queen || card.Points == King) &&
      HasMarriage(candidates, card.Suit) && MarriageAllowed(game))
    DeclareMarriage(game, seat, card.Suit);
  return {card.Num, byRule};
}

}  // namespace drevik
