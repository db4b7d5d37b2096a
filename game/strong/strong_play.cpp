#include "game/strong/strong_play.h"

#include <array>
#include <vector>

#include "game/classic/classic_choice.h"
#include "game/strong/sample_threads.h"
#include "game/strong/world_sampler.h"

namespace drevik {

namespace {

// With more cards than this in the hand, the search weighs the declarer's
// points rather than the whole deal's score: the same choice but for the
// defenders' rounding and marriages, at a fraction of the time, since its table
// serves every way the tricks gone were shared.
constexpr int ExactScoreCards = 6;

// With this many cards in the hand or fewer, a card weighs LateShare times the
// worlds.
constexpr int LateCards = 4;
constexpr int LateShare = 3;

// A sample's value of a card for the declarer's side, in the deal's terms.
int DealValue(const OpenDeal& world, Goal goal, int value) {
  if (goal == Goal::Deal)
    return value;
  return 2 * (value >= world.Bid ? world.Bid : -world.Bid) + value;
}

}  // namespace

CardJudgement JudgeCards(const GameState& game, int seat) {
  CardJudgement judged;
  const SeatKnowledge known = KnowledgeOf(game, seat);
  judged.Legal = LegalMoves(known.Public);
  if (CountCards(judged.Legal) <= 1)
    return judged;
  // The first tricks' searches are the longest: fewer worlds there keep each
  // decision within its time. The last tricks' are short, and more worlds
  // there find the cards that still decide the deal.
  const int cards = CountCards(known.Public.Hands[static_cast<std::size_t>(seat)]);
  const int samples = cards >= TricksPerDeal       ? SampleShare(game.Players, 1, 3)
                      : cards == TricksPerDeal - 1 ? SampleShare(game.Players, 1, 2)
                      : cards > LateCards          ? SampleShare(game.Players, 1, 1)
                                                   : SampleShare(game.Players, LateShare, 1);
  const std::uint64_t seed = KnowledgeSeed(known);
  const int side = seat == known.Public.Declarer ? 1 : -1;
  // Each sample's value of every card.
  std::vector<std::array<int, CardCount>> values(static_cast<std::size_t>(samples));
  const auto finished = ForSamples(samples, game.Players, [&](int i, DealSolver& solver) {
    Random random(seed + static_cast<std::uint64_t>(i));
    OpenDeal world = known.Public;
    world.Hands = SampleHands(known, random);
    const Goal goal = CountCards(world.Hands[static_cast<std::size_t>(seat)]) > ExactScoreCards
                          ? Goal::DeclarerPoints
                          : Goal::Deal;
    for (const DealSolver::MoveValue& m : solver.SolveMoves(world, goal))
      values[static_cast<std::size_t>(i)][m.Bit] = side * DealValue(world, goal, m.Value);
  });
  for (const auto& v : FinishedOnly(values, finished)) {
    ++judged.Worlds;
    for (CardMask m = judged.Legal; m != 0; m &= m - 1)
      judged.Sum[static_cast<std::size_t>(LowestBit(m))] +=
          v[static_cast<std::size_t>(LowestBit(m))];
  }
  return judged;
}

int StrongCard(const GameState& game, int seat) {
  const CardJudgement judged = JudgeCards(game, seat);
  if (judged.Legal == 0)
    return 0;
  if (CountCards(judged.Legal) == 1)
    return NumOfBit(LowestBit(judged.Legal));
  if (judged.Worlds == 0)
    return ClassicCard(game, seat);
  int best = -1;
  long bestSum = 0;
  for (CardMask m = judged.Legal; m != 0; m &= m - 1) {
    const int bit = LowestBit(m);
    const long sum = judged.Sum[static_cast<std::size_t>(bit)];
    if (best < 0 || sum > bestSum) {
      best = bit;
      bestSum = sum;
    }
  }
  return NumOfBit(best);
}

}  // namespace drevik
