#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "game/model/fixed_list.h"

namespace drevik {

// The game's own words, as players of Thousand (Тысяча) use them:
//  deal        - seven cards to each of three seats and three to the prikup.
//  prikup      - the three cards dealt aside; the declarer takes them.
//  bid         - the auction opens at 100 and rises in steps of 5; pass leaves it.
//  declarer    - the seat that won the auction (or plays the golden deal).
//  contract    - what the declarer undertakes to score, never below the bid.
//  pass        - the declarer gives one card to each opponent after taking the prikup.
//  trick       - one card from each seat; the suit led must be followed, else trumped.
//  marriage    - the queen and king of a suit in one hand; leading either declares it:
//                spades 40, clubs 60, diamonds 80, hearts 100, and its suit is trump.
//  trump       - the suit of the last declared marriage; none before the first.
//  throw-in    - a seat gives the deal up (four nines, under 14 points, a poor prikup);
//                the same dealer deals again.
//  barrel      - 880 points; from there only a made contract finishes the game.
//  bolt        - a deal that gave a seat nothing; three in a row cost 120 when the
//                rule is on.
//  golden deal - under that rule, the first three deals of a game: no auction, the
//                declarer plays 120 and the results count double.
//  table talk  - what the seats say on the table: bids, passes, contracts, remarks.

// One card as the game procedures hold it in a list.
struct Card {
  std::uint8_t Code = 0;
  std::uint8_t Points = 0;
  std::uint8_t Suit = 0;
  std::uint8_t Num = 0;
  // On the desk: the seat that played the card, or the seat a passed card goes to.
  std::uint8_t Seat = 0;
  // What a computer player's choice writes on its copies of candidate cards.
  std::uint8_t Keep = 0;    // keep score of the pass: the lower, the sooner given away
  std::uint8_t Weight = 0;  // how well the card suits the trick on the desk, 0..5
  bool Sure = false;        // certain to take the trick on the desk
  friend bool operator==(const Card&, const Card&) = default;
};

inline constexpr int CardCount = 24;

// Removal moves the last entry into the gap, so order carries no meaning. A list
// holds at most the whole deck.
using CardList = FixedList<Card, CardCount>;

// A set of card points of one suit: bit p is set for points p.
using PointSet = std::uint16_t;

inline constexpr int NumToCodeOffset = 28;
inline constexpr int Spades = 1, Clubs = 2, Diamonds = 3, Hearts = 4;
inline constexpr int Nine = 0, Jack = 2, Queen = 3, King = 4, Ten = 10, Ace = 11;
// {0, 2, 3, 4, 10, 11}: all six cards of a suit.
inline constexpr PointSet FullSuit = 3101;

constexpr PointSet PointBit(int points) {
  return static_cast<PointSet>(1u << points);
}

constexpr PointSet PointSetOf(std::initializer_list<int> points) {
  PointSet set = 0;
  for (int p : points)
    set |= PointBit(p);
  return set;
}

// Suit 1..4 of a card code; 0 for no card, 5 above the deck.
constexpr int SuitOfCode(int code) {
  if (code <= 0)
    return 0;
  if (code > 52)
    return 5;
  const int r = code % 4;
  return r == 0 ? 4 : r;
}

// Rank 2..14 of a card code; 0 for no card, 15 above the deck.
constexpr int RankOfCode(int code) {
  if (code <= 0)
    return 0;
  if (code > 52)
    return 15;
  return (code - 1) / 4 + 2;
}

// Card points by rank; ranks outside 9..14 are worth nothing.
constexpr int PointsOfRank(int rank) {
  switch (rank) {
    case 10:
      return Ten;
    case 11:
      return Jack;
    case 12:
      return Queen;
    case 13:
      return King;
    case 14:
      return Ace;
    default:
      return 0;
  }
}

constexpr int CodeOfNum(int num) {
  return num + NumToCodeOffset;
}
constexpr int SuitOfNum(int num) {
  return SuitOfCode(CodeOfNum(num));
}
constexpr int RankOfNum(int num) {
  return RankOfCode(CodeOfNum(num));
}

// The entry AddCard makes for card number num.
constexpr Card CardOfNum(int num) {
  const int code = CodeOfNum(num);
  return Card{static_cast<std::uint8_t>(code),
              static_cast<std::uint8_t>(PointsOfRank(RankOfCode(code))),
              static_cast<std::uint8_t>(SuitOfCode(code)), static_cast<std::uint8_t>(num)};
}

// The point sets of a list's suits, indexed by suit 1..4; entry 0 stays empty.
using SuitSets = std::array<PointSet, 5>;

// The marriage's two cards.
inline constexpr PointSet QueenKing = PointBit(Queen) | PointBit(King);

// Does a suit's point set hold its marriage?
constexpr bool HasMarriage(PointSet suitSet) {
  return (suitSet & QueenKing) == QueenKing;
}

// The set of `suit` in `sets`: empty for a suit outside 1..4.
constexpr PointSet SetOf(const SuitSets& sets, int suit) {
  return suit >= Spades && suit <= Hearts ? sets[static_cast<std::size_t>(suit)] : 0;
}

// Hand queries. Suit 0 means "every suit" for SumPoints and CountSuit only.
int SumPoints(const CardList& list, int suit);
int CountSuit(const CardList& list, int suit);
PointSet SuitSetOf(const CardList& list, int suit);
// Every suit's SuitSetOf in one pass over the list.
SuitSets SuitSetsOf(const CardList& list);
bool HasMarriage(const CardList& list, int suit);
int CountMarriages(const CardList& list);
bool HoldsCard(const CardList& list, int num);

// Sorts a row by suit, then by points within a suit.
void SortBySuit(CardList& row);

// Removes the last entry of card num from list by moving the last entry into its
// place; a list without it stays as it is.
void RemoveCard(CardList& list, int num);

// Marriage bonus of a suit: spades 40, clubs 60, diamonds 80, hearts 100.
constexpr int MarriageValue(int suit) {
  return 20 * (suit + 1);
}

}  // namespace drevik
