// Reading the table: worlds weighed by what the other seats did in them.
#include "game/strong/table_reading.h"

#include <gtest/gtest.h>

#include "game/strong/seat_knowledge.h"
#include "game/strong/world_sampler.h"
#include "game/text/state_text.h"
#include "tests/game/random_deals.h"

namespace drevik::test {
namespace {

std::array<CardMask, SeatCount> RealHands(const GameState& g) {
  return {MaskOf(g.Hand(0)), MaskOf(g.Hand(1)), MaskOf(g.Hand(2))};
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
  std::printf("%d of %d worlds ruled out\n", ruledOut, drawn);
}

}  // namespace
}  // namespace drevik::test
