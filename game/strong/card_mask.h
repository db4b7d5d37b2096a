#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include "game/model/card.h"

namespace drevik {

// A set of cards as 24 bits, for the search: six bits a suit, spades lowest,
// each suit's cards in the order they beat each other (nine, jack, queen, king,
// ten, ace), so that a higher bit of a suit takes a lower one.
using CardMask = std::uint32_t;

inline constexpr int CardsPerSuit = 6;
inline constexpr CardMask SuitBits = (1u << CardsPerSuit) - 1;
inline constexpr CardMask WholeDeck = (1u << CardCount) - 1;

// Points of the cards of a suit, lowest bit first.
inline constexpr int PointsByPlace[CardsPerSuit] = {Nine, Jack, Queen, King, Ten, Ace};
inline constexpr int QueenPlace = 2, KingPlace = 3;

constexpr int PlaceOfPoints(int points) {
  for (int i = 0; i < CardsPerSuit; ++i) {
    if (PointsByPlace[i] == points)
      return i;
  }
  return 0;
}

// The bit of card number num (1..24).
constexpr int BitOfNum(int num) {
  const Card k = CardOfNum(num);
  return (k.Suit - 1) * CardsPerSuit + PlaceOfPoints(k.Points);
}

constexpr int NumOfBit(int bit) {
  for (int num = 1; num <= CardCount; ++num) {
    if (BitOfNum(num) == bit)
      return num;
  }
  return 0;
}

// NumOfBit looked up rather than searched for.
inline constexpr std::array<std::uint8_t, CardCount> NumsByBit = [] {
  std::array<std::uint8_t, CardCount> nums{};
  for (int bit = 0; bit < CardCount; ++bit)
    nums[static_cast<std::size_t>(bit)] = static_cast<std::uint8_t>(NumOfBit(bit));
  return nums;
}();

constexpr int SuitOfBit(int bit) {
  return bit / CardsPerSuit + 1;
}
constexpr int PointsOfBit(int bit) {
  return PointsByPlace[bit % CardsPerSuit];
}
constexpr CardMask SuitMask(int suit) {
  return suit >= Spades && suit <= Hearts ? SuitBits << ((suit - 1) * CardsPerSuit) : 0;
}
constexpr CardMask MarriageMask(int suit) {
  return (1u << ((suit - 1) * CardsPerSuit + QueenPlace)) |
         (1u << ((suit - 1) * CardsPerSuit + KingPlace));
}

inline CardMask MaskOf(const CardList& list) {
  CardMask m = 0;
  for (const Card& k : list)
    m |= 1u << BitOfNum(k.Num);
  return m;
}

inline int CountCards(CardMask m) {
  return std::popcount(m);
}

inline int LowestBit(CardMask m) {
  return std::countr_zero(m);
}

}  // namespace drevik
