#include "hand_value.h"

namespace drevik {

namespace {

constexpr TPointSet Set(std::initializer_list<int> points) {
  TPointSet set = 0;
  for (int p : points)
    set |= PointBit(p);
  return set;
}

// Extra value by the number of tricks the hand expects to take.
int TrickBonus(int tricks, int value) {
  switch (tricks) {
    case 3:
      return value + 4;
    case 4:
      return value + 8;
    case 5:
      return value + 14;
    case 6:
      return value + 20;
    case 7:
      return 93;
    case 8:
      return 120;
    default:
      return value;
  }
}

}  // namespace

bool MastIsSure(const TKarts& hand, int suit) {
  if (hand.empty())
    return true;
  const TPointSet s = MastSet(hand, suit);
  const TPointSet aceTen = Set({Ten, Ace});
  switch (CountMast(hand, suit)) {
    case 1:
      return s == Set({Ace});
    case 2:
      return s == aceTen;
    case 3:
      return s == Set({King, Ten, Ace});
    case 4:
      return (s & aceTen) == aceTen;
    case 5:
      return (s & PointBit(Ace)) != 0;
    default:
      return true;
  }
}

int MastValue(const TKarts& hand, int suit) {
  if (hand.empty())
    return 0;
  if (MastIsSure(hand, suit))
    return SumPoints(hand, suit);
  if (!HasCard(suit, Ace, hand))
    return 0;
  return HasCard(suit, Ten, hand) ? 21 : 11;
}

int CountPoints(const TKarts& hand, int points) {
  int n = 0;
  for (const TKarta& k : hand) {
    if (k.Points == points)
      ++n;
  }
  return n;
}

bool HasCard(int suit, int points, const TKarts& hand) {
  return (MastSet(hand, suit) & PointBit(points)) != 0;
}

int MaxBid(const TKarts& hand) {
  if (hand.empty())
    return 0;
  int bid = 120;
  for (int suit = 1; suit <= 4; ++suit) {
    if (HasHval(hand, suit))
      bid += HvalValue(suit);
  }
  return bid;
}

int HandValue(const TKarts& hand) {
  int tricks = 0;
  int value = 0;
  for (int suit = 1; suit <= 4; ++suit) {
    const int sp = MastValue(hand, suit);
    const int n = CountMast(hand, suit);
    if (sp > 0) {
      if (MastIsSure(hand, suit) || n == 1 || n == 5 || n == 6) {
        tricks += n;
      } else {
        tricks += sp >= 21 ? 2 : 1;
      }
    }
    value += sp;
  }
  value = TrickBonus(tricks, value);

  if (CountHval(hand) == 0 || CountPoints(hand, Ace) == 0)
    return value;
  int backed = 0, unbacked = 0, lowest = 5, highest = 0;
  for (int suit = 1; suit <= 4; ++suit) {
    if (!HasHval(hand, suit))
      continue;
    if (HasCard(suit, Ace, hand)) {
      value += HvalValue(suit);
      ++backed;
      if (suit < lowest)
        lowest = suit;
    } else {
      ++unbacked;
      if (suit > highest)
        highest = suit;
    }
  }
  // The dearest marriage without its ace takes the place of the cheapest one with it.
  if (unbacked > 0 && backed > 0 && highest > lowest)
    value += 20 * (highest - lowest);
  if (unbacked > 0 && backed == 0)
    value += HvalValue(highest);
  return value;
}

}  // namespace drevik
