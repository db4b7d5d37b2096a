#pragma once

#include "karta.h"

namespace drevik {

// The computer players' valuation of a hand, in game points. All pure.
bool MastIsSure(const TKarts& hand, int suit);
int MastValue(const TKarts& hand, int suit);
int CountPoints(const TKarts& hand, int points);
bool HasCard(int suit, int points, const TKarts& hand);
// The highest bid a hand allows: 120 plus its marriages; 0 for an empty hand.
int MaxBid(const TKarts& hand);
int HandValue(const TKarts& hand);

}  // namespace drevik
