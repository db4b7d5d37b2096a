#include "game/model/card.h"

#include <algorithm>

namespace drevik {

int SumPoints(const CardList& list, int suit) {
  int sum = 0;
  for (const Card& k : list) {
    if (suit == 0 || k.Suit == suit)
      sum += k.Points;
  }
  return sum;
}

int CountSuit(const CardList& list, int suit) {
  if (suit == 0)
    return static_cast<int>(list.size());
  int n = 0;
  for (const Card& k : list) {
    if (k.Suit == suit)
      ++n;
  }
  return n;
}

PointSet SuitSetOf(const CardList& list, int suit) {
  PointSet set = 0;
  for (const Card& k : list) {
    if (suit != 0 && k.Suit == suit)
      set |= PointBit(k.Points);
  }
  return set;
}

SuitSets SuitSetsOf(const CardList& list) {
  SuitSets sets{};
  for (const Card& k : list) {
    if (k.Suit >= Spades && k.Suit <= Hearts)
      sets[k.Suit] |= PointBit(k.Points);
  }
  return sets;
}

bool HasMarriage(const CardList& list, int suit) {
  return HasMarriage(SuitSetOf(list, suit));
}

int CountMarriages(const CardList& list) {
  if (list.size() < 2)
    return 0;
  const SuitSets sets = SuitSetsOf(list);
  int n = 0;
  for (int suit = Spades; suit <= Hearts; ++suit) {
    if (HasMarriage(sets[static_cast<std::size_t>(suit)]))
      ++n;
  }
  return n;
}

bool HoldsCard(const CardList& list, int num) {
  for (const Card& k : list) {
    if (k.Num == num)
      return true;
  }
  return false;
}

void RemoveCard(CardList& list, int num) {
  for (std::size_t i = list.size(); i-- > 0;) {
    if (list[i].Num == num) {
      list[i] = list.back();
      list.pop_back();
      return;
    }
  }
}

void SortBySuit(CardList& row) {
  // Suit and points name a card, so every sort leaves a hand in the same order.
  const auto key = [](const Card& k) { return k.Suit << 8 | k.Points; };
  std::sort(row.begin(), row.end(),
            [&key](const Card& a, const Card& b) { return key(a) < key(b); });
}

}  // namespace drevik
