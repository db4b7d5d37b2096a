/*
 * Pins down how the classic computer player bids and when it refuses a throw-in offer. Fixed hands
 * stand in for known values, and the first test confirms those values, because the expected bids
 * and refusals below are worked out from them. The bidding table runs once for each computer seat,
 * with scores, bolts and the rule on 120 varied by row. A run over shuffled hands then checks the
 * limits that hold off the barrel, and the last tests go through the throw-in reasons seat by
 * seat.
 */
#include "game/classic/bidding.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "game/classic/hand_value.h"
#include "game/classic/throw_in_choice.h"
#include "tests/card_text.h"
#include "tests/game/hand_93.h"

namespace drevik {
namespace {

using test::Cards;
using test::Value93;

// Hands and their values, checked below so that a change in the valuation shows here first.
const char* const Value44 = "AS 10S KS AC 9C 9D JD";
// Together with 44, 60 and 61 this value sits near the limits in the table. Off the barrel 61
// still raises to 105, while on it 61 jumps to 120 where 60 raises by 5 and 51 passes.
const char* const Value51 = "9H AS AC 10H 10S AD 9S";
const char* const Value60 = "KH 10H QD AH 10C AC 10S";
const char* const Value61 = "AD AS QH 10H KC AC 10C";
const char* const Value77 = "KS AS KD 10D 10C AC AD";
const char* const Married61 = "9H 10D QS AD 9S KS 9C";    // spades marriage
const char* const Married75 = "AC 10C JC KC KS QS QD";    // spades marriage
const char* const Married100 = "AC KH KS 10C QS AH 10H";  // spades and hearts
const char* const Married124 = "KD KS JD QD 10D AD JC";   // diamonds marriage

// If this fails along with the bidding cases, look at the valuation first: the expected bids hold
// just for these values.
TEST(HandsForBidding, HaveTheValuesTheCasesAssume) {
  const struct {
    const char* hand;
    int value;
    bool married;
  } cases[] = {{Value44, 44, false},   {Value51, 51, false},  {Value60, 60, false},
               {Value61, 61, false},   {Value77, 77, false},  {Value93, 93, false},
               {Married61, 61, true},  {Married75, 75, true}, {Married100, 100, true},
               {Married124, 124, true}};
  for (const auto& c : cases) {
    EXPECT_EQ(HandValue(Cards(c.hand)), c.value) << c.hand;
    EXPECT_EQ(CountMarriages(Cards(c.hand)) > 0, c.married) << c.hand;
  }
}

// Turn 0 is the opening, and cur is the bid that stands. The expected number is the whole new bid,
// not the raise, with 0 for a pass. A score of 880 puts a player on the barrel.
struct BidCase {
  const char* name;
  const char* hand;
  int turn;
  int cur;
  int ownScore = 0;
  int ownBolts = 0;
  int humanScore = 0;
  int otherScore = 0;
  bool finish120 = true;  // Rules bit 8
  int expected = 0;
};

// GoogleTest finds this by argument lookup and prints the row's name in a failure instead of the
// bytes of the struct.
void PrintTo(const BidCase& c, std::ostream* os) {
  *os << c.name;
}

// Builds the row's position around the given seat. The computers sit in seats 1 and 2, so 3 - seat
// is the other one and the same row can be played from both sides.
GameState GameFor(const BidCase& c, int seat) {
  GameState g;
  g.Rules = IntToRules(DefaultRules);
  g.Rules.set(RuleFinish120, c.finish120);
  g.Hand(seat) = Cards(c.hand);
  // The filler hands may repeat cards of the row's hand, as 9C and 9D do with Value44, so this is
  // not a deal that could really occur.
  g.Hand(3 - seat) = Cards("9S 9C 9D 9H JS JC JD");
  g.Hand(Human) = Cards("AH 10H KH QH JH");
  g.Score(seat).Score = c.ownScore;
  g.Score(seat).Bolts = static_cast<std::uint8_t>(c.ownBolts);
  g.Score(3 - seat).Score = c.otherScore;
  g.Score(Human).Score = c.humanScore;
  return g;
}

class ClassicSeatBidCases : public ::testing::TestWithParam<BidCase> {};

// The gap in the row names is mostly the next bid less the hand's value. Off the barrel a gap of
// 45 passes: 75 over 110 makes 115, a gap of 40, but over 115 it would need 120, a gap of 45. With
// two bolts on the barrel, a married hand above 120 goes on up to a gap of 70: 75 raises 140 to
// 145 and passes at 145.
TEST_P(ClassicSeatBidCases, GivesTheBidOfItsRow) {
  const BidCase& c = GetParam();
  for (int seat : {LeftSeat, RightSeat}) {
    const GameState g = GameFor(c, seat);
    EXPECT_EQ(ClassicSeatBid(g, c.turn, c.cur, seat), c.expected) << "seat " << seat;
  }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, ClassicSeatBidCases, ::testing::Values(
  // Nobody on the barrel.
  BidCase{"OpensWeakHandAt100", Value44, 0, 100, 0, 0, 0, 0, true, 100},
  BidCase{"Value44PassesOver100", Value44, 1, 100, 0, 0, 0, 0, true, 0},
  BidCase{"Value61RaisesTo105", Value61, 1, 100, 0, 0, 0, 0, true, 105},
  BidCase{"Value61PassesOver105", Value61, 4, 105, 0, 0, 0, 0, true, 0},
  BidCase{"OpensStrongHandAt120", Value93, 0, 100, 0, 0, 0, 0, true, 120},
  BidCase{"Value77OpensAt100OffTheBarrel", Value77, 0, 100, 0, 0, 0, 0, true, 100},
  BidCase{"NoMarriageNeverBidsOver120", Value93, 1, 120, 0, 0, 0, 0, true, 0},
  BidCase{"MarriageMayGoOver120", Married124, 1, 120, 0, 0, 0, 0, true, 125},
  BidCase{"PassesWhenGapReaches45", Married75, 1, 115, 0, 0, 0, 0, true, 0},
  BidCase{"RaisesWhileGapBelow45", Married75, 1, 110, 0, 0, 0, 0, true, 115},
  // A rival on the barrel.
  BidCase{"JumpsTo120WhenHumanOnBarrel", Value51, 1, 100, 0, 0, 880, 0, true, 120},
  BidCase{"JumpsTo120WhenOtherOnBarrel", Value51, 1, 100, 0, 0, 0, 880, true, 120},
  BidCase{"RivalGap60NoJumpButGap50Passes", Value44, 1, 100, 0, 0, 880, 0, true, 0},
  BidCase{"RivalAt120PassesAtGap50", Married75, 1, 120, 0, 0, 880, 0, true, 0},
  BidCase{"RivalAt120RaisesBelowGap50", Married124, 1, 120, 0, 0, 880, 0, true, 125},
  BidCase{"RivalJumpsFrom115", Married75, 1, 115, 0, 0, 880, 0, true, 120},
  BidCase{"RivalOpeningWithValue51", Value51, 0, 100, 0, 0, 880, 0, true, 120},
  BidCase{"RivalOpeningWithMarriage", Married61, 0, 100, 0, 0, 880, 0, true, 120},
  BidCase{"RivalOpeningWeakAt100", Value44, 0, 100, 0, 0, 880, 0, true, 100},
  // On the barrel, last deal there.
  BidCase{"Bolts2MarriedOpens125", Married61, 0, 100, 880, 2, 0, 0, false, 125},
  BidCase{"Bolts2MarriedOpens120UnderRule120", Married61, 0, 100, 880, 2, 0, 0, true, 120},
  BidCase{"Bolts2WithoutMarriageOpens120", Value44, 0, 100, 880, 2, 0, 0, false, 120},
  BidCase{"Bolts2JumpsTo125Over120", Married61, 1, 120, 880, 2, 0, 0, false, 125},
  BidCase{"Bolts2RaisesWhileGapAtMost70", Married61, 1, 125, 880, 2, 0, 0, false, 130},
  BidCase{"Bolts2PassesWhenGapOver70", Married61, 1, 130, 880, 2, 0, 0, false, 0},
  BidCase{"Bolts2RaisesAtGapExactly70", Married75, 1, 140, 880, 2, 0, 0, false, 145},
  BidCase{"Bolts2PassesAtGap75", Married75, 1, 145, 880, 2, 0, 0, false, 0},
  BidCase{"Bolts2WeakJumpsTo120", Value44, 1, 100, 880, 2, 0, 0, true, 120},
  // On the barrel, earlier deals.
  BidCase{"Bolts0StrongOpens120", Value77, 0, 100, 880, 0, 0, 0, true, 120},
  BidCase{"Bolts1MarriedOpens125", Married75, 0, 100, 880, 1, 0, 0, false, 125},
  BidCase{"Bolts0Value61JumpsTo120", Value61, 1, 100, 880, 0, 0, 0, true, 120},
  BidCase{"Bolts1Value61JumpsTo120", Value61, 1, 100, 880, 1, 0, 0, true, 120},
  BidCase{"Bolts1Value60RaisesBy5", Value60, 1, 100, 880, 1, 0, 0, true, 105},
  BidCase{"Bolts1Value60PassesAtGap50", Value60, 1, 105, 880, 1, 0, 0, true, 0},
  BidCase{"Bolts1Value51PassesAtGap54", Value51, 1, 100, 880, 1, 0, 0, true, 0},
  BidCase{"Bolts0MarriedJumpsTo125Over120", Married75, 1, 120, 880, 0, 0, 0, false, 125},
  BidCase{"Bolts0At120UnderRule120PassesAtGap50", Married75, 1, 120, 880, 0, 0, 0, true, 0}
), [](const auto& p) { return std::string(p.param.name); });
// clang-format on

TEST(ClassicSeatBid, AnySeatButTheComputersPasses) {
  GameState g;
  // This hand opens at 120 from a computer's seat, so a 0 here comes from the seat and not from
  // weak cards.
  g.Hand(Human) = Cards(Value93);
  for (int seat : {0, 3, -1})
    EXPECT_EQ(ClassicSeatBid(g, 0, 100, seat), 0) << seat;
}

// Off the barrel a computer raises by one step at most, and never past its MaxBid.
TEST(ClassicSeatBid, LaterTurnsRaiseByOneStepWithinMaxBid) {
  // The standard does not fix how std::shuffle uses the generator, so the hands may differ between
  // libraries. The checks below are limits for whatever hand comes up, not expected bids.
  std::mt19937 rng(7);
  std::vector<int> deck(CardCount);
  // Card numbers start at 1, not 0.
  for (int i = 0; i < CardCount; ++i)
    deck[static_cast<std::size_t>(i)] = i + 1;
  for (int round = 0; round < 2000; ++round) {
    std::shuffle(deck.begin(), deck.end(), rng);
    GameState g;
    for (int i = 0; i < 7; ++i)
      g.Hand(LeftSeat).push_back(CardOfNum(deck[static_cast<std::size_t>(i)]));
    // Goes far beyond what most hands can bid, so that passing at the top is covered as well. A
    // pass is accepted at any height here; the table above says where a raise is due.
    for (int cur = 100; cur <= 300; cur += 5) {
      const int bid = ClassicSeatBid(g, 1, cur, LeftSeat);
      if (bid == 0)
        continue;
      EXPECT_EQ(bid, cur + 5);
      EXPECT_LE(bid, MaxBid(g.Hand(LeftSeat)));
      // A value of 61 may bid 105, which is below 106, but not 110.
      EXPECT_LT(bid, HandValue(g.Hand(LeftSeat)) + 45);
    }
    // The opening turn has no pass: even the weakest hand has to bid at least 100.
    EXPECT_GE(ClassicSeatBid(g, 0, 100, LeftSeat), 100);
  }
}

struct RefusalCase {
  ThrowInOffer offer;
  const char* left;
  const char* right;
  int bid;
  bool expected;
};

// Swapped hands show that the cards of the seat given the offer decide, not the other computer's.
// For the two prikup reasons the bid is set against the hand's value: 100 plays on at a bid of 100
// and refuses at 105. A deal under 14 is refused even with a hand worth 124.
TEST(ClassicRefuses, FollowsTheReasonAndTheSeat) {
  using enum ThrowInReason;
  // The answer to four nines rests on the value of the hand and not on the nines in it: Married124
  // holds none and still plays on.
  const char* const fourNines = "9S 9C 9D 9H AS AC AD";
  const RefusalCase cases[] = {
      {{DealtUnder14, LeftSeat}, Married124, Married124, 100, true},
      {{DealtUnder14, RightSeat}, Married124, Married124, 100, true},
      {{TwoNinesInPrikup, LeftSeat}, Married100, Value44, 100, false},
      {{TwoNinesInPrikup, LeftSeat}, Married100, Value44, 105, true},
      {{TwoNinesInPrikup, LeftSeat}, Value44, Married100, 100, true},
      {{TwoNinesInPrikup, RightSeat}, Value44, Married100, 100, false},
      {{TwoNinesInPrikup, RightSeat}, Value44, Married100, 105, true},
      {{TwoNinesInPrikup, RightSeat}, Married100, Value44, 100, true},
      {{PrikupUnder5, LeftSeat}, Married100, Value44, 100, false},
      {{PrikupUnder5, LeftSeat}, Married100, Value44, 105, true},
      {{PrikupUnder5, RightSeat}, Value44, Married100, 100, false},
      {{PrikupUnder5, RightSeat}, Value44, Married100, 105, true},
      {{FourNinesDealt, LeftSeat}, fourNines, Married124, 100, true},
      {{FourNinesDealt, LeftSeat}, Married124, fourNines, 100, false},
      {{FourNinesDealt, RightSeat}, Married124, fourNines, 100, true},
      {{FourNinesDealt, RightSeat}, fourNines, Married124, 100, false},
      // The human answers for himself; an offer to no seat refuses nothing.
      {{DealtUnder14, Human}, Value44, Value44, 200, false},
      {{TwoNinesInPrikup, Human}, Value44, Value44, 200, false},
      {{FourNinesDealt, Human}, Value44, Value44, 200, false},
      {{PrikupUnder5, Human}, Value44, Value44, 200, false},
      {{DealtUnder14, SeatCount}, Value44, Value44, 200, false},
  };
  for (const RefusalCase& c : cases) {
    GameState g;
    g.Hand(LeftSeat) = Cards(c.left);
    g.Hand(RightSeat) = Cards(c.right);
    g.Bid = c.bid;
    // Two nines and a jack worth 2 points fit both prikup reasons, so one prikup serves all the
    // rows.
    g.Prikup = Cards("9S 9C JD");
    EXPECT_EQ(ClassicRefuses(g, c.offer), c.expected)
        << "offer " << c.offer.Code() << " bid " << c.bid;
  }
}

TEST(ClassicRefuses, FourNinesPlayOnOnlyFrom120) {
  // A hand valued exactly 120 is worth the finishing bid and plays on.
  GameState g;
  // The bid is left as it starts, so the two answers below differ through the hands alone.
  g.Hand(LeftSeat) = Cards("AH AS 10H 10S KS QC KC");
  ASSERT_EQ(HandValue(g.Hand(LeftSeat)), 120);
  EXPECT_FALSE(ClassicRefuses(g, {ThrowInReason::FourNinesDealt, LeftSeat}));
  g.Hand(RightSeat) = Cards("10S KS AS QS AC 9S 10D");
  // The marriage in spades does not help: 99 is still below 120, so this seat refuses.
  ASSERT_EQ(HandValue(g.Hand(RightSeat)), 99);
  EXPECT_TRUE(ClassicRefuses(g, {ThrowInReason::FourNinesDealt, RightSeat}));
}

}  // namespace
}  // namespace drevik
