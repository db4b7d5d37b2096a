// The novice: the classic player's card but now and then the next weaker
// legal one, the same card wherever the same position comes again.
#include "game/classic/novice_card.h"

#include <gtest/gtest.h>

#include <optional>

#include "game/flow/hint.h"
#include "game/model/trick.h"
#include "game/text/state_text.h"
#include "tests/game/random_deals.h"

namespace drevik::test {
namespace {

int Weight(const Card& card, int trump) {
  return card.Points + (card.Suit == trump ? TrumpBonus : 0);
}

TEST(NoviceCard, NowAndThenTheNextWeakerLegalCardElseTheClassicOne) {
  GameState g;
  // The novices in the computer seats: their games go on as any.
  g.Players.Chosen = OpponentsOf(PlayerKind::Novice);
  int choices = 0, slips = 0;
  PlayRandomDeals(g, 200, 71, [&](const GameState& position) {
    if (position.Waiting != Wait::Card)
      return;
    const std::optional<Hint> hint = HintFor(position);
    ASSERT_TRUE(hint);
    const int classic = hint->Card;
    const int card = NoviceCard(position, Human, classic);
    EXPECT_EQ(NoviceCard(position, Human, classic), card) << "the same position, the same card";
    const CardList& hand = position.Hand(Human);
    const int trump = position.Trump;
    // The legal cards weaker than the classic one: the novice's is the strongest of them.
    std::optional<int> weaker;
    for (const Card& c : hand) {
      if (IsLegalCard(hand, c, position.DeskCards, trump) &&
          Weight(c, trump) < Weight(CardOfNum(classic), trump) &&
          (!weaker || Weight(c, trump) > Weight(CardOfNum(*weaker), trump)))
        weaker = c.Num;
    }
    if (!weaker) {
      EXPECT_EQ(card, classic) << StateText(position);
      return;
    }
    ++choices;
    if (card == classic)
      return;
    ++slips;
    EXPECT_EQ(Weight(CardOfNum(card), trump), Weight(CardOfNum(*weaker), trump))
        << StateText(position);
    EXPECT_TRUE(IsLegalCard(hand, CardOfNum(card), position.DeskCards, trump));
  });
  // About one in NoviceSlipOdds of the positions where it could slip.
  ASSERT_GT(choices, 300);
  EXPECT_GT(slips * NoviceSlipOdds, choices * 2 / 3);
  EXPECT_LT(slips * NoviceSlipOdds, choices * 4 / 3);
}

TEST(NoviceCard, NoGameChoosesTheNoviceUnlessTold) {
  EXPECT_EQ(SeatPlayers{}.Chosen, OpponentsOf(PlayerKind::Classic));
  EXPECT_EQ(SeatPlayers{}.Kinds, OpponentsOf(PlayerKind::Classic));
}

}  // namespace
}  // namespace drevik::test
