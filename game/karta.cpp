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

TSuitSets SuitSets(const TKarts& list) {
  TSuitSets sets{};
  for (const TKarta& k : list) {
    if (k.Mast >= Spades && k.Mast <= Hearts)
      sets[k.Mast] |= PointBit(k.Points);
  }
  return sets;
}

bool HasHval(const TKarts& list, int suit) {
  return HasHval(MastSet(list, suit));
}

int CountHval(const TKarts& list) {
  if (list.size() < 2)
    return 0;
  const TSuitSets sets = SuitSets(list);
  int n = 0;
  for (int suit = Spades; suit <= Hearts; ++suit) {
    if (HasHval(sets[static_cast<std::size_t>(suit)]))
      ++n;
  }
  return n;
}

}  // namespace drevik
