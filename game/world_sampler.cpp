#include "game/world_sampler.h"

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

std::array<CardMask, SeatCount> SampleHands(const SeatKnowledge& k, Random& random) {
  const int a = NextSeat(k.Seat), b = NextSeat(a);
  const auto ia = static_cast<std::size_t>(a), ib = static_cast<std::size_t>(b);
  std::array<CardMask, SeatCount> hands{};
  hands[k.Seat] = k.Public.Hands[k.Seat];
  hands[ia] = k.Holds[ia] & k.Unseen;
  hands[ib] = k.Holds[ib] & k.Unseen & ~hands[ia];
  CardMask rest = k.Unseen & ~hands[ia] & ~hands[ib];
  std::array<CardMask, SeatCount> may = k.May;

  // The prikup's unseen cards go to the declarer, now and then but for one that
  // was passed to the other defender: the declarer passed one card of about
  // this many.
  const CardMask prikup = k.PrikupLeft & rest;
  const int declarer = k.Public.Declarer;
  if (prikup != 0 && declarer != k.Seat) {
    const int other = declarer == a ? b : a;
    const auto io = static_cast<std::size_t>(other);
    const CardMask passable = prikup & may[io];
    const int choices = k.Counts[static_cast<std::size_t>(declarer)] + 1;
    CardMask toDeclarer = prikup;
    if (passable != 0 && random.Below(choices) < CountCards(prikup)) {
      const int bit = RandomBit(passable, random);
      hands[io] |= 1u << bit;
      toDeclarer &= ~(1u << bit);
    }
    hands[static_cast<std::size_t>(declarer)] |= toDeclarer;
    rest &= ~prikup;
    may[io] &= ~prikup;
  }

  const int needA = k.Counts[ia] - CountCards(hands[ia]);
  const int needB = k.Counts[ib] - CountCards(hands[ib]);
  const CardMask onlyA = rest & ~may[ib];
  const CardMask onlyB = rest & ~may[ia] & ~onlyA;
  const CardMask either = rest & ~onlyA & ~onlyB;
  if (needA < 0 || needB < 0 || CountCards(onlyA) > needA || CountCards(onlyB) > needB ||
      needA + needB != CountCards(rest)) {
    // Knowledge no split satisfies: the counts alone decide.
    hands[ia] = DrawCards(k.Unseen, k.Counts[ia], random);
    hands[ib] = k.Unseen & ~hands[ia];
    return hands;
  }
  const CardMask drawn = DrawCards(either, needA - CountCards(onlyA), random);
  hands[ia] |= onlyA | drawn;
  hands[ib] |= onlyB | (either & ~drawn);
  return hands;
}

}  // namespace drevik
