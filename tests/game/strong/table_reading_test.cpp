// Reading the table: worlds weighed by what the other seats did in them.
#include "game/strong/table_reading.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "game/classic/classic_choice.h"
#include "game/strong/classic_moves.h"
#include "game/strong/seat_knowledge.h"
#include "game/strong/strong_play.h"
#include "game/strong/world_sampler.h"
#include "game/text/state_text.h"
#include "tests/card_text.h"
#include "tests/game/random_deals.h"

namespace drevik::test {
namespace {

std::array<CardMask, SeatCount> RealHands(const GameState& g) {
  return {MaskOf(g.Hand(0)), MaskOf(g.Hand(1)), MaskOf(g.Hand(2))};
}

CardList ListOf(CardMask m) {
  CardList list;
  for (; m != 0; m &= m - 1) {
    for (int num = 1; num <= CardCount; ++num) {
      if (BitOfNum(num) == LowestBit(m))
        list.push_back(CardOfNum(num));
    }
  }
  return list;
}

LogEntry BidEntry(int seat, int value) {
  return {.What = LogEntry::Kind::Bid, .Seat = static_cast<std::uint8_t>(seat), .Value = value};
}

// The first trick of a deal the human declared at 105 after an auction of
// classic players dealt from the left seat: the human has led the king of
// spades and the left seat followed with the nine.
GameState FirstTrick() {
  GameState g;
  g.Rules = IntToRules(DefaultRules);
  g.Dealer = LeftSeat;
  g.Log.push_back(BidEntry(LeftSeat, 100));
  g.Log.push_back(BidEntry(RightSeat, 0));
  g.Log.push_back(BidEntry(Human, 105));
  g.Log.push_back(BidEntry(LeftSeat, 0));
  g.Declarer = Human;
  g.Bid = 105;
  g.TrickNo = 1;
  g.Turn = RightSeat;
  g.Hand(Human) = Cards("AH 10H KH QH AD 10D AC");
  g.Memory.ShownPrikup = Cards("QS 9D JC");
  g.Memory.Passed = {CardNamed("9D", LeftSeat), CardNamed("JC", RightSeat)};
  g.DeskCards = {CardNamed("KS", Human), CardNamed("9S", LeftSeat)};
  return g;
}

// Does some order of the seat's hand make the classic rules choose num?
bool SomeOrderChooses(GameState g, int seat, CardList hand, int num, std::mt19937& rng) {
  for (int tries = 0; tries < 48; ++tries) {
    std::shuffle(hand.begin(), hand.end(), rng);
    g.Hand(seat) = hand;
    if (ClassicCard(g, seat) == num)
      return true;
  }
  return false;
}

// Would the classic left and right seats have bid, and the left seat have
// followed, as they did in FirstTrick with these hands?
bool AsTheRulesDid(const GameState& trick, CardMask left, CardMask right, std::mt19937& rng) {
  GameState g = trick;
  const CardMask nine = MaskOf(Cards("9S"));
  g.Hand(LeftSeat) = ListOf((left | nine) & ~MaskOf(Cards("9D")));
  g.Hand(RightSeat) = ListOf(right & ~MaskOf(Cards("JC")));
  if (ClassicBid(g, 0, 100, LeftSeat) != 100 || ClassicBid(g, 3, 105, LeftSeat) > 0 ||
      ClassicBid(g, 1, 100, RightSeat) > 0)
    return false;
  g.DeskCards.pop_back();
  return SomeOrderChooses(g, LeftSeat, ListOf(left | nine), CardNamed("9S").Num, rng);
}

// Every world the human cannot tell from the real one, weighed against the
// rules themselves: exactly those where the classic seats bid and played as
// they did are kept.
TEST(TableReading, RulesOutExactlyTheWorldsWhereAClassicSeatWouldHaveActedOtherwise) {
  const GameState g = FirstTrick();
  TableReading reading(g, Human);
  const CardMask own = MaskOf(g.Hand(Human)) | MaskOf(Cards("KS 9S"));
  const CardMask given = MaskOf(Cards("9D JC"));
  const CardMask free = WholeDeck & ~own & ~given;
  std::mt19937 rng(72);
  int kept = 0, ruledOut = 0;
  // The left seat holds the nine of diamonds and six of the thirteen free cards.
  const CardList cards = ListOf(free);
  ASSERT_EQ(cards.size(), 13u);
  std::array<bool, 13> chosen{};
  std::fill(chosen.begin(), chosen.begin() + 6, true);
  do {
    CardMask left = MaskOf(Cards("9D"));
    for (std::size_t i = 0; i < cards.size(); ++i) {
      if (chosen[i])
        left |= MaskOf(CardList{cards[i]});
    }
    const CardMask right = (free & ~left) | MaskOf(Cards("JC"));
    const double weight = reading.Weight({MaskOf(g.Hand(Human)), left, right});
    EXPECT_EQ(weight > 0, AsTheRulesDid(g, left, right, rng)) << std::hex << left;
    ++(weight > 0 ? kept : ruledOut);
  } while (std::prev_permutation(chosen.begin(), chosen.end()));
  EXPECT_GT(kept, 50);
  EXPECT_GT(ruledOut, 50);
}

// Over real games with classic players in the computer seats, the real cards
// are never ruled out from any seat's view, while many a world drawn from what
// the seat knows is.
TEST(TableReading, TheRealCardsAreNeverRuledOutAndOthersOftenAre) {
  GameState start;
  int positions = 0, drawn = 0, ruledOut = 0;
  Random random(71);
  PlayRandomDeals(start, 120, 71, [&](const GameState& g) {
    if (g.Waiting != Wait::Card)
      return;
    ++positions;
    for (int seat = 0; seat < SeatCount; ++seat) {
      TableReading reading(g, seat);
      EXPECT_GT(reading.Weight(RealHands(g)), 0) << "seat " << seat << ": " << StateText(g);
      const SeatKnowledge known = KnowledgeOf(g, seat);
      for (int n = 0; n < 4; ++n, ++drawn)
        ruledOut += reading.Weight(SampleHands(known, random)) == 0;
    }
  });
  EXPECT_GT(positions, 500);
  EXPECT_GT(ruledOut, drawn / 4);
}

// The same deeds, read as a person's or a searching player's, rule out no
// world: only the rules' own choices weigh more.
TEST(TableReading, NoWorldIsImpossibleForAPersonOrASearchingSeat) {
  GameState start;
  int lighter = 0;
  Random random(73);
  PlayRandomDeals(start, 40, 73, [&](const GameState& real) {
    if (real.Waiting != Wait::Card)
      return;
    for (const bool people : {true, false}) {
      GameState g = real;
      if (people)
        g.Players.People = PersonAtEverySeat;
      else
        g.Players.Kinds = {PlayerKind::Strong, PlayerKind::Master, PlayerKind::Strong};
      for (int seat = 0; seat < SeatCount; ++seat) {
        TableReading reading(g, seat);
        const SeatKnowledge known = KnowledgeOf(g, seat);
        for (int n = 0; n < 4; ++n) {
          const double weight = reading.Weight(SampleHands(known, random));
          EXPECT_GT(weight, 0) << StateText(g);
          lighter += weight < 1;
        }
      }
    }
  });
  EXPECT_GT(lighter, 100);
}

// Where what a classic seat did fits no world at all (no rule of theirs opens
// at 115), the master weighs the worlds as drawn, as the strong player does.
TEST(TableReading, WhereEveryWorldIsRuledOutTheWorldsAsDrawnDecide) {
  GameState g = FirstTrick();
  g.Log[0].Value = 115;
  g.DeskCards.clear();
  g.Hand(Human) = Cards("AH 10H KH QH AD 10D AC KS");
  g.Turn = Human;
  g.Players.Samples = 8;
  g.Players.Threads = 1;
  TableReading reading(g, Human);
  const SeatKnowledge known = KnowledgeOf(g, Human);
  Random random(74);
  for (int n = 0; n < 50; ++n)
    EXPECT_EQ(reading.Weight(SampleHands(known, random)), 0);
  const CardJudgement master = JudgeCards(g, Human, MasterLevel);
  const CardJudgement strong = JudgeCards(g, Human, StrongPlayerLevel);
  EXPECT_EQ(master.Worlds, strong.Worlds);
  EXPECT_EQ(master.Sum, strong.Sum);
  EXPECT_EQ(StrongCard(g, Human, MasterLevel), StrongCard(g, Human, StrongPlayerLevel));
}

}  // namespace
}  // namespace drevik::test

namespace drevik::test {
namespace {

// In the search a classic seat plays what its rules play in the game: from
// the open deal, the cards gone, the desk, the trump and the voids shown.
TEST(ClassicMoves, PlaysTheRulesCardOfTheGame) {
  GameState start;
  int checked = 0;
  PlayRandomDeals(start, 60, 75, [&](const GameState& g) {
    if (g.Waiting != Wait::Card)
      return;
    GameState byBits = g;
    byBits.Hand(Human) = ListOf(MaskOf(g.Hand(Human)));
    ClassicMoves rules(g);
    EXPECT_EQ(NumOfBit(rules.Move(OpenDealOf(g))), ClassicCard(byBits, Human)) << StateText(g);
    ++checked;
  });
  EXPECT_GT(checked, 300);
}

}  // namespace
}  // namespace drevik::test
