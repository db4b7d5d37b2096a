/*
 * Tests how a computer seat narrows its hand to candidates, weighs them and settles on a card.
 * LeadCards or FollowCards lists the candidates in hand order, WeighCards writes a weight into
 * each entry of that list, and HighestWhere and LowestWhere return the index of an entry that
 * passes a predicate. ChooseCard is then run on whole positions, where the trump and the points it
 * changes in the game are checked along with the card. Positions are written as card names and
 * built by GameAt, so the order of names in a hand matters: ties are settled by it.
 */
#include "game/classic/card_choice.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/classic/play_candidates.h"
#include "game/classic/suit_knowledge.h"
#include "game/classic/weigh_cards.h"
#include "tests/game/play_position.h"

namespace drevik {
namespace {

using test::Cards;
using test::GameAt;
using test::Num;
using test::Position;

std::vector<int> NumsOf(const CardList& list) {
  std::vector<int> nums;
  for (const Card& k : list)
    nums.push_back(k.Num);
  return nums;
}

std::vector<int> NumsOf(const char* names) {
  return NumsOf(Cards(names));
}

std::vector<int> WeightsOf(const CardList& list) {
  std::vector<int> weights;
  for (const Card& k : list)
    weights.push_back(k.Weight);
  return weights;
}

// The weights pair up with the names by index, so there must be at least as many weights as cards.
// Each is narrowed to eight bits, which keeps a stored weight from ever being -1.
CardList Weighed(const char* names, std::vector<int> weights) {
  CardList list = Cards(names);
  for (std::size_t i = 0; i < list.size(); ++i)
    list[i].Weight = static_cast<std::uint8_t>(weights[i]);
  return list;
}

// Picks the entries of one weight; -1 picks every entry.
auto WeightIs(int w) {
  return [w](const Card& k) { return w == -1 || k.Weight == w; };
}

TEST(HighestAndLowestWhere, FirstOfEqualEntriesWins) {
  // Indexes run 9S=0, AS=1, 9C=2, AC=3, KH=4. Weight 1 leaves 9S, 9C and AC; weight 0 leaves AS
  // and KH.
  const CardList list = Weighed("9S AS 9C AC KH", {1, 0, 1, 1, 0});
  EXPECT_EQ(HighestWhere(list, WeightIs(1)), 3);
  EXPECT_EQ(HighestWhere(list, WeightIs(0)), 1);
  // AS at 1 and AC at 3 tie for highest over the whole list, and the earlier index is returned.
  // The nines at 0 and 2 tie the same way for lowest.
  EXPECT_EQ(HighestWhere(list, WeightIs(-1)), 1);
  EXPECT_EQ(LowestWhere(list, WeightIs(1)), 0);
  EXPECT_EQ(LowestWhere(list, WeightIs(0)), 4);
  EXPECT_EQ(LowestWhere(list, WeightIs(-1)), 0);
  // When no entry passes, the result is -1 and not an index, so a caller has to test it before
  // indexing. An empty list gives the same answer.
  EXPECT_EQ(HighestWhere(list, WeightIs(2)), -1);
  EXPECT_EQ(LowestWhere(list, WeightIs(2)), -1);
  EXPECT_EQ(LowestWhere(CardList{}, WeightIs(-1)), -1);
  EXPECT_EQ(HighestWhere(CardList{}, WeightIs(-1)), -1);
  // A lone nine is found by both.
  EXPECT_EQ(HighestWhere(Weighed("9D", {0}), WeightIs(0)), 0);
  EXPECT_EQ(LowestWhere(Weighed("9D", {0}), WeightIs(0)), 0);
}

TEST(LeadCards, KeepMarriedCourtCardsBackOnTheFirstLeadOnly) {
  // With the rule on and trick 1, a queen or king is dropped only if its partner is in the hand
  // too: QH and KH go, while QC stays because KC is absent. If that would leave nothing, the
  // spades come back, as in the hand of four marriages that yields QS KS.
  const struct {
    const char* hand;
    int trickNo;
    bool noFirstMarriage;
    const char* expected;
  } cases[] = {
      {"QH 9S KH QC AD", 1, true, "9S QC AD"},
      {"QH 9S KH QC AD", 1, false, "QH 9S KH QC AD"},
      {"QH 9S KH QC AD", 2, true, "QH 9S KH QC AD"},
      {"QS KS QC KC QD KD QH KH", 1, true, "QS KS"},
      {"QC KC QD KD", 1, true, ""},  // never dealt: no spades either
  };
  for (const auto& c : cases) {
    const GameState g =
        GameAt({.hand = c.hand, .trickNo = c.trickNo, .noFirstMarriage = c.noFirstMarriage});
    EXPECT_EQ(NumsOf(LeadCards(g, g.Hand(LeftSeat))), NumsOf(c.expected)) << c.hand;
  }
}

TEST(FollowCards, ApplyTheLegalityRuleInHandOrder) {
  // A trump of 0 means none is set. Cards of the led suit come first; without any, the trumps are
  // the candidates; without those either, the whole hand is. So AC 9H JD 10H on QS gives 9H 10H
  // under hearts but all four cards with no trump.
  const struct {
    const char* hand;
    const char* lead;
    int trump;
    const char* expected;
  } cases[] = {
      {"AS 9H 10S KC", "QS", 0, "AS 10S"},      {"AS 9H 10S KC", "QS", Hearts, "AS 10S"},
      {"AC 9H JD 10H", "QS", Hearts, "9H 10H"}, {"AC 9H JD 10H", "QS", 0, "AC 9H JD 10H"},
      {"AC JD", "QS", Hearts, "AC JD"},
  };
  for (const auto& c : cases) {
    const GameState g = GameAt({.hand = c.hand, .trump = c.trump});
    EXPECT_EQ(NumsOf(FollowCards(g, test::CardNamed(c.lead), g.Hand(LeftSeat))), NumsOf(c.expected))
        << c.hand << " on " << c.lead;
  }
}

struct WeighCase {
  const char* name;
  Position at;
  // One weight per candidate, in candidate order. Cards that LeadCards or FollowCards leaves out
  // have no entry, so this list can be shorter than the hand.
  std::vector<int> weights;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case by name instead
// of dumping the bytes of the struct.
void PrintTo(const WeighCase& c, std::ostream* os) {
  *os << c.name;
}

class WeighCardsCases : public ::testing::TestWithParam<WeighCase> {};

TEST_P(WeighCardsCases, GiveTheWeights) {
  const WeighCase& c = GetParam();
  const GameState g = GameAt(c.at);
  const CardList& hand = g.Hand(c.at.seat);
  // An empty desk means the seat leads; otherwise the first desk card is the lead to follow. The
  // list is a separate copy, so the weights are read from it and not from the hand.
  CardList candidates =
      g.DeskCards.empty() ? LeadCards(g, hand) : FollowCards(g, g.DeskCards[0], hand);
  WeighCards(g, candidates, c.at.seat);
  EXPECT_EQ(WeightsOf(candidates), c.weights);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, WeighCardsCases, ::testing::Values(
  WeighCase{"FirstLeadOfTheDeal",
            {.hand = "KS 9S QC JC 9C 9D JH 10H", .trickNo = 1}, {0, 0, 3, 3, 3, 3, 0, 0}},
  WeighCase{"LeadMarriedSuitOfThree",
            {.hand = "QC KC 9C AD", .trickNo = 3}, {2, 2, 2, 2}},
  WeighCase{"LeadQueenAndKingHiddenAndFewOut",
            {.hand = "9S JS 10S AS", .played = "JD", .trickNo = 3}, {4, 4, 4, 3}},
  WeighCase{"LeadShortSuitUnderTrump",
            {.hand = "9S AH", .played = "JS 10S AS QH KH", .trump = Hearts}, {5, 2}},
  WeighCase{"SecondFollowsWithoutAce",
            {.hand = "10S KS", .played = "9S JS", .desk = "QS"}, {2, 2}},
  WeighCase{"SecondAceWithTwoHidden",
            {.hand = "AS 9S", .desk = "QS"}, {0, 2}},
  WeighCase{"SecondAceLastHiddenLeaderNotVoid",
            {.hand = "AS 9S 10S", .played = "JS", .desk = "QS"}, {2, 2, 2}},
  WeighCase{"SecondKeepsMarriage",
            {.hand = "QC KC 9C", .desk = "AC"}, {0, 0, 2}},
  WeighCase{"SecondDiscardsNotFromGuardedPair",
            {.hand = "10D 9D KH", .desk = "QS"}, {0, 0, 2}},
  WeighCase{"ThirdDefenderFeedsDeclarerCheapCards",
            {.seat = RightSeat, .hand = "AC 9C 10D KH", .desk = "AS 9S", .declarer = 0},
            {0, 3, 1, 3}},
  WeighCase{"ThirdDefenderWhenPartnerTakes",
            {.seat = RightSeat, .hand = "AC 9C 10D KH", .desk = "AS 9S", .declarer = 1},
            {0, 1, 1, 1}},
  WeighCase{"ThirdDeclarerNoTrickRule",
            {.seat = RightSeat, .hand = "AC 9C 10D KH", .desk = "AS 9S", .declarer = 2},
            {0, 2, 2, 2}},
  WeighCase{"ThirdGuardedPairAndMarriage",
            {.seat = RightSeat, .hand = "KD 9D QH KH JH", .desk = "AS 9S", .declarer = 2},
            {0, 0, 1, 1, 1}}
), [](const auto& p) { return std::string(p.param.name); });
// clang-format on

TEST(WeighCards, LeavesAListOfOneAlone) {
  const GameState g = GameAt({.hand = "AS"});
  // The 7 is a marker: no expected weight in the table above exceeds 5, so finding it unchanged
  // shows that the single entry was not weighed.
  CardList one = Weighed("AS", {7});
  WeighCards(g, one, LeftSeat);
  EXPECT_EQ(one[0].Weight, 7);
}

TEST(WeighCards, ReadsTheLeadersVoidWhenSecond) {
  GameState g = GameAt({.hand = "AS 9S 10S", .played = "JS", .desk = "QS"});
  // The position is that of SecondAceLastHiddenLeaderNotVoid, where KS is the one spade not in
  // hand, played or on the desk and all three candidates weigh 2. Marking the leader void in
  // spades lowers only the ace, to 1.
  g.Voids[Human][Spades] = true;
  CardList candidates = FollowCards(g, g.DeskCards[0], g.Hand(LeftSeat));
  WeighCards(g, candidates, LeftSeat);
  EXPECT_EQ(WeightsOf(candidates), (std::vector<int>{1, 2, 2}));
}

struct ChooseCase {
  const char* name;
  Position at;
  const char* expected;
  // The trump once the card is chosen: the suit of a marriage declared by the choice, or else the
  // trump the position began with.
  int trumpAfter;
  // Nonzero only where a marriage is declared, such as 100 for hearts or 60 for clubs. Winning a
  // trick adds nothing here, since the trick is not played out.
  int pointsAfter;
};

void PrintTo(const ChooseCase& c, std::ostream* os) {
  *os << c.name;
}

class ChooseCardCases : public ::testing::TestWithParam<ChooseCase> {};

TEST_P(ChooseCardCases, PlaysTheCardAndDeclaresTheMarriage) {
  const ChooseCase& c = GetParam();
  GameState g = GameAt(c.at);
  // A copy, because ChooseCard works on the game itself. It may set the trump and add points, but
  // it must leave the hand as it was: taking the card out is the caller's step.
  const CardList before = g.Hand(c.at.seat);
  const CardChoice choice = ChooseCard(g, c.at.seat);
  EXPECT_EQ(choice.Num, Num(c.expected));
  EXPECT_EQ(g.Trump, c.trumpAfter);
  EXPECT_EQ(g.Points(c.at.seat), c.pointsAfter);
  EXPECT_EQ(g.Hand(c.at.seat), before);
  // Each position in the table is decided by a rule. The fallback, which reports false here, has
  // its own test below.
  EXPECT_TRUE(choice.ByRule);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, ChooseCardCases, ::testing::Values(
  ChooseCase{"SingleLegalCard", {.hand = "9S AH KH QH", .desk = "AS"}, "9S", 0, 0},
  ChooseCase{"TwoAcesFirstInHand", {.hand = "9D AC JS AH", .trickNo = 3}, "AC", 0, 0},
  ChooseCase{"TwoAcesFirstInHandRight", {.seat = RightSeat, .hand = "AH 9D AC"}, "AH", 0, 0},
  ChooseCase{"KingFollowsQueen",
             {.hand = "AS 10S KS 9D", .played = "9S JS", .desk = "QS"}, "KS", 0, 0},
  ChooseCase{"KingWithoutAceInHand",
             {.hand = "10S KS 9D", .played = "9S JS", .desk = "QS"}, "KS", 0, 0},
  ChooseCase{"FirstLeadWeighed", {.hand = "KS 9S QC JC 9C 9D JH 10H", .trickNo = 1}, "9C", 0, 0},
  ChooseCase{"HeartMarriageLed", {.hand = "QC KC 9S QH KH JD", .trickNo = 3}, "QH", Hearts, 100},
  ChooseCase{"HeartMarriageLedRight",
             {.seat = RightSeat, .hand = "KH 9S QC KC QH JD", .trickNo = 3}, "KH", Hearts, 100},
  ChooseCase{"FirstTrickMarriageLedWhenAllowed",
             {.hand = "QC KC 9S JD", .trickNo = 1, .noFirstMarriage = false}, "QC", Clubs, 60},
  ChooseCase{"FirstTrickOnlyMarriagesLeadsSpade",
             {.hand = "KS QS QC KC QD KD QH KH", .trickNo = 1}, "QS", 0, 0},
  ChooseCase{"SureWinnerBeforeMarriage",
             {.hand = "QH KH AC 9S", .trickNo = 3}, "AC", 0, 0},
  ChooseCase{"HoldBackPlaysCheapestNotSure",
             {.hand = "AH 10H 9H AS JC", .played = "QH KH KS QC QD", .trump = Hearts},
             "9H", Hearts, 0},
  ChooseCase{"NoHoldBackWithMarriagePossible",
             {.hand = "AH 10H 9H AS JC", .played = "QH KH KS QC", .trump = Hearts},
             "AH", Hearts, 0},
  ChooseCase{"HoldBackAllSureLeadingWeighs",
             {.hand = "AH 10H KH AS 10S AC", .played = "QH JH 9H QS QC QD", .trump = Hearts},
             "KH", Hearts, 0},
  ChooseCase{"HoldBackAllSureFollowingWeighs",
             {.hand = "AH 10H JH AS JC", .played = "QH KH KS QC QD", .desk = "9H", .trump = Hearts},
             "JH", Hearts, 0},
  ChooseCase{"ThirdDefenderCheapestBelowTen",
             {.seat = RightSeat, .hand = "AC 9C 10D KH", .desk = "AS 9S", .declarer = 0},
             "9C", 0, 0},
  ChooseCase{"ThirdVoidWithoutTrumpsNoSureWinner",
             {.seat = RightSeat, .hand = "AC 10D", .desk = "QS 9S", .trump = Hearts, .declarer = 1},
             "10D", Hearts, 0}
), [](const auto& p) { return std::string(p.param.name); });
// clang-format on

TEST(ChooseCard, RecoversWhenNoWeightIsScanned) {
  // Both leads weigh 5: the scan from 4 finds nothing and the first candidate is played.
  GameState g = GameAt({.hand = "10S JS", .played = "9S AS KC", .trump = Hearts, .trickNo = 7});
  // QS and KS are the spades still out. Since the scan begins at 4, a weight of 5 on both
  // candidates is never matched, and 10S wins merely by standing first.
  const CardChoice choice = ChooseCard(g, LeftSeat);
  EXPECT_EQ(choice.Num, Num("10S"));
  EXPECT_FALSE(choice.ByRule);
  EXPECT_EQ(g.Trump, Hearts);
  // Hearts was already trump and no marriage is held, so the fallback must leave both trump and
  // points untouched.
  EXPECT_EQ(g.Points(LeftSeat), 0);
}

TEST(ChooseCard, UnreachableHandsStillGiveACard) {
  GameState empty = GameAt({.hand = ""});
  // Card numbers start at 1, so 0 can stand for no card.
  EXPECT_EQ(ChooseCard(empty, LeftSeat).Num, 0);
  // Only married court cards and no spade on a forbidden first lead: any card will do.
  GameState courts = GameAt({.hand = "QC KC QD KD", .trickNo = 1});
  // LeadCards returns an empty list for this hand, as its own test shows, so the card has to come
  // from the hand itself: QC is the first one there.
  EXPECT_EQ(ChooseCard(courts, LeftSeat).Num, Num("QC"));
  // KC is still in hand beside QC, yet no marriage may be declared on this lead, so no trump is
  // set.
  EXPECT_EQ(courts.Trump, 0);
}

}  // namespace
}  // namespace drevik
