#include "karta.h"

namespace drevik {

int SumPoints(const TKarts& list, int suit) {
  int sum = 0;
  for (const TKarta& k : list) {
    if (suit == 0 || k.Mast == suit)
      sum += k.Points;
  }
  return sum;
}

int CountMast(const TKarts& list, int suit) {
  if (suit == 0)
    return static_cast<int>(list.size());
  int n = 0;
  for (const TKarta& k : list) {
    if (k.Mast == suit)
      ++n;
  }
  return n;
}

TPointSet MastSet(const TKarts& list, int suit) {
  TPointSet set = 0;
  for (const TKarta& k : list) {
    if (suit != 0 && k.Mast == suit)
      set |= PointBit(k.Points);
  }
  return set;
}

bool HasHval(const TKarts& list, int suit) {
  constexpr TPointSet pair = PointBit(Queen) | PointBit(King);
  return (MastSet(list, suit) & pair) == pair;
}

int CountHval(const TKarts& list) {
  if (list.size() < 2)
    return 0;
  int n = 0;
  for (int suit = 1; suit <= 4; ++suit) {
    if (HasHval(list, suit))
      ++n;
  }
  return n;
}

}  // namespace drevik
