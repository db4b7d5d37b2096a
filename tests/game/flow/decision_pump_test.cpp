#include "game/flow/decision_pump.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "game/flow/flow.h"
#include "game/table/chair.h"
#include "game/table/table_pace.h"
#include "game/text/state_text.h"
#include "tests/game/moments.h"
#include "tests/game/random_deals.h"

namespace drevik::test {
namespace {

// The fake table whose moves and pauses last until the test lets them end: what
// follows one of them (TablePace::Then) waits until then, as on the screen.
class HeldTable : public FakeTable, public TablePace {
 public:
  void MoveTo(int num, int left, int top, int step, bool flip) override {
    FakeTable::MoveTo(num, left, top, step, flip);
    Hold();
  }
  void FlipTo(int num, int left, int top, int step) override {
    FakeTable::FlipTo(num, left, top, step);
    Hold();
  }
  void Sleep(int milliseconds) override {
    FakeTable::Sleep(milliseconds);
    Hold();
  }

  bool Busy() const override { return !queue_.empty(); }
  void Then(std::function<void()> effect) override {
    if (Busy())
      queue_.push_back(std::move(effect));
    else
      effect();
  }
  void WhenIdle(std::function<void()> idle) override {
    idle_ = std::move(idle);
    if (!Busy())
      std::exchange(idle_, nullptr)();
  }

  // Lets every move and pause end, with all that waits behind them, until the
  // table stands still.
  void ReleaseAll() {
    for (int steps = 0; Busy() || idle_; ++steps) {
      if (steps == MaxSteps)
        throw std::logic_error("a table that never stands still");
      if (queue_.empty()) {
        std::exchange(idle_, nullptr)();
        continue;
      }
      std::function<void()> next = std::move(queue_.front());
      queue_.pop_front();
      if (next)
        next();
    }
  }

  static constexpr int MaxSteps = 100000;

 private:
  // A move under way: an empty entry that ends when released.
  void Hold() { queue_.push_back(nullptr); }

  std::deque<std::function<void()>> queue_;
  std::function<void()> idle_;
};

// The pump over the held table, its hooks standing for the windows: the bidding
// dialog keeps its answer until the test gives it, and the worker's outcome
// waits until the test takes it, as the program's event loop would.
struct PumpFixture {
  explicit PumpFixture(std::uint32_t seed = 1) : f(seed) {}

  PumpHooks Hooks() {
    return {
        .Closed = [] { return false; },
        .Changed = [] {},
        .EventShown = [](const Event&) {},
        .Ask =
            [this](const QuestionRequest& question, std::function<void(QuestionAnswer)> done) {
              asked.push_back(question);
              answer = std::move(done);
            },
        .Withdraw =
            [this] {
              ++withdrawn;
              answer = nullptr;
            },
        .Save = [this] { ++saves; },
        .Undone = [this] { ++undone; },
        .Post =
            [this](std::function<void()> task) {
              const std::lock_guard lock(mutex);
              tasks.push_back(std::move(task));
              posted.notify_one();
            },
        .PassTurn =
            [this](int seat, std::function<void()> ready) {
              passedTo.push_back(seat);
              curtain = std::move(ready);
            },
        .People = [this] { return people; },
        .Elsewhere = [this] { return elsewhere; },
    };
  }

  bool Asking() const { return answer != nullptr; }
  void Answer(QuestionAnswer a) { std::exchange(answer, nullptr)(a); }

  // Waits for the worker's outcome and takes it in.
  void TakeWorkersOutcome() {
    std::function<void()> task;
    {
      std::unique_lock lock(mutex);
      posted.wait(lock, [this] { return !tasks.empty(); });
      task = std::move(tasks.front());
      tasks.pop_front();
    }
    task();
  }

