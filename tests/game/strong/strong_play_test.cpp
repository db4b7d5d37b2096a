// The strong player: what a seat may know, the worlds sampled from it, and the
// choices made from them, over positions of real games.
#include "game/strong/strong_play.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <numeric>
#include <optional>
#include <random>

#include "game/flow/flow.h"
#include "game/flow/hint.h"
#include "game/strong/sample_threads.h"
#include "game/strong/seat_knowledge.h"
#include "game/strong/strong_bidding.h"
#include "game/strong/world_sampler.h"
#include "game/text/state_text.h"
#include "tests/game/open_play.h"
#include "tests/game/others_redealt.h"
#include "tests/game/random_deals.h"

namespace drevik::test {
namespace {

// Calls at(g) at each card the human is to play, over whole deals of real
// games with the given players in the computer seats.
void ForCardPositions(int deals, PlayerKind kind, std::uint32_t seed,
                      const std::function<void(const GameState&)>& at) {
  GameState g;
  // The first entry stays classic whatever kind is asked for, so only the other two seats change
  // between the tests.
  g.Players.Chosen = {PlayerKind::Classic, kind, kind};
  // Two worlds a decision keep whole deals quick where strong players fill the other seats. A test
  // that needs more worlds sets its own number on a copy of the position.
  g.Players.Samples = 2;
  g.Players.Threads = 1;
  PlayRandomDeals(g, deals, seed, [&at](const GameState& position) {
    if (position.Waiting == Wait::Card)
      at(position);
  });
}

bool Within(CardMask part, CardMask whole) {
  // Bits of part that whole lacks must be none: 0b011 lies within 0b111, while 0b1001 leaves
  // 0b1000 and does not. An empty part lies within anything, so a seat not known to hold a card
  // passes.
  return (part & ~whole) == 0;
}

TEST(SeatKnowledge, TheRealHandsAgreeWithIt) {
  // The last two count how often a rival's May was narrowed or its Holds filled. Without them the
  // bounds below could pass on knowledge that says nothing.
  int positions = 0, voidsShown = 0, held = 0;
  ForCardPositions(300, PlayerKind::Classic, 61, [&](const GameState& g) {
    ++positions;
    for (int seat = 0; seat < SeatCount; ++seat) {
      const SeatKnowledge k = KnowledgeOf(g, seat);
      for (int x = 0; x < SeatCount; ++x) {
        const CardMask hand = MaskOf(g.Hand(x));
        const auto i = static_cast<std::size_t>(x);
        EXPECT_EQ(k.Counts[i], g.Hand(x).size());
        // May bounds the real hand from above and Holds from below: each card held must be
        // allowed, and each card said to be held must be there.
        EXPECT_TRUE(Within(hand, k.May[i]))
            << "seat " << seat << " about " << x << ": " << StateText(g);
        EXPECT_TRUE(Within(k.Holds[i], hand))
            << "seat " << seat << " about " << x << ": " << StateText(g);
        // The seat's view of its own hand is left out, as it would count without anything having
        // been inferred.
        voidsShown += x != seat && k.May[i] != k.Unseen;
        held += x != seat && k.Holds[i] != 0;
      }
      // The prikup's unseen cards are with the declarer, but for at most one.
      const CardMask prikup = k.PrikupLeft;
      EXPECT_LE(CountCards(prikup & ~MaskOf(g.Hand(g.Declarer))), 1) << StateText(g);
    }
  });
  EXPECT_GT(positions, 1000);
  EXPECT_GT(voidsShown, 0);
  EXPECT_GT(held, 0);
}

TEST(SeatKnowledge, RedealingTheHiddenCardsChangesNothingTheSeatKnows) {
  std::mt19937 rng(62);
  int checked = 0;
  ForCardPositions(15, PlayerKind::Strong, 62, [&](const GameState& g) {
    for (int seat = 0; seat < SeatCount; ++seat) {
      const GameState other = WithOthersRedealt(g, seat, rng);
      EXPECT_EQ(KnowledgeOf(g, seat), KnowledgeOf(other, seat)) << StateText(g);
    }
    // Choosing a card searches worlds, so it is compared at every fourth position only, the 4th,
    // the 8th and so on, while the knowledge is compared at each one.
    if (++checked % 4 == 0) {
      GameState other = WithOthersRedealt(g, Human, rng);
      // Equal cards can be asked for only because the choice is repeatable: the same knowledge has
      // to lead to the same worlds and the same result.
      EXPECT_EQ(StrongCard(g, Human), StrongCard(other, Human)) << StateText(g);
      EXPECT_EQ(StrongCard(g, Human, MasterLevel), StrongCard(other, Human, MasterLevel))
          << StateText(g);
    }
  });
  EXPECT_GT(checked, 30);
}

// The master reads what the classic seats did: still only what its seat saw.
TEST(SeatKnowledge, RedealingTheHiddenCardsChangesNoCardOfTheMaster) {
  std::mt19937 rng(66);
  int checked = 0;
  ForCardPositions(25, PlayerKind::Classic, 66, [&](const GameState& g) {
    const GameState other = WithOthersRedealt(g, Human, rng);
    EXPECT_EQ(StrongCard(g, Human, MasterLevel), StrongCard(other, Human, MasterLevel))
        << StateText(g);
    ++checked;
  });
  EXPECT_GT(checked, 100);
}

TEST(WorldSampler, WorldsKeepWhatTheSeatKnows) {
  // One generator runs through all positions, so the worlds differ from call to call, yet the
  // fixed seed repeats them from run to run.
  Random random(63);
  int worlds = 0;
  ForCardPositions(150, PlayerKind::Classic, 63, [&](const GameState& g) {
    for (int seat = 0; seat < SeatCount; ++seat) {
      const SeatKnowledge k = KnowledgeOf(g, seat);
      // Four worlds for each of three seats make 12 a position, so the count asked for at the end
      // takes at least 834 positions.
      for (int n = 0; n < 4; ++n, ++worlds) {
        const auto hands = SampleHands(k, random);
        EXPECT_EQ(hands[static_cast<std::size_t>(seat)], MaskOf(g.Hand(seat)));
        CardMask all = 0;
        for (int x = 0; x < SeatCount; ++x) {
          const auto i = static_cast<std::size_t>(x);
          EXPECT_EQ(CountCards(hands[i]), k.Counts[i]);
          // This must come before the hand is added to all; afterwards any hand with a card would
          // overlap itself.
          EXPECT_EQ(all & hands[i], 0u);
          all |= hands[i];
          EXPECT_TRUE(Within(hands[i], k.May[i])) << StateText(g);
          EXPECT_TRUE(Within(k.Holds[i], hands[i])) << StateText(g);
        }
        // No unseen card is left undealt, and none that was already seen comes back.
        EXPECT_EQ(all, k.Unseen | hands[static_cast<std::size_t>(seat)]);
        const CardMask withDeclarer = hands[g.Declarer];
        // The rule checked above on the real hands, here on the sampled declarer's hand: with two
        // cards left, one may lie elsewhere but not both.
        EXPECT_LE(CountCards(k.PrikupLeft & ~withDeclarer), 1) << seat << " " << StateText(g);
      }
    }
  });
  EXPECT_GT(worlds, 10000);
}

TEST(WorldSampler, KnowledgeNoSplitMeetsStillGivesAWorld) {
  SeatKnowledge k;
  k.Seat = Human;
  k.Public.Hands[Human] = 0b111;
  k.Unseen = 0b111111000;
  k.Counts = {3, 3, 3};
  // Bits 3 to 5 are allowed to both rivals and bits 6 to 8 to neither, so any full deal has to
  // break May.
  k.May = {0b111, 0b111000, 0b111000};  // six cards, but room for three
  k.Holds = {0b111, 0, 0};
  Random random(1);
  const auto hands = SampleHands(k, random);
  EXPECT_EQ(CountCards(hands[LeftSeat]), 3);
  // Three cards on the left and six in the union leave the right seat at least the other three, so
  // no card is lost even though May cannot be kept.
  EXPECT_EQ(hands[LeftSeat] | hands[RightSeat], k.Unseen);
}

// The strong player's and the master's card.
TEST(StrongCard, SameChoiceWhateverTheThreads) {
  int checked = 0;
  ForCardPositions(20, PlayerKind::Classic, 64, [&](const GameState& g) {
    GameState one = g, two = g;
    // More worlds than the positions were played with, so that two threads have several to divide
    // between them.
    one.Players.Samples = two.Players.Samples = 6;
    one.Players.Threads = 1;
    two.Players.Threads = 2;
    const int card = StrongCard(one, Human);
    EXPECT_EQ(card, StrongCard(two, Human)) << StateText(g);
    // Asked again after the other search, so a choice that depended on earlier calls would show.
    EXPECT_EQ(card, StrongCard(one, Human)) << StateText(g);
    const int master = StrongCard(one, Human, MasterLevel);
    EXPECT_EQ(master, StrongCard(two, Human, MasterLevel)) << StateText(g);
    EXPECT_EQ(master, StrongCard(one, Human, MasterLevel)) << StateText(g);
    const CardList legal = PlayableCards(g);
    EXPECT_TRUE(std::any_of(legal.begin(), legal.end(), [card](const Card& k) {
      return k.Num == card;
    })) << StateText(g);
    ++checked;
  });
  EXPECT_GT(checked, 50);
}

// Whole open deals from the first lead, dealt at random.
std::vector<OpenDeal> RandomOpenDeals(int count, std::uint32_t seed) {
  std::mt19937 rng(seed);
  std::vector<OpenDeal> deals;
  for (int i = 0; i < count; ++i) {
    std::array<int, CardCount> bits{};
    std::iota(bits.begin(), bits.end(), 0);
    std::shuffle(bits.begin(), bits.end(), rng);
    OpenDeal d;
    for (int k = 0; k < CardCount; ++k) {
      const int bit = bits[static_cast<std::size_t>(k)];
      // Integer division cuts the shuffled cards into hands of one card a trick: with 8 tricks,
      // places 0 to 7 go to the first hand, 8 to 15 to the second and 16 to 23 to the third.
      d.Hands[static_cast<std::size_t>(k / TricksPerDeal)] |= 1u << bit;
    }
    d.Declarer = d.Leader = static_cast<std::uint8_t>(rng() % SeatCount);
    d.Bid = 120;
    deals.push_back(d);
  }
  return deals;
}

// A world too long for its share of the decision's work is left out; the same
// worlds finish whatever the threads and whatever was searched before.
TEST(ForSamples, TheSameWorldsFinishWhateverTheThreads) {
  constexpr int Worlds = 16;
  const std::vector<OpenDeal> deals = RandomOpenDeals(Worlds, 67);
  SeatPlayers players;
  // The work is for the whole decision: 320,000 over 16 worlds, or 20,000 for each.
  players.Work = Worlds * 20'000;
  const auto finished = [&](int threads) {
    players.Threads = static_cast<std::uint8_t>(threads);
    return ForSamples(Worlds, players, [&](int i, DealSolver& solver) {
      solver.Solve(deals[static_cast<std::size_t>(i)], Goal::DeclarerPoints);
    });
  };
  const std::vector<std::uint8_t> one = finished(1);
  EXPECT_EQ(finished(2), one);
  EXPECT_EQ(finished(1), one);
  const auto done = std::count(one.begin(), one.end(), 1);
  // The limit must stop some worlds but not all. If every world finished, or none did, the lists
  // above would agree without testing anything.
  EXPECT_GT(done, 0);
  EXPECT_LT(done, Worlds);
}

// With no work to search a world, the strong player plays and passes as the
// hint does, the classic player's decision for the human's seat.
TEST(StrongPlay, WhereNoWorldCanBeSearchedTheClassicPlayerDecides) {
  GameState start;
  start.Players.Samples = MinSamples;
  start.Players.Threads = 1;
  start.Players.Work = 0;
  int cards = 0, passes = 0;
  PlayRandomDeals(start, 30, 68, [&](const GameState& g) {
    const std::optional<Hint> hint = HintFor(g);
    if (g.Waiting == Wait::Card) {
      EXPECT_EQ(StrongCard(g, Human), hint->Card) << StateText(g);
      ++cards;
    } else if (g.Waiting == Wait::Pass && g.PassCount == 0) {
      // One call gives both cards, indexed by the seat that receives them, so it is compared only
      // before the first card is passed.
      const std::array<int, SeatCount> pass = StrongPass(g, Human);
      EXPECT_EQ(pass[LeftSeat], hint->ToLeft) << StateText(g);
      EXPECT_EQ(pass[RightSeat], hint->ToRight) << StateText(g);
      ++passes;
    }
  });
  EXPECT_GT(cards, 150);
  EXPECT_GT(passes, 5);
}

}  // namespace
}  // namespace drevik::test

namespace drevik::test {
namespace {

TEST(SeatPlayers, AChoiceTakesEffectFromTheNextDeal) {
  GameState g;
  g.Rules = IntToRules(DefaultRules);
  Apply(g, Human, Decision::NewGame());
  Apply(g, Human, Decision::Deal());
  // Set while a deal is under way: Chosen changes at once, but Kinds, which this deal is played
  // with, must not.
  g.Players.Chosen = OpponentsOf(PlayerKind::Strong);
  EXPECT_EQ(g.Players.Kinds, OpponentsOf(PlayerKind::Classic));
  std::mt19937 rng(65);
  while (g.Waiting != Wait::Deal)
    ASSERT_EQ(Apply(g, Human, RandomDecision(g, rng)), Refusal::None);
  // Even with the deal over the old players remain; it is the Deal decision below that takes up
  // the choice.
  EXPECT_EQ(g.Players.Kinds, OpponentsOf(PlayerKind::Classic));
  Apply(g, Human, Decision::Deal());
  EXPECT_EQ(g.Players.Kinds, OpponentsOf(PlayerKind::Strong));
}

}  // namespace
}  // namespace drevik::test
