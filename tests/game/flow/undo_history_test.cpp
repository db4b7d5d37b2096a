/*
 * Checks which decisions UndoHistory keeps, that undoing gives back the exact earlier states, and
 * when it forgets them. The history does not watch the game: after each step the caller hands it
 * the state before, the decision and the state after, so before has to be copied ahead of the
 * step. One case plays a whole deal and compares text forms, the others pass in small states made
 * by hand. Undo returns the newest kept state first and nothing once none is left.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/flow/undo_history.h"
#include "game/text/state_text.h"
#include "tests/game/table_fixture.h"

namespace drevik::test {
namespace {

TEST(UndoHistory, TakesBackEachDecisionOfTheDealToTheExactEarlierState) {
  TableFixture f(5);
  f.PlainHuman();
  // Raises once when first asked, so that the auction has a bid of the human's to take back.
  bool raised = false;
  // A bid is accepted once, at the lowest position, and so is the contract whenever it is asked;
  // every other question gets no.
  f.table.onQuestion = [&raised](const QuestionRequest& r) {
    const bool raise = r.Mode == Question::Bid && !raised;
    raised = raised || raise;
    return QuestionAnswer{.Ok = raise || r.Mode == Question::Declare, .Position = r.TrackMin};
  };
  UndoHistory history;
  std::vector<std::string> kept;  // text forms before the decisions kept, oldest first
  const auto step = [&](Decision d) {
    const GameState before = f.game;
    ASSERT_TRUE(f.Step(d));
    history.Applied(before, d, f.game);
    // The human's choices; the marriage answer belongs to the card before it.
    const bool choice = d.What == Decision::Kind::Card || d.What == Decision::Kind::TakeBack ||
                        (d.What == Decision::Kind::Answer && before.Waiting != Wait::Marriage);
    // Works out separately what the history ought to keep. Undoing a card returns to before it was
    // played, which takes back a marriage answer given after it too.
    if (choice)
      kept.push_back(StateText(before));
  };
  step(Decision::NewGame());
  EXPECT_FALSE(history.CanUndo());
  step(Decision::Deal());
  EXPECT_FALSE(history.CanUndo()) << "dealing is not taken back";
  while (f.game.Waiting != Wait::Deal)
    step(f.Decide());
  ASSERT_GE(kept.size(), 8u) << "at least the eight cards played";

  // Back, decision by decision, to the first of the deal.
  const std::string end = StateText(f.game);
  std::vector<GameState> undone;
  while (std::optional<GameState> earlier = history.Undo())
    undone.push_back(*earlier);
  ASSERT_EQ(undone.size(), kept.size());
  // The two lists run in opposite directions: with ten kept, undone[0] must equal kept[9] and
  // undone[9] must equal kept[0].
  for (std::size_t i = 0; i < undone.size(); ++i)
    EXPECT_EQ(StateText(undone[i]), kept[kept.size() - 1 - i]) << i;

  // The same decisions from the earliest state play the deal out the same way.
  f.game = undone.back();
  // The flag lives outside the game state, so undoing does not restore it. Left true, the human
  // would not raise in the replay and the deal would go another way.
  raised = false;
  f.Finish();
  EXPECT_EQ(StateText(f.game), end);
}

// Bids, contract, throw-in answers, passed and played cards and a pass taken back are kept. A Next
// that only moves play along is not, nor is the deal itself.
TEST(UndoHistory, KeepsOnlyTheHumansChoices) {
  struct Case {
    Wait wait;
    Decision decision;
    bool kept;
  } cases[] = {
      {Wait::Bid, Decision::Answer(true, 3), true},
      {Wait::Bid, Decision::Answer(false), true},
      {Wait::ThrowIn, Decision::Answer(false), true},
      {Wait::Contract, Decision::Answer(true, 0), true},
      {Wait::Pass, Decision::Card(5), true},
      {Wait::Pass, Decision::TakeBack(), true},
      {Wait::Pass, Decision::Next(), false},
      {Wait::TakeCards, Decision::Next(), false},
      {Wait::Card, Decision::Card(5), true},
      {Wait::Marriage, Decision::Answer(true), false},
      {Wait::NextTrick, Decision::Next(), false},
      {Wait::Deal, Decision::Deal(), false},
  };
  for (const Case& c : cases) {
    UndoHistory history;
    GameState before;
    before.Waiting = c.wait;
    GameState after;
    // Makes the state after differ from the blank one, as it would once a decision had taken
    // effect.
    after.AuctionTurn = 1;
    history.Applied(before, c.decision, after);
    EXPECT_EQ(history.CanUndo(), c.kept) << static_cast<int>(c.wait);
  }
}

TEST(UndoHistory, ACardTheRulesRefuseIsNotKept) {
  TableFixture f(5);
  f.PlainHuman();
  f.Step(Decision::NewGame());
  f.Step(Decision::Deal());
  // Plays up to a trick where the human must follow a suit and holds another.
  for (int steps = 0; steps < 500; ++steps) {
    // Fewer playable cards than cards in hand means that at least one would be refused. The search
    // runs on into further deals, and the limit of 500 steps keeps it from going on for ever.
    if (f.game.Waiting == Wait::Card && PlayableCards(f.game).size() < f.game.Hand(Human).size())
      break;
    if (f.game.Waiting == Wait::Deal)
      f.Step(Decision::Deal());
    else
      f.Step(f.Decide());
  }
  ASSERT_EQ(f.game.Waiting, Wait::Card);
  int refused = 0;
  for (const Card& k : f.game.Hand(Human)) {
    if (!HoldsCard(PlayableCards(f.game), k.Num))
      refused = k.Num;
  }
  UndoHistory history;
  const GameState before = f.game;
  f.Step(Decision::Card(refused));
  // The history is told of the refused card just as of an accepted one, so it has to leave it out
  // by itself.
  history.Applied(before, Decision::Card(refused), f.game);
  EXPECT_FALSE(history.CanUndo());
}

TEST(UndoHistory, ANewDealANewGameOrAFinishedGameForgetsEverything) {
  GameState card;
  card.Waiting = Wait::Card;
  GameState over;
  over.GameOver = true;
  for (const auto& [decision, after] :
       {std::pair{Decision::Deal(), GameState{}}, std::pair{Decision::NewGame(), GameState{}},
        std::pair{Decision::Card(3), over}}) {
    UndoHistory history;
    history.Applied(card, Decision::Card(1), GameState{});
    ASSERT_TRUE(history.CanUndo());
    history.Applied(card, decision, after);
    EXPECT_FALSE(history.CanUndo());
  }
}

}  // namespace
}  // namespace drevik::test
