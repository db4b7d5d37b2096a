// The solver against the game's own rules: step by step over random deals, and
// by value against every line of play on small end positions.
#include "game/strong/deal_solver.h"

#include <gtest/gtest.h>

#include <limits>
#include <numeric>
#include <random>
#include <string>

#include "game/model/scoring.h"
#include "game/text/state_text.h"
#include "tests/card_text.h"
#include "tests/case_name.h"
#include "tests/game/open_play.h"

namespace drevik::test {
namespace {

CardMask MaskOfCards(const CardList& list) {
  return MaskOf(list);
}

// A whole deal of eight tricks dealt at random, the declarer to lead.
GameState RandomDeal(std::mt19937& rng) {
  std::vector<int> deck(CardCount);
  std::iota(deck.begin(), deck.end(), 1);
  std::shuffle(deck.begin(), deck.end(), rng);
  GameState g;
  g.Rules = IntToRules(DefaultRules);
  g.Rules.set(RuleNoFirstMarriage, rng() % 2 == 0);
  for (int i = 0; i < CardCount; ++i)
    g.Hand(i / TricksPerDeal).push_back(CardOfNum(deck[static_cast<std::size_t>(i)]));
  g.Declarer = static_cast<std::uint8_t>(rng() % SeatCount);
  g.Bid = 100 + 5 * static_cast<int>(rng() % 20);
  g.Turn = g.Declarer;
  g.TrickNo = 1;
  return g;
}

TEST(DealSolverRules, StepsAsTheGameOverRandomDeals) {
  std::mt19937 rng(16);
  int marriages = 0, trumpedTricks = 0;
  for (int deal = 0; deal < 500; ++deal) {
    GameState g = RandomDeal(rng);
    OpenDeal open = OpenDealOf(g);
    while (!DealPlayedOut(g)) {
      const CardList legal = LegalCards(g);
      ASSERT_EQ(LegalMoves(open), MaskOfCards(legal)) << StateText(g);
      const Card card = legal[rng() % legal.size()];
      const int bit = BitOfNum(card.Num);
      const bool declares =
          drevik::DeclaresMarriage(g.Hand(g.Turn), card, g.DeskCards, g.TrickNo, g.Rules);
      ASSERT_EQ(DeclaresMarriage(open, bit), declares) << StateText(g);
      marriages += declares;
      trumpedTricks += g.Trump != 0 && g.DeskCards.size() == 2;
      PlayByRules(g, card);
      PlayCard(open, bit);
      ASSERT_EQ(open.Trump, g.Trump);
      ASSERT_EQ(open.ToMove(), g.Turn);
      for (int seat = 0; seat < SeatCount; ++seat) {
        ASSERT_EQ(open.Points[static_cast<std::size_t>(seat)], g.Points(seat));
        ASSERT_EQ(open.Hands[static_cast<std::size_t>(seat)], MaskOfCards(g.Hand(seat)));
      }
    }
    EXPECT_EQ(FinalValue(open, Goal::Deal), ScoredValue(g));
    EXPECT_EQ(FinalValue(open, Goal::DeclarerPoints), g.Points(g.Declarer));
  }
  EXPECT_GT(marriages, 0);
  EXPECT_GT(trumpedTricks, 0);
}

// Every card the seat to move may play gets the value of the best play after it.
void ExpectSolved(DealSolver& solver, const GameState& g) {
  for (const bool points : {false, true}) {
    const Goal goal = points ? Goal::DeclarerPoints : Goal::Deal;
    ASSERT_EQ(solver.Solve(OpenDealOf(g), goal), BruteForce(g, points))
        << (points ? "points " : "deal ") << StateText(g);
    for (const DealSolver::MoveValue& m : solver.SolveMoves(OpenDealOf(g), goal)) {
      GameState next = g;
      PlayByRules(next, CardOfNum(NumOfBit(m.Bit)));
      ASSERT_EQ(m.Value, BruteForce(next, points))
          << "card " << NumOfBit(m.Bit) << " in " << StateText(g);
    }
  }
}

// End positions in the game's text form (a computer seat to move waits for no human decision).
struct EndCase {
  const char* name;
  const char* position;
  friend void PrintTo(const EndCase& c, std::ostream* out) { *out << c.name; }
};

const EndCase EndCases[] = {
    {"LastTrickTrumped",
     "drevik2 hands=AS|9H|KC prikup=- played=- desk=- last=-@0 deck=- dealer=0 declarer=0 "
     "bid=100 trump=H marriage=0 turn=0 trick=8 passed=0 golden=0 points=60,20,30 "
     "voids=-|-|- scores=0/0/0,0/0/0,0/0/0 sheet=- rules=367 over=0 wait=card offer=0 "
     "auction=0/0/0 led=- chance=1"},
    {"DeclarerOneShortOfTheContract",
     "drevik2 hands=AS,9C|10S,9D|JS,KD prikup=- played=- desk=- last=-@0 deck=- dealer=0 "
     "declarer=0 bid=100 trump=- marriage=0 turn=1 trick=7 passed=0 golden=0 points=75,10,10 "
     "voids=-|-|- scores=0/0/0,0/0/0,0/0/0 sheet=- rules=367 over=0 wait=deal offer=0 "
     "auction=0/0/0 led=- chance=1"},
    {"MarriageLedLateChangesTrump",
     "drevik2 hands=QD,KD,9S|AS,10S,JS|AC,10C,9H prikup=- played=- desk=- last=-@0 deck=- "
     "dealer=0 declarer=0 bid=150 trump=S marriage=0 turn=0 trick=6 passed=0 golden=0 "
     "points=40,30,20 voids=-|-|- scores=0/0/0,0/0/0,0/0/0 sheet=- rules=367 over=0 "
     "wait=card offer=0 auction=0/0/0 led=- chance=1"},
    {"DefenderMarriageSavesThem",
     "drevik2 hands=AS,10S,9C|QH,KH,9D|AD,10D,JC prikup=- played=- desk=- last=-@0 deck=- "
     "dealer=0 declarer=0 bid=110 trump=- marriage=0 turn=1 trick=6 passed=0 golden=0 "
     "points=50,10,10 voids=-|-|- scores=0/0/0,0/0/0,0/0/0 sheet=- rules=367 over=0 "
     "wait=deal offer=0 auction=0/0/0 led=- chance=1"},
    {"SecondHandMustTrump",
     "drevik2 hands=AS,10H|9S|9H,JH prikup=- played=- desk=KS1 last=-@0 deck=- dealer=0 "
     "declarer=1 bid=105 trump=H marriage=0 turn=2 trick=7 passed=0 golden=0 points=48,30,25 "
     "voids=-|-|- scores=0/0/0,0/0/0,0/0/0 sheet=- rules=367 over=0 wait=deal offer=0 "
     "auction=0/0/0 led=- chance=1"},
    {"NoMarriageOnTheFirstLead",
     "drevik2 hands=QS,KS,9C|AC,10C,JC|AS,10S,JS prikup=- played=- desk=- last=-@0 deck=- "
     "dealer=0 declarer=0 bid=100 trump=- marriage=0 turn=0 trick=1 passed=0 golden=0 "
     "points=0,0,0 voids=-|-|- scores=0/0/0,0/0/0,0/0/0 sheet=- rules=367 over=0 wait=card "
     "offer=0 auction=0/0/0 led=- chance=1"},
    {"MarriageOnTheFirstLeadWhenAllowed",
     "drevik2 hands=QS,KS,9C|AC,10C,JC|AS,10S,JS prikup=- played=- desk=- last=-@0 deck=- "
     "dealer=0 declarer=0 bid=100 trump=- marriage=0 turn=0 trick=1 passed=0 golden=0 "
     "points=0,0,0 voids=-|-|- scores=0/0/0,0/0/0,0/0/0 sheet=- rules=359 over=0 wait=card "
     "offer=0 auction=0/0/0 led=- chance=1"},
    {"DefendersRoundedToFive",
     "drevik2 hands=AH,9S|10H,9D|KH,9C prikup=- played=- desk=- last=-@0 deck=- dealer=0 "
     "declarer=0 bid=120 trump=- marriage=0 turn=2 trick=7 passed=0 golden=0 points=61,27,23 "
     "voids=-|-|- scores=0/0/0,0/0/0,0/0/0 sheet=- rules=367 over=0 wait=deal offer=0 "
     "auction=0/0/0 led=- chance=1"},
};

class EndPositions : public testing::TestWithParam<EndCase> {};

TEST_P(EndPositions, ValueEveryLineOfPlay) {
  std::string error;
  const auto g = ReadStateText(GetParam().position, &error, Reach::Position);
  ASSERT_TRUE(g) << error;
  DealSolver solver;
  ExpectSolved(solver, *g);
}

INSTANTIATE_TEST_SUITE_P(DealSolver, EndPositions, testing::ValuesIn(EndCases), CaseName());

// Random end positions of two to four tricks, some with a trick begun; one
// solver for all, so that its table's reuse is checked as well.
TEST(DealSolverBruteForce, RandomEndPositions) {
  std::mt19937 rng(1600);
  DealSolver solver;
  for (int round = 0; round < 300; ++round) {
    GameState g = RandomDeal(rng);
    const int playTo = TricksPerDeal - 2 - static_cast<int>(rng() % 3);
    for (int played = 0; played < playTo * SeatCount + static_cast<int>(rng() % 3); ++played) {
      const CardList legal = LegalCards(g);
      PlayByRules(g, legal[rng() % legal.size()]);
    }
    ExpectSolved(solver, g);
    if (HasFailure())
      return;
  }
}

// A defender's race by the game's scoring, every line of play tried: the
// declarer's deal value and the other defender's less twice his own, the
// declarer making it as large as he can and the defenders as small.
int RaceBruteForce(const GameState& g, int racer) {
  if (DealPlayedOut(g)) {
    GameState scored = g;
    scored.GoldenRound = 0;
    ScoreDeal(scored);
    const int other = SeatCount - racer - g.Declarer;
    return scored.Points(g.Declarer) + scored.Points(other) - 2 * scored.Points(racer);
  }
  const bool maximizing = g.Turn == g.Declarer;
  int best = maximizing ? -100000 : 100000;
  for (const Card& k : LegalCards(g)) {
    GameState next = g;
    PlayByRules(next, k);
    const int v = RaceBruteForce(next, racer);
    best = maximizing ? std::max(best, v) : std::min(best, v);
  }
  return best;
}

// A defender to move racing for himself: every card's value is that of the
// best play after it, by the game's scoring.
TEST(DealSolverBruteForce, RandomEndPositionsRacedByTheDefenderToMove) {
  std::mt19937 rng(1601);
  DealSolver solver;
  int raced = 0;
  for (int round = 0; round < 300 && raced < 120; ++round) {
    GameState g = RandomDeal(rng);
    const int playTo = TricksPerDeal - 2 - static_cast<int>(rng() % 2);
    for (int played = 0; played < playTo * SeatCount + static_cast<int>(rng() % 3); ++played) {
      const CardList legal = LegalCards(g);
      PlayByRules(g, legal[rng() % legal.size()]);
    }
    if (g.Turn == g.Declarer)
      continue;
    ++raced;
    const int racer = g.Turn;
    ASSERT_EQ(solver.Solve(OpenDealOf(g), Goal::Race), RaceBruteForce(g, racer)) << StateText(g);
    for (const DealSolver::MoveValue& m : solver.SolveMoves(OpenDealOf(g), Goal::Race)) {
      GameState next = g;
      PlayByRules(next, CardOfNum(NumOfBit(m.Bit)));
      ASSERT_EQ(m.Value, RaceBruteForce(next, racer))
          << "card " << NumOfBit(m.Bit) << " in " << StateText(g);
    }
  }
  EXPECT_GE(raced, 100);
}

// The value of the best card for the seat to move, a defender: the least for
// the declarer's side.
int DefendersCard(DealSolver& solver, const OpenDeal& deal, Goal goal) {
  int best = 0, bestValue = std::numeric_limits<int>::max();
  for (const DealSolver::MoveValue& m : solver.SolveMoves(deal, goal)) {
    if (m.Value < bestValue) {
      best = NumOfBit(m.Bit);
      bestValue = m.Value;
    }
  }
  return best;
}

// The declarer's contract is lost whatever happens. The other defender's ace
// holds the trick: summing both defenders' points, the human throws his ace of
// hearts on it; racing for himself, he keeps it, and it falls to the
// declarer's ace of clubs, which costs the declarer nothing he can use.
TEST(DealSolverRace, ADefenderFeedsTheOtherNoPointsHeCanKeepFromHim) {
  std::string error;
  const auto g = ReadStateText(
      "drevik2 hands=AH,9D|AC|9C prikup=- played=- desk=9S1,AS2 last=-@0 deck=- dealer=0 "
      "declarer=1 bid=120 trump=- marriage=0 turn=0 trick=7 passed=0 golden=0 points=30,20,30 "
      "voids=-|-|- scores=0/0/0,0/0/0,0/0/0 sheet=- rules=367 over=0 wait=card offer=0 "
      "auction=0/0/0 led=- chance=1",
      &error, Reach::Position);
  ASSERT_TRUE(g) << error;
  DealSolver solver;
  EXPECT_EQ(DefendersCard(solver, OpenDealOf(*g), Goal::Deal), CardNamed("AH").Num);
  EXPECT_EQ(DefendersCard(solver, OpenDealOf(*g), Goal::Race), CardNamed("9D").Num);
}

// A piece of work costs the same whatever the solver searched before, finishes
// within exactly that many positions, gives up one short of it, and leaves
// nothing that misleads the work after it.
TEST(DealSolverWork, CostsTheSameAfterAnyOtherWorkAndGivesUpAtItsLimit) {
  constexpr std::uint64_t Unlimited = std::numeric_limits<std::uint64_t>::max();
  std::mt19937 rng(17);
  DealSolver used;
  for (int round = 0; round < 12; ++round) {
    const OpenDeal deal = OpenDealOf(RandomDeal(rng));
    const Goal goal = round % 2 == 0 ? Goal::DeclarerPoints : Goal::Deal;
    DealSolver fresh;
    fresh.BeginWork(Unlimited);
    const int value = fresh.Solve(deal, goal);
    const std::uint64_t cost = fresh.nodes();
    ASSERT_FALSE(fresh.GaveUp());

    used.BeginWork(cost - 1);
    used.Solve(deal, goal);
    EXPECT_TRUE(used.GaveUp()) << "round " << round;
    used.BeginWork(cost);
    EXPECT_EQ(used.Solve(deal, goal), value) << "round " << round;
    EXPECT_FALSE(used.GaveUp()) << "round " << round;
  }
}

}  // namespace
}  // namespace drevik::test
