/*
 * Decides which two cards a declaring computer seat gives away and what contract it names. For the
 * pass, each card gets a keep score from its rank and its suit, and the two least worth keeping
 * go, the first to the human and the second to the other computer seat. The contract starts from
 * the bid and rises with the hand's value or the seat's standing near the barrel.
 */
#include "game/classic/pass_choice.h"

#include <cstdint>

#include "game/classic/classic_limits.h"
#include "game/classic/hand_value.h"
#include "game/classic/play_candidates.h"
#include "game/model/scoring.h"

namespace drevik {

namespace {

using namespace classic;

// A suit of one or two cards worth less than a queen: nines and jacks.
constexpr int ShortSuitPoints = 3;
constexpr int LongSuit = 3;
constexpr int BarrelLastDeal = 2;

// The keep score of one card; `suit` sums up the card's suit in the hand.
int KeepScore(const Card& card, const SuitSummary& suit, bool sure) {
  const int p = card.Points;
  const int s = card.Suit;
  const int n = suit.count;
  const bool married = HasMarriage(suit.set);
  // The score starts at 1 and can drop only once, so it never goes negative and fits the unsigned
  // byte it is stored in.
  int score = 1;
  if (suit.points < ShortSuitPoints && (n == 1 || n == 2))
    --score;
  if (p > Jack)
    ++score;
  if (p > King)
    ++score;
  if (sure)
    score += 2;
  if (p == Ace)
    ++score;
  if (n > LongSuit)
    ++score;
  // Favours the small card that covers a ten: of a nine and a ten alone in a suit, the nine scores
  // 2 and the ten 3.
  if (p < Ten && n == 2 && (suit.set & PointBit(Ten)))
    ++score;
  if ((p == Queen || p == King) && married)
    score += s == Diamonds || s == Hearts ? 2 : 1;
  if (married)
    ++score;
  return score;
}

// The card least worth keeping: lowest keep score, then fewest points, then hand order.
int LeastKept(const CardList& scored) {
  if (scored.empty())
    return -1;
  int least = UINT8_MAX;
  for (const Card& k : scored) {
    if (k.Keep < least)
      least = k.Keep;
  }
  return LowestWhere(scored, [least](const Card& k) { return k.Keep == least; });
}

}  // namespace

CardList KeepScores(const CardList& hand) {
  const HandSummary summary = Summarize(hand);
  CardList scored = hand;
  for (Card& k : scored) {
    const bool inDeck = k.Suit >= Spades && k.Suit <= Hearts;
    const SuitSummary suit = inDeck ? summary[k.Suit] : SuitSummary{};
    // IsSure calls an empty summary sure, so the inDeck test keeps that bonus from a card outside
    // the four suits.
    k.Keep = static_cast<std::uint8_t>(KeepScore(k, suit, inDeck && IsSure(suit)));
  }
  return scored;
}

PassCards ChoosePassCards(const CardList& hand) {
  CardList scored = KeepScores(hand);
  PassCards pass;
  const int first = LeastKept(scored);
  if (first < 0)
    return pass;
  pass.ToHuman = scored[static_cast<std::size_t>(first)].Num;
  scored.erase(scored.begin() + first);
  // The scores still come from the full hand; they are not worked out again once the first card
  // has left.
  const int second = LeastKept(scored);
  if (second >= 0)
    pass.ToOther = scored[static_cast<std::size_t>(second)].Num;
  return pass;
}

int ClassicSeatContract(const GameState& game, int seat) {
  if (!IsComputer(seat))
    return game.Bid;
  const CardList& hand = game.Hand(seat);
  const Standing& own = game.Score(seat);
  const int extra = FinishExtra(game.Rules);
  const bool married = CountMarriages(hand) > 0;
  // Rounded down to a whole bid step: 68 becomes 65.
  const int value = HandValue(hand) / BidStep * BidStep;
  const int need = Barrel - own.Score;
  // Names just enough to reach the barrel, even when the hand is worth more. For a seat already on
  // the barrel need is 0, so the later cases decide.
  if (value > need && game.Bid < need)
    return need;
  if (own.Score == Barrel && own.Bolts == BarrelLastDeal && game.Bid < FinishBid + extra)
    return married && extra > 0 ? FinishBid + extra : FinishBid;
  if (game.Bid < value)
    return value;
  return game.Bid;
}

}  // namespace drevik
