#include "game/strong/world_sampler.h"

#include <optional>

namespace drevik {

namespace {

int RandomBit(CardMask pool, Random& random) {
  for (int skip = random.Below(CountCards(pool)); skip > 0; --skip)
    pool &= pool - 1;
  return LowestBit(pool);
}

}  // namespace

CardMask DrawCards(CardMask pool, int n, Random& random) {
  CardMask drawn = 0;
  for (int left = CountCards(pool); n > 0 && left > 0; --left) {
    const int bit = LowestBit(pool);
    pool &= pool - 1;
    // Selection sampling: take this card with chance (still wanted) / (still left).
    if (random.Below(left) < n) {
      drawn |= 1u << bit;
      --n;
    }
  }
  return drawn;
}

namespace {

// Splits the cards not yet placed between the seats a and b as their counts
// and May allow, each allowed split equally likely; false when none is.
bool SplitRest(const SeatKnowledge& k, const std::array<CardMask, SeatCount>& may, CardMask rest,
               std::array<CardMask, SeatCount>& hands, Random& random) {
  const auto ia = static_cast<std::size_t>(NextSeat(k.Seat));
  const auto ib = static_cast<std::size_t>(NextSeat(NextSeat(k.Seat)));
  const int needA = k.Counts[ia] - CountCards(hands[ia]);
  const int needB = k.Counts[ib] - CountCards(hands[ib]);
  const CardMask onlyA = rest & ~may[ib];
  const CardMask onlyB = rest & ~may[ia] & ~onlyA;
  const CardMask either = rest & ~onlyA & ~onlyB;
  if (needA < 0 || needB < 0 || CountCards(onlyA) > needA || CountCards(onlyB) > needB ||
      needA + needB != CountCards(rest) || (onlyA & ~may[ia]) != 0)
    return false;
  const CardMask drawn = DrawCards(either, needA - CountCards(onlyA), random);
  hands[ia] |= onlyA | drawn;
  hands[ib] |= onlyB | (either & ~drawn);
  return true;
}

// The world where the prikup's unseen cards went to the declarer, but for one now
// and then passed to the other defender: the declarer passed one card of about this
// many. None when no such world fits what is known.
std::optional<std::array<CardMask, SeatCount>> WithPrikupDealt(
    const SeatKnowledge& k, const std::array<CardMask, SeatCount>& fixed, CardMask rest,
    CardMask prikup, std::size_t declarer, std::size_t other, Random& random) {
  std::array<CardMask, SeatCount> may = k.May;
  may[other] &= ~prikup;
  std::array<CardMask, SeatCount> hands{};
  // passed goes to the other defender, the rest of the prikup to the declarer.
  const auto split = [&](CardMask passed) {
    hands = fixed;
    hands[other] |= passed;
    hands[declarer] |= prikup & ~passed;
    return (passed & ~k.May[other]) == 0 && (prikup & ~passed & ~k.May[declarer]) == 0 &&
           SplitRest(k, may, rest & ~prikup, hands, random);
  };
  // A prikup card the declarer cannot hold (a void shown) was the one passed.
  const CardMask forced = prikup & ~k.May[declarer];
  const CardMask passable = prikup & k.May[other];
  const int choices = k.Counts[declarer] + 1;
  if (forced != 0) {
    if (CountCards(forced) == 1 && split(forced))
      return hands;
    return std::nullopt;
  }
  if (passable != 0 && random.Below(choices) < CountCards(prikup) &&
      split(1u << RandomBit(passable, random)))
    return hands;
  if (split(0))
    return hands;
  // No world without a prikup card passed: one of them was.
  for (CardMask m = passable; m != 0; m &= m - 1) {
    if (split(1u << LowestBit(m)))
      return hands;
  }
  return std::nullopt;
}

}  // namespace

std::array<CardMask, SeatCount> SampleHands(const SeatKnowledge& k, Random& random) {
  const auto ia = static_cast<std::size_t>(NextSeat(k.Seat));
  const auto ib = static_cast<std::size_t>(NextSeat(NextSeat(k.Seat)));
  std::array<CardMask, SeatCount> fixed{};
  fixed[k.Seat] = k.Public.Hands[k.Seat];
  fixed[ia] = k.Holds[ia] & k.Unseen;
  fixed[ib] = k.Holds[ib] & k.Unseen & ~fixed[ia];
  const CardMask rest = k.Unseen & ~fixed[ia] & ~fixed[ib];

  const CardMask prikup = k.PrikupLeft & rest;
  const auto declarer = static_cast<std::size_t>(k.Public.Declarer);
  if (prikup != 0 && declarer != k.Seat) {
    const std::size_t other = declarer == ia ? ib : ia;
    if (const auto hands = WithPrikupDealt(k, fixed, rest, prikup, declarer, other, random))
      return *hands;
  }
  std::array<CardMask, SeatCount> hands = fixed;
  if (SplitRest(k, k.May, rest, hands, random))
    return hands;
  // Knowledge no split satisfies: the counts alone decide.
  hands = {};
  hands[k.Seat] = k.Public.Hands[k.Seat];
  hands[ia] = DrawCards(k.Unseen, k.Counts[ia], random);
  hands[ib] = k.Unseen & ~hands[ia];
  return hands;
}

}  // namespace drevik
