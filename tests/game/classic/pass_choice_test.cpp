#include "game/classic/pass_choice.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/classic/hand_value.h"
#include "tests/card_text.h"
#include "tests/game/hand_93.h"

namespace drevik {
namespace {

using test::Cards;
using test::Num;
using test::Value93;

std::vector<int> KeepScoresOf(const CardList& list) {
  std::vector<int> scores;
  for (const Card& k : list)
    scores.push_back(k.Keep);
  return scores;
}

TEST(KeepScores, OfTheDeclarersTenCards) {
  const CardList hand = Cards("AS 10S KS QS 9S AC 9C JD 9D QH");
  const CardList scored = KeepScores(hand);
  EXPECT_EQ(KeepScoresOf(scored), (std::vector<int>{8, 7, 7, 7, 5, 4, 1, 0, 0, 2}));
  for (std::size_t i = 0; i < hand.size(); ++i)
    EXPECT_EQ(scored[i].Num, hand[i].Num);
}

TEST(KeepScores, EachRuleOnSmallHands) {
  const struct {
    const char* hand;
    std::vector<int> marks;
  } cases[] = {
      {"9D JD", {0, 0}},                     // a short suit of nine and jack
      {"9C 10C", {2, 3}},                    // the nine guards a bare ten
      {"JC 10C", {2, 3}},                    // so does a jack
      {"KC 10C", {3, 3}},                    // a guarding king: +1 for points, +1 for the guard
      {"QH KH", {5, 5}},                     // red marriage: +2 each, +1 for the married suit
      {"QS KS", {4, 4}},                     // black marriage: +1 each, +1 for the married suit
      {"AS", {6}},                           // a lone ace is a sure suit
      {"AS 10S", {6, 5}},                    // ace and ten: sure
      {"AS 9S", {4, 1}},                     // ace and nine: not sure
      {"9S JS QS KS", {3, 3, 5, 5}},         // four cards with a marriage, not sure
      {"9H", {0}},                           // a lone nine
      {"JH", {0}},                           // a lone jack: sp 2 < 3
      {"QH", {2}},                           // a lone queen is not short in points
      {"10D 9D JD QD KD", {5, 3, 3, 6, 6}},  // five without the ace: not sure, married
  };
  for (const auto& c : cases)
    EXPECT_EQ(KeepScoresOf(KeepScores(Cards(c.hand))), c.marks) << c.hand;
}

TEST(KeepScores, LeaveTheHandAlone) {
  CardList hand = Cards("AS 10S KS QS 9S AC 9C JD 9D QH");
  hand[3].Keep = 9;
  const CardList before = hand;
  KeepScores(hand);
  EXPECT_EQ(hand, before);
}

TEST(ChoosePassCards, GivesTheLeastKeptCards) {
  const struct {
    const char* hand;
    const char* toHuman;
    const char* toOther;
  } cases[] = {
      // Level 0 holds J♦ and 9♦: the nine, with fewer points, goes first.
      {"AS 10S KS QS 9S AC 9C JD 9D QH", "9D", "JD"},
      // Equal scores and points: hand order decides.
      {"AS 10S KS QS 9S AC 9H 9D QD KD", "9H", "9D"},
      // No card at level 0: the scan climbs to the first level that has one.
      {"AS 10S AC 10C AD 10D AH 10H KH QH", "10S", "10C"},
      // Exactly two cards.
      {"AH 9C", "9C", "AH"},
  };
  for (const auto& c : cases) {
    const PassCards pass = ChoosePassCards(Cards(c.hand));
    EXPECT_EQ(pass.ToHuman, Num(c.toHuman)) << c.hand;
    EXPECT_EQ(pass.ToOther, Num(c.toOther)) << c.hand;
  }
}

struct ContractCase {
  const char* name;
  const char* hand;
  int score;
  int bolts;
  int bid;
  bool finish120;
  int expected;
};

void PrintTo(const ContractCase& c, std::ostream* os) {
  *os << c.name;
}

class ClassicSeatContractCases : public ::testing::TestWithParam<ContractCase> {};

TEST_P(ClassicSeatContractCases, DeclaresTheContractOfItsRule) {
  const ContractCase& c = GetParam();
  for (int seat : {LeftSeat, RightSeat}) {
    GameState g;
    g.Rules = IntToRules(DefaultRules);
    g.Rules.set(RuleFinish120, c.finish120);
    g.Hand(seat) = Cards(c.hand);
    g.Score(seat).Score = c.score;
    g.Score(seat).Bolts = static_cast<std::uint8_t>(c.bolts);
    g.Bid = c.bid;
    EXPECT_EQ(ClassicSeatContract(g, seat), c.expected) << "seat " << seat;
  }
}

const char* const Value137 = "AH KD AC QH KC AS KH";   // hearts marriage
const char* const Value115 = "KD KH JH AH 10H QD JC";  // diamonds and hearts marriages

TEST(ContractHands, HaveTheValuesTheCasesAssume) {
  EXPECT_EQ(HandValue(Cards(Value137)), 137);
  EXPECT_EQ(HandValue(Cards(Value115)), 115);
  EXPECT_EQ(HandValue(Cards(Value93)), 93);
  EXPECT_EQ(CountMarriages(Cards(Value93)), 0);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, ClassicSeatContractCases, ::testing::Values(
  ContractCase{"JustEnoughForTheBarrel", Value137, 760, 0, 100, true, 120},
  ContractCase{"ValueRoundedDownTo5", Value137, 0, 0, 100, true, 135},
  ContractCase{"NeedNotAMultipleOfTheValue", Value137, 770, 0, 100, true, 110},
  ContractCase{"ValueBelowNeedPlaysItsValue", Value115, 760, 0, 100, true, 115},
  ContractCase{"NeverBelowTheBid", Value93, 0, 0, 100, true, 100},
  ContractCase{"BidAboveNeedIsKept", Value137, 800, 0, 100, true, 135},
  ContractCase{"LastBarrelDealMarried125", Value137, 880, 2, 100, false, 125},
  ContractCase{"LastBarrelDealRule120", Value137, 880, 2, 100, true, 120},
  ContractCase{"LastBarrelDealNoMarriage", Value93, 880, 2, 100, false, 120},
  ContractCase{"LastBarrelDealBidAlready125", Value137, 880, 2, 125, false, 135},
  ContractCase{"EarlierBarrelDealPlaysValue", Value137, 880, 1, 100, false, 135}
), [](const auto& p) { return std::string(p.param.name); });
// clang-format on

TEST(ClassicSeatContract, TheHumanSeatKeepsTheBid) {
  GameState g;
  g.Hand(Human) = Cards(Value137);
  g.Bid = 105;
  EXPECT_EQ(ClassicSeatContract(g, Human), 105);
}

}  // namespace
}  // namespace drevik
