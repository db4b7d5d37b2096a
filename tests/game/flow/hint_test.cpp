#include <gtest/gtest.h>

#include <vector>

#include "game/classic/card_choice.h"
#include "game/flow/hint.h"
#include "game/model/seats_moved.h"
#include "game/text/state_text.h"
#include "tests/game/moments.h"

namespace drevik::test {
namespace {

GameState SeatsMovedBack(const GameState& g) {
  return SeatsMoved(g, SeatCount - 1);
}

// Positions of real deals where the left computer is about to lead.
std::vector<GameState> LeftLeads() {
  std::vector<GameState> found;
  TableFixture f(11);
  f.PlainHuman();
  f.onEvent = [&](const Event& e) {
    if (std::holds_alternative<TrickStarted>(e) && f.shown.Turn == LeftSeat)
      found.push_back(f.shown);
  };
  f.Step(Decision::NewGame());
  for (int deal = 0; deal < 15; ++deal)
    f.PlayDeal();
  return found;
}

TEST(Hint, MovingTheSeatsThreeTimesGivesTheSameGame) {
  for (const GameState& g : LeftLeads()) {
    const GameState round = SeatsMoved(SeatsMoved(SeatsMoved(g, 1), 1), 1);
    EXPECT_EQ(StateText(round), StateText(g));
  }
}

TEST(Hint, IsTheCardTheComputerWouldPlayInThatSeat) {
  const std::vector<GameState> positions = LeftLeads();
  ASSERT_GT(positions.size(), 10u);
  for (const GameState& g : positions) {
    GameState computer = g;
    const int chosen = ChooseCard(computer, LeftSeat).Num;
    // The same position with the left computer's hand in the human's seat.
    GameState asHuman = SeatsMovedBack(g);
    asHuman.Waiting = Wait::Card;
    const std::optional<Hint> hint = HintFor(asHuman);
    ASSERT_TRUE(hint);
    EXPECT_EQ(hint->Card, chosen) << StateText(g);
  }
  // Positions whose card the classic rules name by themselves: a sure winner is led,
  // with none the dearer marriage is led, and a follower wins with its cheapest sure
  // card. No trump is made, so an ace or a ten with its ace gone cannot be beaten.
  const struct {
    const char* what;
    const char *my, *left, *right, *desk;
    int trick;
    const char* hint;
  } cases[] = {
      {"a sure ace is led", "9H AS 9C", "9S JD QD", "JS QC KC", "", 6, "AS"},
      {"no sure card: a marriage is led", "9C QH KH 9D", "AS 10S KS QS", "JS 9S JC QC", "", 3,
       "QH"},
      {"the cheaper of two sure cards wins the trick", "AS 9H 10S", "QS JD 9D", "JS QC KC", "KS", 5,
       "10S"},
  };
  for (const auto& c : cases) {
    TableFixture f;
    HumansTurn(f, c.my, c.trick, c.left, c.right);
    if (*c.desk != 0)
      f.game.DeskCards = {CardNamed(c.desk, RightSeat)};
    const std::optional<Hint> hint = HintFor(f.game);
    ASSERT_TRUE(hint) << c.what;
    EXPECT_EQ(hint->Card, Num(c.hint)) << c.what << ": wanted " << c.hint;
  }
}

TEST(Hint, OffersTwoCardsOfTheHandToPassAndNothingWhereThereIsNoChoice) {
  TableFixture f(2);
  f.PlainHuman();
  f.table.onQuestion = [](const QuestionRequest& r) {
    return QuestionAnswer{.Ok = r.Mode == Question::Bid || r.Mode == Question::Declare,
                          .Position = r.TrackMin};
  };
  f.Step(Decision::NewGame());
  int passes = 0;
  for (int deal = 0; deal < 10; ++deal) {
    f.Step(Decision::Deal());
    while (f.game.Waiting != Wait::Deal) {
      if (f.game.Waiting == Wait::Pass && f.game.PassCount == 0) {
        const std::optional<Hint> hint = HintFor(f.game);
        ASSERT_TRUE(hint);
        EXPECT_NE(hint->ToLeft, hint->ToRight);
        EXPECT_TRUE(HoldsCard(f.game.Hand(Human), hint->ToLeft));
        EXPECT_TRUE(HoldsCard(f.game.Hand(Human), hint->ToRight));
        ++passes;
      }
      if (f.game.Waiting == Wait::NextTrick || f.game.Waiting == Wait::TakeCards) {
        EXPECT_FALSE(HintFor(f.game));
      }
      f.Step(f.Decide());
    }
  }
  EXPECT_GT(passes, 0);
}

}  // namespace
}  // namespace drevik::test
