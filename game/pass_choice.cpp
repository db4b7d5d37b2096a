#include "pass_choice.h"

#include <array>

#include "computer_limits.h"
#include "hand_value.h"
#include "play_candidates.h"
#include "scoring.h"

namespace drevik {

namespace {

using namespace computer;

// A suit of one or two cards worth less than a queen: nines and jacks.
constexpr int ShortSuitPoints = 3;
constexpr int LongSuit = 3;
constexpr int BarrelLastDeal = 2;

int KeepScore(const TKarta& card, const TKarts& copy, bool sure) {
  const int p = card.Points;
  const int s = card.Mast;
  const int n = CountMast(copy, s);
  const bool married = HasHval(copy, s);
  int score = 1;
  if (SumPoints(copy, s) < ShortSuitPoints && (n == 1 || n == 2))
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
  if (p < Ten && n == 2 && HasCard(s, Ten, copy))
    ++score;
  if ((p == Queen || p == King) && married)
    score += s == Diamonds || s == Hearts ? 2 : 1;
  if (married)
    ++score;
  return score;
}

// The card least worth keeping: lowest keep score, then fewest points, then hand order.
int LeastKept(const TKarts& scored) {
  for (int k = 0; k <= UINT8_MAX; ++k) {
    const int i = LowestMarked(scored, k);
    if (i >= 0)
      return i;
  }
  return -1;
}

}  // namespace

TKarts KeepScores(const TKarts& hand) {
  std::array<bool, Hearts + 1> sure{};
  for (int s = Spades; s <= Hearts; ++s)
    sure[static_cast<std::size_t>(s)] = MastIsSure(hand, s);
  TKarts copy = hand;
  for (TKarta& k : copy)
    k.Mark = 0;
  TKarts scored = copy;
  for (std::size_t i = 0; i < copy.size(); ++i) {
    const std::size_t suit = copy[i].Mast;
    const bool s = suit < sure.size() && sure[suit];
    scored[i].Mark = static_cast<std::uint8_t>(KeepScore(copy[i], copy, s));
  }
  return scored;
}

PassCards ChoosePassCards(const TKarts& hand) {
  TKarts scored = KeepScores(hand);
  PassCards pass;
  const int first = LeastKept(scored);
  if (first < 0)
    return pass;
  pass.ToHuman = scored[static_cast<std::size_t>(first)].Num;
  scored.erase(scored.begin() + first);
  const int second = LeastKept(scored);
  if (second >= 0)
    pass.ToOther = scored[static_cast<std::size_t>(second)].Num;
  return pass;
}

int ComputerContract(const Game& game, int seat) {
  if (!IsComputer(seat))
    return game.Bid;
  const TKarts& hand = game.Hand(seat);
  const TPlayerScore& own = game.Score(seat);
  const int extra = FinishExtra(game.Rules);
  const bool married = CountHval(hand) > 0;
  const int value = HandValue(hand) / BidStep * BidStep;
  const int need = Barrel - own.Score;
  if (value > need && game.Bid < need)
    return need;
  if (own.Score == Barrel && own.Bolts == BarrelLastDeal && game.Bid < FinishBid + extra)
    return married && extra > 0 ? FinishBid + extra : FinishBid;
  if (game.Bid < value)
    return value;
  return game.Bid;
}

}  // namespace drevik
