// The strong player's auction and contract: how the game's standings move its
// bid, and that neither reads a card the seat cannot see.
#include "game/strong/strong_bidding.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <random>
#include <vector>

#include "game/classic/hand_value.h"
#include "game/flow/flow.h"
#include "game/flow/hint.h"
#include "game/model/bid.h"
#include "game/model/scoring.h"
#include "game/strong/sample_threads.h"
#include "game/strong/share_calibration.h"
#include "game/strong/strong_level.h"
#include "game/text/state_text.h"
#include "tests/card_text.h"
#include "tests/case_name.h"
#include "tests/game/random_deals.h"

namespace drevik::test {
namespace {

constexpr Standing Low{300, 0, 0}, OnBarrel{Barrel, 0, 1}, LastBarrelDeal{Barrel, 2, 1};
constexpr const char* StrongHand = "AS 10S KS QS AH 10H AC";
constexpr const char* WeakHand = "9S JS 9C JC 9D JD 9H";
constexpr std::uint8_t Everyone = 0b111;
constexpr std::uint8_t RightPassed = Everyone & ~(1 << RightSeat);

struct BidCase {
  const char* name;
  const char* hand;  // the left seat's, which bids
  Standing own, right;
  std::uint8_t inAuction;
  int turn, cur;
  bool finish120;
  int bid;
};

const BidCase BidCases[] = {
    {"BelowTheBarrelAStrongHandRaisesByAStep", StrongHand, Low, Low, Everyone, 1, 100, true, 105},
    {"BelowTheBarrelTheOpeningTurnOpens", StrongHand, Low, Low, Everyone, 0, 0, true, OpeningBid},
    {"OnTheBarrelAStrongHandBidsTheFinish", StrongHand, OnBarrel, Low, Everyone, 1, 100, true, 120},
    {"OnTheBarrelTheFinishIs125UnderThatRule", StrongHand, OnBarrel, Low, Everyone, 1, 100, false,
     125},
    {"OnTheBarrelTheOpeningTurnBidsTheFinish", StrongHand, OnBarrel, Low, Everyone, 0, 0, true,
     120},
    {"OnTheBarrelAWeakHandPasses", WeakHand, OnBarrel, Low, Everyone, 1, 100, true, 0},
    {"OnTheLastBarrelDealAWeakHandTriesTheFinish", WeakHand, LastBarrelDeal, Low, Everyone, 1, 100,
     true, 120},
    {"ARivalOnTheBarrelIsMetAtTheFinish", StrongHand, Low, OnBarrel, Everyone, 1, 100, true, 120},
    {"ARivalOnTheBarrelIsOutbidAboveIt", StrongHand, Low, OnBarrel, Everyone, 2, 120, true, 125},
    {"ARivalOnTheBarrelWhoPassedIsNoThreat", StrongHand, Low, OnBarrel, RightPassed, 1, 100, true,
     105},
    {"AWeakHandDoesNotBlock", WeakHand, Low, OnBarrel, Everyone, 1, 100, true, 0},
    {"AWeakHandOpensWhenItMust", WeakHand, Low, OnBarrel, Everyone, 0, 0, true, OpeningBid},
};

void PrintTo(const BidCase& c, std::ostream* out) {
  *out << c.name;
}

class StrongBidTest : public testing::TestWithParam<BidCase> {};

TEST_P(StrongBidTest, AsTheStandingsAsk) {
  const BidCase& c = GetParam();
  GameState g;
  g.Rules = IntToRules(DefaultRules);
  g.Rules.set(RuleFinish120, c.finish120);
  g.Players.Threads = 1;
  g.Hand(LeftSeat) = Cards(c.hand);
  g.Score(LeftSeat) = c.own;
  g.Score(RightSeat) = c.right;
  g.Score(Human) = Low;
  g.InAuction = c.inAuction;
  g.Bid = c.cur;
  EXPECT_EQ(StrongBid(g, c.turn, c.cur, LeftSeat), c.bid);
}

INSTANTIATE_TEST_SUITE_P(Cases, StrongBidTest, testing::ValuesIn(BidCases), CaseName());

// A declarer after its pass, with every trump and the marriage of hearts.
GameState DeclarerAfterPass(Standing own, int bid) {
  GameState g;
  g.Rules = IntToRules(DefaultRules);
  g.Rules.set(RuleFinish120, true);
  g.Players.Threads = 1;
  g.Hand(LeftSeat) = Cards("AH 10H KH QH JH 9H AS AC");
  g.Hand(RightSeat) = Cards("10S KS QS JS 9S 10C KC QC");
  g.Hand(Human) = Cards("JC 9C AD 10D KD QD JD 9D");
  g.Score(LeftSeat) = own;
  g.Declarer = LeftSeat;
  g.Bid = bid;
  return g;
}

TEST(StrongContract, BelowTheBarrelASureHandDeclaresMore) {
  EXPECT_GT(StrongContract(DeclarerAfterPass(Low, 100), LeftSeat), 120);
}

TEST(StrongContract, OnTheBarrelTheLeastFinishIsDeclared) {
  EXPECT_EQ(StrongContract(DeclarerAfterPass(OnBarrel, 100), LeftSeat), 120);
  EXPECT_EQ(StrongContract(DeclarerAfterPass(OnBarrel, 135), LeftSeat), 135);
}

// A level reading its shares through a table with one bin of decisions: kind,
// contract and place as a decision reads them, every decision at share made.
struct OneBinLevel {
  ShareCalibration table;
  StrongLevel level;
  OneBinLevel(ShareKind kind, int contract, int place, double share) {
    table.Cells[static_cast<std::size_t>(CellIndex(kind, contract, place, share))] = {
        1000, 1000, static_cast<std::uint32_t>(share * 1000 * 1000)};
    level.Calibration = &table;
    level.CalibratedBids = true;
  }
};

// The left seat after the human dealt: second in the auction.
constexpr int LeftPlace = 1;

TEST(CalibratedBidding, TheMasterReadsTheTableAndTheStrongPlayerNone) {
  EXPECT_EQ(LevelOf(PlayerKind::Master).Calibration, &MasterCalibration);
  EXPECT_FALSE(LevelOf(PlayerKind::Master).CalibratedBids);
  EXPECT_EQ(LevelOf(PlayerKind::Strong).Calibration, nullptr);
}

TEST(CalibratedBidding, ABidTheWorldsMakeHalfTheTimeIsMadeWhenTheTableSaysSo) {
  GameState g;
  g.Rules = IntToRules(DefaultRules);
  g.Players.Threads = 1;
  g.Dealer = Human;
  g.Hand(LeftSeat) = Cards("AS KS QS 10H JC 9D JD");
  g.InAuction = Everyone;
  g.Bid = 100;
  // Half the worlds make 105: worth no more than defending, as the worlds say.
  EXPECT_DOUBLE_EQ(MadeShare(BidPoints(g, LeftSeat), 105), 0.5);
  EXPECT_EQ(StrongBid(g, 1, 100, LeftSeat), 0);
  const OneBinLevel calibrated(ShareKind::Bid, 105, LeftPlace, 0.5);
  EXPECT_EQ(StrongBid(g, 1, 100, LeftSeat, calibrated.level), 105);
  // A level whose bids read the shares as they are passes, table or not.
  OneBinLevel contractsOnly(ShareKind::Bid, 105, LeftPlace, 0.5);
  contractsOnly.level.CalibratedBids = false;
  EXPECT_EQ(StrongBid(g, 1, 100, LeftSeat, contractsOnly.level), 0);
  // The table's other places and decisions leave the bid as the worlds say.
  const OneBinLevel elsewhere(ShareKind::Contract, 105, LeftPlace, 0.5);
  EXPECT_EQ(StrongBid(g, 1, 100, LeftSeat, elsewhere.level), 0);
  g.Dealer = LeftSeat;
  EXPECT_EQ(StrongBid(g, 1, 100, LeftSeat, calibrated.level), 0);
}

TEST(CalibratedBidding, AContractTheWorldsMakeOftenEnoughIsDeclared) {
  GameState g;
  g.Rules = IntToRules(DefaultRules);
  g.Rules.set(RuleFinish120, true);
  g.Players.Threads = 1;
  g.Dealer = Human;
  g.Hand(LeftSeat) = Cards("AS 10S KS QS 9H JC AD 10D");
  g.Hand(RightSeat) = Cards("JS 9S AC 10C KC QC KD QD");
  g.Hand(Human) = Cards("9C JD 9D AH 10H KH QH JH");
  g.Declarer = LeftSeat;
  g.Bid = 100;
  const std::vector<int> points = ContractPoints(g, LeftSeat);
  ASSERT_DOUBLE_EQ(MadeShare(points, 115), 1.0);
  const double at120 = MadeShare(points, 120);
  ASSERT_GT(at120, 0.5);
  ASSERT_LT(at120, 0.6);
  // 115 sure is worth more than 120 made a little more often than not ...
  EXPECT_EQ(StrongContract(g, LeftSeat), 115);
  // ... but not than 120 made nearly always.
  const OneBinLevel calibrated(ShareKind::Contract, 120, LeftPlace, at120);
  EXPECT_EQ(StrongContract(g, LeftSeat, calibrated.level), 120);
}

// Deals afresh the cards seat cannot see: the other two hands and the prikup,
// keeping how many each holds and where seat's own passed cards went.
GameState WithUnseenRedealt(const GameState& g, int seat, std::mt19937& rng) {
  GameState copy = g;
  const auto passed = [&g](const Card& k) {
    return std::any_of(g.Memory.Passed.begin(), g.Memory.Passed.end(),
                       [&k](const Card& p) { return p.Num == k.Num; });
  };
  const std::array<CardList*, 3> lists = {&copy.Hand(NextSeat(seat)),
                                          &copy.Hand(NextSeat(NextSeat(seat))), &copy.Prikup};
  CardList pool;
  for (const CardList* list : lists) {
    for (const Card& k : *list) {
      if (!passed(k))
        pool.push_back(k);
    }
  }
  std::shuffle(pool.begin(), pool.end(), rng);
  auto next = pool.begin();
  for (CardList* list : lists) {
    for (Card& k : *list) {
      if (!passed(k))
        k = *next++;
    }
  }
  return copy;
}

// Calls at(g) at each of the human's bids past the opening turn and at each of
// its contracts, over deals of a game whose human's seat plays at random.
void ForAuctionPositions(int deals, std::uint32_t seed,
                         const std::function<void(const GameState&)>& at) {
  GameState g;
  // The fewest worlds: the property holds for any number, and whole deals are solved.
  g.Players.Samples = MinSamples;
  g.Players.Threads = 1;
  PlayRandomDeals(g, deals, seed, [&at](const GameState& position) {
    if ((position.Waiting == Wait::Bid && position.AuctionTurn > 0) ||
        position.Waiting == Wait::Contract)
      at(position);
  });
}

TEST(StrongBidding, TheUnseenCardsRedealtChangeNoBidNorContract) {
  std::mt19937 rng(66);
  int bids = 0, contracts = 0;
  ForAuctionPositions(16, 66, [&](const GameState& position) {
    // Each position as it stands, with the seat on the barrel, and with a rival there.
    for (int onBarrel : {-1, static_cast<int>(Human), static_cast<int>(RightSeat)}) {
      GameState g = position;
      if (onBarrel >= 0)
        g.Score(onBarrel) = OnBarrel;
      const GameState other = WithUnseenRedealt(g, Human, rng);
      if (g.Waiting == Wait::Bid) {
        const int bid = StrongBid(g, g.AuctionTurn, g.Bid, Human);
        EXPECT_EQ(bid, StrongBid(other, g.AuctionTurn, g.Bid, Human)) << StateText(g);
        EXPECT_TRUE(bid == 0 || (bid > g.Bid && bid <= MaxBid(g.Hand(Human))))
            << bid << " " << StateText(g);
        ++bids;
      } else {
        const int contract = StrongContract(g, Human);
        EXPECT_EQ(contract, StrongContract(other, Human)) << StateText(g);
        EXPECT_GE(contract, g.Bid);
        ++contracts;
      }
    }
  });
  EXPECT_GT(bids, 30);
  EXPECT_GT(contracts, 15);
}

// With no work to search a world, the strong player bids and declares as the
// hint does, the classic player's decision for the human's seat; a bid the
// hand cannot make is passed before any world is drawn.
TEST(StrongBidding, WhereNoWorldCanBeSearchedTheClassicPlayerDecides) {
  int bids = 0, contracts = 0;
  ForAuctionPositions(60, 69, [&](GameState g) {
    g.Players.Work = 0;
    for (int seat = 0; seat < SeatCount; ++seat)
      g.Score(seat) = Low;
    const std::optional<Hint> hint = HintFor(g);
    ASSERT_TRUE(hint);
    if (g.Waiting == Wait::Bid) {
      const bool possible = g.Bid + BidStep <= MaxBid(g.Hand(Human));
      EXPECT_EQ(StrongBid(g, g.AuctionTurn, g.Bid, Human), possible ? hint->Bid : 0)
          << StateText(g);
      bids += possible;
    } else {
      EXPECT_EQ(StrongContract(g, Human), hint->Bid) << StateText(g);
      ++contracts;
    }
  });
  EXPECT_GT(bids, 30);
  EXPECT_GT(contracts, 15);
}

}  // namespace
}  // namespace drevik::test
