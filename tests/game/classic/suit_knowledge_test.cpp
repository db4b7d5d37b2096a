/*
 * Tests what a seat can work out from the cards it sees, up to whether a card is sure to take the
 * trick. Cards of one suit are held as a PointSet with one bit per card value, and the small set
 * functions are checked on such sets directly. The later tests build a position with GameAt,
 * gather hand, pile and desk into sets, and ask which cards are still hidden. SureWinner comes
 * last, tried from first, second and third place with and without a trump, and with void flags set
 * where a case needs them.
 */
#include "game/classic/suit_knowledge.h"

#include <gtest/gtest.h>

#include "tests/game/play_position.h"

namespace drevik {
namespace {

using test::CardNamed;
using test::Cards;
using test::GameAt;
using test::Position;

// Ors one bit per value, so order and repeats make no difference and an empty list gives 0.
constexpr PointSet Set(std::initializer_list<int> points) {
  PointSet set = 0;
  for (int p : points)
    set |= PointBit(p);
  return set;
}

TEST(TopAndBottomPoints, OfSetsOfCardPoints) {
  // Rank follows card points, so the ten stands above the king: of queen and ten, the ten is the
  // top. An empty set has neither end and gives -1 for both.
  const struct {
    PointSet set;
    int top, bottom;
  } cases[] = {
      {0, -1, -1},
      {FullSuit, Ace, Nine},
      {Set({Nine}), Nine, Nine},
      {Set({Ace}), Ace, Ace},
      {Set({Jack, King}), King, Jack},
      {Set({Queen, Ten}), Ten, Queen},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TopPoints(c.set), c.top) << c.set;
    EXPECT_EQ(BottomPoints(c.set), c.bottom) << c.set;
  }
}

TEST(IsTopCard, NeedsEveryHigherCardKnown) {
  // Only the higher cards count. The card's own bit may be missing, as with a ten when just the
  // ace is known, and lower cards don't help: a queen with king, ace, nine and jack known still
  // fails for want of the ten. Values that belong to no card, 5 and 1, fail even against a full
  // suit.
  const struct {
    int points;
    PointSet known;
    bool top;
  } cases[] = {
      {Ace, 0, true},
      {Ten, Set({Ace}), true},
      {Ten, Set({Ten}), false},
      {King, Set({King, Ten, Ace}), true},
      {King, Set({King, Ace}), false},
      {Queen, Set({Queen, King, Ten, Ace}), true},
      {Queen, Set({Queen, King, Ace, Nine, Jack}), false},
      {Jack, Set({Jack, Queen, King, Ten, Ace}), true},
      {Jack, Set({Jack, Queen, King, Ten}), false},
      {Nine, FullSuit, true},
      {Nine, Set({Nine, Jack, Queen, King, Ten}), false},
      {5, FullSuit, false},
      {1, FullSuit, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(IsTopCard(c.points, c.known), c.top) << c.points << " " << c.known;
}

TEST(HiddenSet, IsWhatNeitherHandNorPileNorDeskShows) {
  const GameState g = GameAt({.hand = "AS 9S QH", .played = "10S JD", .desk = "KS QD"});
  // The hand shows ace and nine, the pile the ten and the desk the king, which leaves jack and
  // queen.
  EXPECT_EQ(HiddenSet(g, g.Hand(LeftSeat), Spades), Set({Jack, Queen}));
  EXPECT_EQ(HiddenSet(g, g.Hand(LeftSeat), Diamonds), Set({Nine, King, Ten, Ace}));
  EXPECT_EQ(HiddenSet(g, g.Hand(LeftSeat), Hearts), Set({Nine, Jack, King, Ten, Ace}));
  EXPECT_EQ(HiddenSet(g, g.Hand(LeftSeat), Clubs), FullSuit);
}

TEST(SeenBy, GathersHandPileAndDeskBySuit) {
  const GameState g = GameAt({.hand = "AS 9S QH", .played = "10S JD", .desk = "KS QD"});
  const SeenCards seen = SeenBy(g, g.Hand(LeftSeat));
  EXPECT_EQ(SetOf(seen.own, Spades), Set({Ace, Nine}));
  EXPECT_EQ(SetOf(seen.own, Hearts), Set({Queen}));
  EXPECT_EQ(SetOf(seen.played, Diamonds), Set({Jack}));
  EXPECT_EQ(SetOf(seen.desk, Spades), Set({King}));
  // The desk is kept apart from this union: KS lies there and is not in the result, though
  // HiddenSet does count it as seen.
  EXPECT_EQ(seen.ownAndPlayed(Spades), Set({Ace, Nine, Ten}));
  EXPECT_EQ(seen.ownAndPlayed(Clubs), 0);
  EXPECT_EQ(HiddenSet(seen, Diamonds), HiddenSet(g, g.Hand(LeftSeat), Diamonds));
}

TEST(NoMarriageLeft, NeedsAQueenOrKingOfEverySuitSeen) {
  // One court card seen, in the hand or in the pile, rules out that suit's marriage in another
  // hand. QS and KC held with QD and QH played settle all four suits, while QS, QC and QD alone
  // leave hearts open.
  const struct {
    const char* hand;
    const char* played;
    bool none;
  } cases[] = {
      {"QS KC", "QD QH", true},
      {"QS KS QC", "KD", false},  // hearts: both still out
      {"", "QS QC QD KH", true},
      {"QS QC QD", "", false},
  };
  for (const auto& c : cases) {
    const GameState g = GameAt({.hand = c.hand, .played = c.played});
    EXPECT_EQ(NoMarriageLeft(g, g.Hand(LeftSeat)), c.none) << c.hand << " / " << c.played;
  }
}

struct SureCase {
  const char* name;
  Position at;
  const char* card;
  bool sure;
  // Seat 0 is a valid seat and is used by one of the cases, so the unset mark has to be negative.
  int voidSeat = -1;  // a Voids flag to set: seat and suit
  int voidSuit = 0;
};

void PrintTo(const SureCase& c, std::ostream* os) {
  *os << c.name;
}

class SureWinnerCases : public ::testing::TestWithParam<SureCase> {};

// Cases come in pairs that differ in one fact. KS over a led QS is not sure while AS is hidden,
// but becomes sure once the seat still to play is marked void in spades. Likewise 9H trumping a
// led AS is sure only when that seat is void in hearts.
TEST_P(SureWinnerCases, Decides) {
  const SureCase& c = GetParam();
  GameState g = GameAt(c.at);
  // The flag is set after GameAt has built the position and before SureWinner reads it, so it
  // stands for knowledge the listed cards alone don't give.
  if (c.voidSeat >= 0)
    g.Voids[static_cast<std::size_t>(c.voidSeat)][static_cast<std::size_t>(c.voidSuit)] = true;
  EXPECT_EQ(SureWinner(g, CardNamed(c.card), c.at.seat), c.sure);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, SureWinnerCases, ::testing::Values(
  // Leading without a trump: the top card of its suit.
  SureCase{"LeadAce", {.hand = "AS 9C"}, "AS", true},
  SureCase{"LeadTenAceOut", {.hand = "10S 9C"}, "10S", false},
  SureCase{"LeadTenAcePlayed", {.hand = "10S 9C", .played = "AS"}, "10S", true},
  // Leading with a trump set.
  SureCase{"LeadTopTrump", {.hand = "AH 9C", .trump = Hearts}, "AH", true},
  SureCase{"LeadAceTrumpsOut", {.hand = "AS 9H", .trump = Hearts}, "AS", false},
  SureCase{"LeadAceTrumpsAccounted",
           {.hand = "AS 9H JH", .played = "QH KH 10H AH", .trump = Hearts}, "AS", true},
  // Second without a trump.
  SureCase{"SecondOtherSuit", {.hand = "AC", .desk = "QS"}, "AC", false},
  SureCase{"SecondBelowLead", {.hand = "JS", .desk = "QS"}, "JS", false},
  SureCase{"SecondKingAfterQueenTop",
           {.hand = "AS 10S KS", .played = "9S JS", .desk = "QS"}, "KS", true},
  SureCase{"SecondKingAceHidden", {.hand = "10S KS", .played = "9S JS", .desk = "QS"}, "KS", false},
  SureCase{"SecondKingNextVoid",
           {.hand = "10S KS", .played = "9S JS", .desk = "QS"}, "KS", true, 2, Spades},
  SureCase{"SecondRightNextIsHuman",
           {.seat = RightSeat, .hand = "10S KS", .desk = "QS"}, "KS", true, 0, Spades},
  // Second with a trump set.
  SureCase{"SecondTrumpUnderTrumpLead", {.hand = "JH", .desk = "QH", .trump = Hearts}, "JH", false},
  SureCase{"SecondTrumpOverTrumpLeadTop",
           {.hand = "KH", .played = "AH 10H", .desk = "QH", .trump = Hearts}, "KH", true},
  SureCase{"SecondTrumpOnPlainLead", {.hand = "9H", .desk = "AS", .trump = Hearts}, "9H", false},
  SureCase{"SecondTrumpNextVoidInTrump",
           {.hand = "9H", .desk = "AS", .trump = Hearts}, "9H", true, 2, Hearts},
  SureCase{"SecondPlainTrumpsOut", {.hand = "AS", .desk = "QS", .trump = Hearts}, "AS", false},
  SureCase{"SecondPlainNextVoidInTrump",
           {.hand = "AS", .desk = "QS", .trump = Hearts}, "AS", true, 2, Hearts},
  SureCase{"SecondPlainTrumpsAccounted",
           {.hand = "AS 9H 10H", .played = "JH QH KH AH", .desk = "QS", .trump = Hearts}, "AS", true},
  // Third: exactly the trick's own comparison.
  SureCase{"ThirdOverBoth", {.hand = "AS", .desk = "QS 10S"}, "AS", true},
  SureCase{"ThirdUnderSecond", {.hand = "KS", .desk = "QS 10S"}, "KS", false},
  SureCase{"ThirdSecondDiscarded", {.hand = "KS", .desk = "QS AC"}, "KS", true},
  SureCase{"ThirdVoidNoTrump", {.hand = "AC", .desk = "QS 9S", .trump = Hearts}, "AC", false},
  SureCase{"ThirdTrumpsTheLead", {.hand = "9H", .desk = "AS 10S", .trump = Hearts}, "9H", true},
  SureCase{"ThirdUnderTrumpOnDesk", {.hand = "9H", .desk = "AS JH", .trump = Hearts}, "9H", false},
  SureCase{"ThirdOverTrumpOnDesk", {.hand = "QH", .desk = "AS JH", .trump = Hearts}, "QH", true},
  SureCase{"ThirdPlainAfterTrump", {.hand = "AS", .desk = "QS 9H", .trump = Hearts}, "AS", false}
), [](const auto& p) { return std::string(p.param.name); });
// clang-format on

}  // namespace
}  // namespace drevik