  // Plays on for the human as TableFixture::PlainHuman does until the game waits
  // for the deal button or until stop holds.
  void Drive(const std::function<bool()>& stop = [] { return false; }) {
    for (int steps = 0; !stop(); ++steps) {
      if (steps == TableFixture::MaxSteps)
        throw std::logic_error("a deal that the human's decisions never ended");
      if (pump.Searching()) {
        TakeWorkersOutcome();
      } else if (table.Busy()) {
        table.ReleaseAll();
      } else if (Asking()) {
        Answer(PlainAnswer(asked.back()));
      } else if (f.game.Waiting == Wait::Deal) {
        return;
      } else {
        pump.Decide(f.PlainHumanAct());
      }
    }
  }

  static QuestionAnswer PlainAnswer(const QuestionRequest& r) {
    return {.Ok = (r.Mode == Question::Bid && !r.CancelEnabled) || r.Mode == Question::Declare,
            .Position = r.TrackMin};
  }

  TableFixture f;  // the game, its view and the moments set up on them
  HeldTable table;
  std::vector<QuestionRequest> asked;
  std::function<void(QuestionAnswer)> answer;  // the open dialog's, until it closes
  int withdrawn = 0, saves = 0, undone = 0;
  std::uint8_t people = PersonAtSeat0;  // for the games begun
  std::uint8_t elsewhere = 0;           // the people at other screens
  std::vector<int> passedTo;            // the curtains' seats, as the chair saw them
  std::function<void()> curtain;        // the curtain's, until the next person is ready
  std::mutex mutex;
  std::condition_variable posted;
  std::deque<std::function<void()>> tasks;
  DecisionPump pump{f.game, table, table, f.view, Hooks()};
};

TEST(DecisionPump, AClickWhileCardsMoveIsActedOnAfterThem) {
  PumpFixture p;
  HumansTurn(p.f, "AS 9H", 3);
  p.f.game.DeskCards = {CardNamed("KS", LeftSeat), CardNamed("QS", RightSeat)};
  LayOutTable(p.table, p.f.view, p.f.game);

  p.pump.Decide(Decision::Card(Num("AS")));
  ASSERT_TRUE(p.table.Busy()) << "the human's card is on its way to the desk";
  EXPECT_EQ(p.f.game.Waiting, Wait::NextTrick) << "the game has taken the trick";
  EXPECT_EQ(p.pump.shown().Waiting, Wait::Card) << "the table has not shown it yet";

  // "Дальше" while the card moves: held, not acted on.
  const std::size_t effects = p.table.log.size();
  p.pump.Decide(Decision::Next());
  EXPECT_EQ(p.f.game.Waiting, Wait::NextTrick);
  EXPECT_EQ(p.f.game.DeskCards.size(), 3u);
  EXPECT_EQ(p.table.log.size(), effects);

  p.table.ReleaseAll();
  EXPECT_TRUE(p.f.game.DeskCards.empty()) << "the trick was swept once the card lay";
  EXPECT_EQ(p.f.game.TrickNo, 4);
  EXPECT_EQ(p.f.game.Waiting, Wait::Card);
  EXPECT_EQ(StateText(p.pump.shown()), StateText(p.f.game));
  EXPECT_EQ(p.saves, 2) << "each decision kept once acted on";
}

// The human leads AS to the fourth trick; the computers answer with the cards they hold.
void HumanLeadsTheFourthTrick(PumpFixture& p) {
  HumansTurn(p.f, "AS 9H", 3, "KS 9D", "QS 9C");
  LayOutTable(p.table, p.f.view, p.f.game);
  p.pump.Decide(Decision::Card(Num("AS")));
}

TEST(DecisionPump, ATrickGoesToItsWinnerByItselfAfterAPauseWhenTheSettingsSaySo) {
  PumpFixture p;
  p.f.view.TakeTrickItself = true;
  HumanLeadsTheFourthTrick(p);
  p.table.ReleaseAll();
  EXPECT_TRUE(Logged(p.table, "sleep " + std::to_string(TakeTrickPauseMs)));
  EXPECT_TRUE(p.f.game.DeskCards.empty()) << "swept without \"Дальше\"";
  EXPECT_EQ(p.f.game.TrickNo, 4);
  EXPECT_EQ(p.f.game.Waiting, Wait::Card) << "the winner, the human, leads the next";
  EXPECT_EQ(p.saves, 2) << "the card, and the going on that is part of it";
}

TEST(DecisionPump, ATrickThatGoesByItselfWaitsForAHumanWhoWentOnOrTookTheCardBack) {
  for (const bool undo : {false, true}) {
    PumpFixture p;
    p.f.view.TakeTrickItself = true;
    HumanLeadsTheFourthTrick(p);
    // The cards still move and the pause is still to come: the human acts meanwhile.
    if (undo)
      p.pump.Undo();
    else
      p.pump.Decide(Decision::Next());
    p.table.ReleaseAll();
    EXPECT_EQ(p.f.game.TrickNo, undo ? 3 : 4) << undo;
    EXPECT_EQ(p.f.game.Waiting, Wait::Card) << undo;
    EXPECT_EQ(p.f.game.Hand(Human).size(), undo ? 2u : 1u) << "AS back in the hand: " << undo;
    EXPECT_EQ(StateText(p.pump.shown()), StateText(p.f.game)) << undo;
  }
}

TEST(DecisionPump, WithoutTheSettingATrickWaitsForDalshe) {
  PumpFixture p;
  HumanLeadsTheFourthTrick(p);
  p.table.ReleaseAll();
  EXPECT_EQ(p.f.game.Waiting, Wait::NextTrick);
  EXPECT_EQ(p.f.game.DeskCards.size(), 3u);
}

TEST(DecisionPump, AComputersCardIsFollowedByThePauseTheSettingsAsk) {
  for (const int pause : {0, 700}) {
    PumpFixture p;
    p.f.view.CardPauseMs = pause;
    HumanLeadsTheFourthTrick(p);
    p.table.ReleaseAll();
    const std::vector<std::string>& log = p.table.log;
    int pauses = 0;
    for (const std::string& line : log)
      pauses += line == "sleep " + std::to_string(pause) ? 1 : 0;
    EXPECT_EQ(pauses, pause == 0 ? 0 : 2) << "one after each computer's card, none after the "
                                             "human's: "
                                          << pause;
  }
}

TEST(DecisionPump, CtrlZWhileTheBiddingDialogAsksTakesTheLastDecisionBack) {
  // A deal whose first question is the human's bid, raised over after it.
  PumpFixture p(1);
  p.pump.Decide(Decision::NewGame());
  p.table.ReleaseAll();
  p.pump.Decide(Decision::Deal());
  // Up to the first question of the deal, which has nothing before it to take back.
  p.Drive([&p] { return p.Asking(); });
  ASSERT_TRUE(p.Asking());
  EXPECT_FALSE(p.pump.WithdrawQuestion());
  EXPECT_TRUE(p.Asking()) << "the dialog still asks";
  EXPECT_EQ(p.withdrawn, 0);

  // A bid, and the computers' bids after it, up to the human's next.
  const std::string beforeRaise = StateText(p.f.game);
  const QuestionRequest first = p.asked.back();
  ASSERT_EQ(first.Mode, Question::Bid);
  p.Answer({.Ok = true, .Position = first.TrackMin});
  p.table.ReleaseAll();
  ASSERT_TRUE(p.Asking());
  ASSERT_EQ(p.asked.back().Mode, Question::Bid);
  EXPECT_NE(StateText(p.f.game), beforeRaise);
  const std::size_t questions = p.asked.size();

  EXPECT_TRUE(p.pump.WithdrawQuestion());
  EXPECT_EQ(p.withdrawn, 1);
  EXPECT_EQ(p.undone, 1);
  p.table.ReleaseAll();
  EXPECT_EQ(StateText(p.f.game), beforeRaise);
  EXPECT_EQ(StateText(p.pump.shown()), beforeRaise);
  EXPECT_FALSE(p.pump.CanUndo());
  // The earlier question is asked again, as it was.
  ASSERT_TRUE(p.Asking());
  ASSERT_EQ(p.asked.size(), questions + 1);
  EXPECT_EQ(p.asked.back().Mode, first.Mode);
  EXPECT_EQ(p.asked.back().TrackMin, first.TrackMin);
  EXPECT_EQ(p.asked.back().TrackMax, first.TrackMax);
  EXPECT_EQ(p.asked.back().CancelEnabled, first.CancelEnabled);
}

TEST(DecisionPump, OpponentsChangedWhileTheWorkerSearchesStandForTheNextDeal) {
  PumpFixture p(3);
  p.f.game.Players.Chosen = OpponentsOf(PlayerKind::Strong);
  // Little to search: the test is of who decides, not how well.
  p.f.game.Players.Samples = 2;
  p.f.game.Players.Threads = 1;
  p.f.game.Players.Work = 20000;
  p.pump.Decide(Decision::NewGame());
  p.table.ReleaseAll();

  p.pump.Decide(Decision::Deal());
  ASSERT_TRUE(p.pump.Searching()) << "a deal for strong players is dealt on the worker";
  EXPECT_EQ(p.table.thinking, 1 << LeftSeat | 1 << RightSeat) << "the table says they think";
  // The settings dialog while the worker searches: the usual opponents from now on,
  // and a click meanwhile waits for the search.
  p.f.game.Players.Chosen = OpponentsOf(PlayerKind::Classic);
  p.pump.Decide(Decision::Next());
  EXPECT_EQ(p.f.game.Waiting, Wait::Deal) << "nothing taken in before the worker's outcome";

  p.TakeWorkersOutcome();
  EXPECT_EQ(p.f.game.Players.Kinds, OpponentsOf(PlayerKind::Strong)) << "dealt to them";
  EXPECT_EQ(p.f.game.Players.Chosen, OpponentsOf(PlayerKind::Classic)) << "the choice stands";
  p.Drive();
  ASSERT_EQ(p.f.game.Waiting, Wait::Deal);
  EXPECT_EQ(p.table.thinking, 0) << "nobody thinks once the search is over";
  EXPECT_EQ(p.f.game.Players.Kinds, OpponentsOf(PlayerKind::Strong)) << "to the deal's end";

  p.pump.Decide(Decision::Deal());
  EXPECT_FALSE(p.pump.Searching()) << "the next deal is the classic players'";
  EXPECT_EQ(p.f.game.Players.Kinds, OpponentsOf(PlayerKind::Classic));
}

// Three people at one screen: the table turns to each person the game asks, behind
// the curtain; a click behind the curtain is not the next person's.
TEST(DecisionPump, AGameForThreeTurnsTheTableToEachPersonBehindTheCurtain) {
  PumpFixture p(5);
  p.people = PersonAtEverySeat;
  std::mt19937 rng(5);
  p.pump.Decide(Decision::NewGame());
  EXPECT_EQ(p.f.game.Players.People, PersonAtEverySeat);
  int curtains = 0, decisions = 0;
  for (int deal = 0; deal < 3; ++deal) {
    p.pump.Decide(Decision::Deal());
    for (int steps = 0; p.f.game.Waiting != Wait::Deal || p.table.Busy() || p.curtain; ++steps) {
      ASSERT_LT(steps, TableFixture::MaxSteps);
      if (p.table.Busy()) {
        p.table.ReleaseAll();
        continue;
      }
      if (p.curtain) {
        const int before = p.pump.chair();
        const int asked = AskedSeat(p.f.game);
        EXPECT_EQ(p.passedTo.back(), TurnedSeat(asked, before));
        const std::string state = StateText(p.f.game);
        p.pump.Decide(Decision::Next());
        EXPECT_EQ(StateText(p.f.game), state) << "behind the curtain nothing is decided";
        std::exchange(p.curtain, nullptr)();
        ++curtains;
        EXPECT_EQ(p.pump.chair(), asked);
        continue;
      }
      // The person asked sits at the bottom with their own hand, face up; the
      // others' hands lie face down.
      const int chair = p.pump.chair();
      ASSERT_EQ(chair, AskedSeat(p.f.game)) << StateText(p.f.game);
      EXPECT_EQ(p.pump.shown().Hand(Human), p.f.game.Hand(chair));
      for (int seat = 0; seat < SeatCount; ++seat) {
        for (const Card& k : p.f.game.Hand(seat))
          ASSERT_EQ(p.table.card(k.Num).state, seat == chair ? CardFace : CardBack)
              << k.Num << " of seat " << seat << " from chair " << chair;
      }
      EXPECT_FALSE(p.pump.CanUndo()) << "no taking back between people";
      ++decisions;
      if (p.Asking())
        p.Answer(PumpFixture::PlainAnswer(p.asked.back()));
      else
        p.pump.Decide(RandomDecision(p.f.game, rng));
    }
  }
  EXPECT_GT(curtains, 10);
  EXPECT_GT(decisions, curtains);
}

// A friend at another screen in seat 1: the table stays at seat 0's chair with no curtain and
// no question for the friend; the friend's decisions come through DecideFor, each answered with
// the game's answer once acted on, one out of turn refused and changing nothing.
TEST(DecisionPump, AFriendAtAnotherScreenDecidesThroughTheNetworkWhileTheTableStaysAtItsChair) {
  PumpFixture p(7);
  p.people = 1 << Human | 1 << LeftSeat;
  p.elsewhere = 1 << LeftSeat;
  std::mt19937 rng(7);
  p.pump.Decide(Decision::NewGame());
  int friends = 0, refused = 0;
  std::vector<Refusal> answers;
  for (int deal = 0; deal < 3; ++deal) {
    p.pump.Decide(Decision::Deal());
    for (int steps = 0; p.f.game.Waiting != Wait::Deal || p.table.Busy(); ++steps) {
      ASSERT_LT(steps, TableFixture::MaxSteps);
      ASSERT_FALSE(p.curtain) << "no curtain for a friend elsewhere";
      EXPECT_EQ(p.pump.chair(), Human);
      if (p.table.Busy()) {
        p.table.ReleaseAll();
        continue;
      }
      const int asked = AskedSeat(p.f.game);
      if (p.Asking()) {
        ASSERT_EQ(asked, Human) << "only the host's questions open the dialog";
        p.Answer(PumpFixture::PlainAnswer(p.asked.back()));
        continue;
      }
      if (asked != LeftSeat) {
        p.pump.Decide(RandomDecision(p.f.game, rng));
        continue;
      }
      // Out of turn first: the host's seat is not asked.
      const std::string state = StateText(p.f.game);
      p.pump.DecideFor(RightSeat, Decision::Next(), [&](Refusal why) { answers.push_back(why); });
      ASSERT_EQ(answers.back(), Refusal::NotAsked);
      EXPECT_EQ(StateText(p.f.game), state);
      ++refused;
      p.pump.DecideFor(LeftSeat, RandomDecision(p.f.game, rng),
                       [&](Refusal why) { answers.push_back(why); });
      EXPECT_TRUE(answers.back() == Refusal::None || answers.back() == Refusal::AgainstRules);
      ++friends;
    }
  }
  EXPECT_GT(friends, 10);
  EXPECT_EQ(answers.size(), static_cast<std::size_t>(friends + refused));
  EXPECT_FALSE(p.pump.CanUndo()) << "nothing taken back at a table with a friend";
}

}  // namespace
}  // namespace drevik::test
