/*
 * Pins down the card numbering, the questions asked of a list of cards and the list type itself. A
 * card has a number from 1 to 24, from which its code, suit, rank and points all follow. Hands are
 * written as text and turned into lists by Cards, and the sets of ranks held in a suit are
 * compared as bits. Removing a card does not keep a list's order, which code that walks a hand has
 * to allow for.
 */
#include "game/model/card.h"

#include <gtest/gtest.h>

#include "tests/card_text.h"

namespace drevik {
namespace {

using test::Cards;
using test::Num;

// Codes 1 to 52 run through the four suits before the rank goes up: for 33, (33 - 1) / 4 + 2 = 10
// is the rank and (33 - 1) % 4 + 1 = 1 the suit. Codes 0 and 53 lie outside that run; 53 gives
// suit 5, not 1.
TEST(CardCode, SuitAndRankFromCode) {
  struct Case {
    int code, suit, rank;
  } cases[] = {{0, 0, 0},   {29, 1, 9},  {32, 4, 9},  {33, 1, 10}, {37, 1, 11},
               {41, 1, 12}, {48, 4, 13}, {52, 4, 14}, {53, 5, 15}, {1, 1, 2}};
  for (const Case& c : cases) {
    EXPECT_EQ(SuitOfCode(c.code), c.suit) << c.code;
    EXPECT_EQ(RankOfCode(c.code), c.rank) << c.code;
  }
}

// The code is the number plus 28, so card 20 has code 48, the king of hearts. The fields that
// depend on play start at zero.
TEST(CardNumber, NamesTheCardItAlwaysShows) {
  struct Case {
    int num, code, suit, rank, points;
  } cases[] = {{1, 29, Spades, 9, 0},   {4, 32, Hearts, 9, 0},   {5, 33, Spades, 10, 10},
               {9, 37, Spades, 11, 2},  {13, 41, Spades, 12, 3}, {20, 48, Hearts, 13, 4},
               {24, 52, Hearts, 14, 11}};
  for (const Case& c : cases) {
    const Card k = CardOfNum(c.num);
    EXPECT_EQ(k.Code, c.code);
    EXPECT_EQ(k.Suit, c.suit);
    EXPECT_EQ(RankOfNum(c.num), c.rank);
    EXPECT_EQ(k.Points, c.points);
    EXPECT_EQ(k.Num, c.num);
    EXPECT_EQ(k.Seat, 0);
    EXPECT_EQ(k.Keep, 0);
    EXPECT_EQ(k.Weight, 0);
    EXPECT_FALSE(k.Sure);
  }
}

TEST(HandQueries, SuitZeroMeansEverySuitExceptForSuitSetOf) {
  const CardList hand = Cards("AS 10S KH QH 9D");
  EXPECT_EQ(CountSuit(hand, 0), 5);
  EXPECT_EQ(SumPoints(hand, 0), 11 + 10 + 4 + 3 + 0);
  // A set has no room for the suit, so ranks of different suits cannot be joined in one; suit 0
  // gives the empty set here.
  EXPECT_EQ(SuitSetOf(hand, 0), 0);
  EXPECT_EQ(CountSuit(hand, Spades), 2);
  EXPECT_EQ(SumPoints(hand, Hearts), 7);
  EXPECT_EQ(SuitSetOf(hand, Hearts), PointBit(King) | PointBit(Queen));
  EXPECT_EQ(SuitSetOf(Cards("9S JS QS KS 10S AS"), Spades), FullSuit);
}

TEST(HandQueries, EmptyListGivesNothing) {
  const CardList empty;
  EXPECT_EQ(SumPoints(empty, 0), 0);
  EXPECT_EQ(CountSuit(empty, 0), 0);
  EXPECT_EQ(SuitSetOf(empty, Spades), 0);
  EXPECT_FALSE(HasMarriage(empty, Spades));
  EXPECT_EQ(CountMarriages(empty), 0);
}

TEST(HandQueries, SuitSetsHoldEverySuitsSuitSetOf) {
  for (const char* text : {"AS 10S KH QH 9D", "9S JS QS KS 10S AS", "JC", ""}) {
    const CardList hand = Cards(text);
    const SuitSets sets = SuitSetsOf(hand);
    EXPECT_EQ(sets[0], 0) << text;
    for (int suit = Spades; suit <= Hearts; ++suit)
      EXPECT_EQ(SetOf(sets, suit), SuitSetOf(hand, suit)) << text << " suit " << suit;
  }
  // Every real suit is full, so a zero can come only from the suit being out of range and not from
  // an empty hand.
  const SuitSets full{0, FullSuit, FullSuit, FullSuit, FullSuit};
  EXPECT_EQ(SetOf(full, 0), 0);
  EXPECT_EQ(SetOf(full, 5), 0);
}

// A marriage needs the queen and king of the same suit: QH with KD is none, and the lone QD adds
// nothing to the two pairs in the counted hand.
TEST(HandQueries, Marriages) {
  EXPECT_TRUE(HasMarriage(QueenKing));
  EXPECT_TRUE(HasMarriage(FullSuit));
  EXPECT_FALSE(HasMarriage(PointBit(Queen) | PointBit(Ace)));
  EXPECT_TRUE(HasMarriage(Cards("QH KH"), Hearts));
  EXPECT_FALSE(HasMarriage(Cards("QH KD"), Hearts));
  EXPECT_EQ(CountMarriages(Cards("QS KS QH KH QD 9C")), 2);
  // A one-card list never counts, whatever it holds.
  EXPECT_EQ(CountMarriages(Cards("QS")), 0);
}

}  // namespace
// The last card fills the gap, so 9S 10S JS without 9S becomes JS 10S. An index or iterator kept
// across the call may then mean another card. Removing a card that is not there, or from an empty
// list, changes nothing.
TEST(RemoveCard, MovesTheLastEntryIntoTheGapAndLeavesOtherListsAlone) {
  CardList list = Cards("9S 10S JS");
  RemoveCard(list, Num("9S"));
  EXPECT_EQ(list, Cards("JS 10S"));
  RemoveCard(list, Num("AH"));
  EXPECT_EQ(list, Cards("JS 10S"));
  EXPECT_TRUE(HoldsCard(list, Num("10S")));
  EXPECT_FALSE(HoldsCard(list, Num("9S")));
  CardList empty;
  RemoveCard(empty, 1);
  EXPECT_TRUE(empty.empty());
}

TEST(FixedList, HoldsTheWholeDeckInPlaceAndComparesByItsCards) {
  CardList deck;
  for (int num = 1; num <= CardCount; ++num)
    deck.push_back(CardOfNum(num));
  EXPECT_EQ(deck.size(), CardList::capacity());
  CardList copy = deck;
  EXPECT_EQ(copy, deck);
  // Unlike RemoveCard, erase keeps the order: with card 2 gone, card 3 moves into its place. The
  // deck the copy was made from stays whole, as the last check shows.
  copy.erase(copy.begin() + 1);
  EXPECT_EQ(copy.size(), 23u);
  EXPECT_EQ(copy[1].Num, 3);
  EXPECT_FALSE(copy == deck);
  copy.clear();
  EXPECT_TRUE(copy.empty());
  EXPECT_EQ(deck.back().Num, CardCount);
}

}  // namespace drevik
