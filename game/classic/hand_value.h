#pragma once

#include <array>

#include "game/model/card.h"

namespace drevik {

// What the valuation needs of one suit of a hand.
struct SuitSummary {
  PointSet set = 0;
  int count = 0;
  int points = 0;
};

// Indexed by suit 1..4; entry 0 stays empty.
using HandSummary = std::array<SuitSummary, 5>;

// Every suit of the hand summed up in a single pass; cards outside suits 1..4 are left out.
HandSummary Summarize(const CardList& hand);

// Is a suit of these cards certain to take all its tricks?
bool IsSure(const SuitSummary& suit);

// The classic players' valuation of a hand, in game points. All pure.
bool SuitIsSure(const CardList& hand, int suit);
int SuitValue(const CardList& hand, int suit);
int CountPoints(const CardList& hand, int points);
bool HasCard(int suit, int points, const CardList& hand);
// The highest bid a hand allows: 120 plus its marriages; 0 for an empty hand.
int MaxBid(const CardList& hand);
int HandValue(const CardList& hand);

}  // namespace drevik
