#include "game/classic/hand_value.h"

#include <gtest/gtest.h>

#include "tests/card_text.h"

namespace drevik {
namespace {

using test::Cards;

TEST(HandValue, EmptyHand) {
  const CardList empty;
  EXPECT_EQ(MaxBid(empty), 0);
  EXPECT_EQ(HandValue(empty), 0);
  for (int suit = 1; suit <= 4; ++suit) {
    EXPECT_TRUE(SuitIsSure(empty, suit));
    EXPECT_EQ(SuitValue(empty, suit), 0);
  }
}

TEST(HandValue, SureSuitsByLength) {
  struct Case {
    const char* hand;
    bool sure;
  } cases[] = {
      {"9H", true},
      {"AS", true},
      {"KS", false},
      {"AS 10S", true},
      {"AS KS", false},
      {"AS 10S KS", true},
      {"AS 10S QS", false},
      {"AS 10S 9S JS", true},
      {"AS KS QS JS", false},
      {"AS 9S JS QS KS", true},
      {"10S 9S JS QS KS", false},
      {"9S JS QS KS 10S AS", true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SuitIsSure(Cards(c.hand), Spades), c.sure) << c.hand;
}

TEST(HandValue, SuitCredit) {
  struct Case {
    const char* hand;
    int value;
  } cases[] = {
      {"10S 9H", 0},         // a ten without its ace counts nothing
      {"AS 9H", 11},         // a bare ace
      {"AS 10S QS 9H", 21},  // ace and ten, not sure
      {"AS QS 9H", 11},      // ace without ten, not sure
      {"AS 10S KS 9H", 25},  // sure: all the suit's points
      {"9S 9H", 0},          // not sure, no ace
  };
  for (const Case& c : cases)
    EXPECT_EQ(SuitValue(Cards(c.hand), Spades), c.value) << c.hand;
}

TEST(HandValue, WorkedHands) {
  struct Case {
    const char* hand;
    int value, maxBid;
  } cases[] = {
      {"9S 9C 9D 9H JS JC QD", 0, 120},
      {"AH 10H KH QH JH 9H AS", 193, 220},
      {"AS 10S KS AC 10C AD 9H", 77, 120},
      {"AS 10S AC 10C AD 10D AH", 93, 120},
      {"QH KH AS 9C 9D JD 10D", 111, 220},
      {"QS KS QH KH AC 9C 9D", 111, 260},
      {"AS 10S KS QS JS 9S AH 10H", 160, 160},
      // A marriage without any ace adds nothing to the value but raises the bid limit.
      {"QH KH 9S 9C 9D JD 10D", 0, 220},
      // Backed spades, unbacked hearts: hearts takes the place of spades (+60).
      {"AS QS KS QH KH 9C 9D", 11 + 40 + 60, 260},
      // Backed hearts, unbacked spades: the cheaper unbacked marriage adds nothing.
      {"AH QH KH QS KS 9C 9D", 11 + 100, 260},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(HandValue(Cards(c.hand)), c.value) << c.hand;
    EXPECT_EQ(MaxBid(Cards(c.hand)), c.maxBid) << c.hand;
  }
}

TEST(HandValue, CountsAndLookups) {
  const CardList hand = Cards("AS AH 10D QD");
  EXPECT_EQ(CountPoints(hand, Ace), 2);
  EXPECT_EQ(CountPoints(hand, King), 0);
  EXPECT_TRUE(HasCard(Diamonds, Queen, hand));
  EXPECT_FALSE(HasCard(Clubs, Queen, hand));
}

TEST(HandValue, SummarizeSumsEverySuitInOnePass) {
  const HandSummary s = Summarize(Cards("AS 10S QD KD 9D JH"));
  EXPECT_EQ(s[0].count, 0);
  EXPECT_EQ(s[Spades].set, PointBit(Ace) | PointBit(Ten));
  EXPECT_EQ(s[Spades].count, 2);
  EXPECT_EQ(s[Spades].points, 21);
  EXPECT_TRUE(IsSure(s[Spades]));
  EXPECT_EQ(s[Clubs].count, 0);
  EXPECT_EQ(s[Diamonds].count, 3);
  EXPECT_EQ(s[Diamonds].points, 7);
  EXPECT_FALSE(IsSure(s[Diamonds]));
  EXPECT_EQ(s[Hearts].set, PointBit(Jack));
}

}  // namespace
}  // namespace drevik
