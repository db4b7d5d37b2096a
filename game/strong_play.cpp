#include "game/strong_play.h"

#include <array>
#include <vector>

#include "game/sample_threads.h"
#include "game/world_sampler.h"

namespace drevik {

int StrongCard(const GameState& game, int seat) {
  const SeatKnowledge known = KnowledgeOf(game, seat);
  const CardMask legal = LegalMoves(known.Public);
  if (legal == 0)
    return 0;
  if (CountCards(legal) == 1)
    return NumOfBit(LowestBit(legal));
  const int samples = std::max(1, int{game.Players.Samples});
  const std::uint64_t seed = KnowledgeSeed(known);
  const int side = seat == known.Public.Declarer ? 1 : -1;
  // Each sample's value of every card.
  std::vector<std::array<int, CardCount>> values(static_cast<std::size_t>(samples));
  ForSamples(samples, game.Players.Threads, [&](int i, DealSolver& solver) {
    Random random(seed + static_cast<std::uint64_t>(i));
    OpenDeal world = known.Public;
    world.Hands = SampleHands(known, random);
    for (const DealSolver::MoveValue& m : solver.SolveMoves(world, Goal::Deal))
      values[static_cast<std::size_t>(i)][m.Bit] = side * m.Value;
  });
  int best = -1;
  long bestSum = 0;
  for (CardMask m = legal; m != 0; m &= m - 1) {
    const int bit = LowestBit(m);
    long sum = 0;
    for (const auto& v : values)
      sum += v[static_cast<std::size_t>(bit)];
    if (best < 0 || sum > bestSum) {
      best = bit;
      bestSum = sum;
    }
  }
  return NumOfBit(best);
}

}  // namespace drevik
