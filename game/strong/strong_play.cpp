#include "game/strong/strong_play.h"

#include <array>
#include <vector>

#include "game/classic/classic_choice.h"
#include "game/strong/classic_moves.h"
#include "game/strong/sample_threads.h"
#include "game/strong/table_reading.h"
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
  if (goal != Goal::DeclarerPoints)
    return value;
  return 2 * (value >= world.Bid ? world.Bid : -world.Bid) + value;
}

struct World {
  std::array<CardMask, SeatCount> Hands{};
  double Weight = 1;
};

// The worlds a card weighs, drawn from seed onwards: as drawn, or, where the
// level reads the table, the first that what the other seats did allows,
// each with its weight, out of as many draws as the level permits. Where
// none is allowed, the first worlds drawn, as drawn.
std::vector<World> DrawWorlds(const GameState& game, const SeatKnowledge& known, int samples,
                              const StrongLevel& level) {
  const std::uint64_t seed = KnowledgeSeed(known);
  std::vector<World> drawn;
  const auto draw = [&](int i) {
    Random random(seed + static_cast<std::uint64_t>(i));
    return SampleHands(known, random);
  };
  if (level.DrawsPerWorld > 1) {
    TableReading reading(game, known.Seat);
    for (int i = 0; i < samples * level.DrawsPerWorld && std::ssize(drawn) < samples; ++i) {
      const std::array<CardMask, SeatCount> hands = draw(i);
      if (const double weight = reading.Weight(hands); weight > 0)
        drawn.push_back({hands, weight});
    }
  }
  if (drawn.empty()) {
    for (int i = 0; i < samples; ++i)
      drawn.push_back({draw(i), 1});
  }
  return drawn;
}

}  // namespace

CardJudgement JudgeCards(const GameState& game, int seat, const StrongLevel& level) {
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
  const bool defender = seat != known.Public.Declarer;
  const int side = defender ? -1 : 1;
  const Goal goal = cards > ExactScoreCards     ? Goal::DeclarerPoints
                    : defender && level.OwnRace ? Goal::Race
                                                : Goal::Deal;
  const std::vector<World> worlds = DrawWorlds(game, known, samples, level);
  const std::uint8_t ruleSeats = level.ClassicSeatsByRule ? ClassicMoves::SeatsOf(game, seat) : 0;
  // Each sample's value of every card.
  std::vector<std::array<int, CardCount>> values(worlds.size());
  const auto finished =
      ForSamples(static_cast<int>(worlds.size()), game.Players, [&](int i, DealSolver& solver) {
        OpenDeal world = known.Public;
        world.Hands = worlds[static_cast<std::size_t>(i)].Hands;
        ClassicMoves rules(game);
        solver.FollowRule(&rules, ruleSeats);
        for (const DealSolver::MoveValue& m : solver.SolveMoves(world, goal))
          values[static_cast<std::size_t>(i)][m.Bit] = side * DealValue(world, goal, m.Value);
        solver.FollowRule(nullptr, 0);
      });
  for (std::size_t i = 0; i < worlds.size(); ++i) {
    if (finished[i] == 0)
      continue;
    ++judged.Worlds;
    judged.Weight += worlds[i].Weight;
    for (CardMask m = judged.Legal; m != 0; m &= m - 1) {
      const auto bit = static_cast<std::size_t>(LowestBit(m));
      judged.Sum[bit] += worlds[i].Weight * values[i][bit];
    }
  }
  return judged;
}

int StrongCard(const GameState& game, int seat, const StrongLevel& level) {
  const CardJudgement judged = JudgeCards(game, seat, level);
  if (judged.Legal == 0)
    return 0;
  if (CountCards(judged.Legal) == 1)
    return NumOfBit(LowestBit(judged.Legal));
  if (judged.Worlds == 0)
    return ClassicCard(game, seat);
  int best = -1;
  double bestSum = 0;
  for (CardMask m = judged.Legal; m != 0; m &= m - 1) {
    const int bit = LowestBit(m);
    const double sum = judged.Sum[static_cast<std::size_t>(bit)];
    if (best < 0 || sum > bestSum) {
      best = bit;
      bestSum = sum;
    }
  }
  return NumOfBit(best);
}

}  // namespace drevik
