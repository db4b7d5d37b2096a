// People in any seat: the game asks the seat whose decision it waits for, and
// refuses, changing nothing, a decision from any other seat, one that means
// nothing in the wait, one made twice and one after the game is won.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "game/flow/flow.h"
#include "game/flow/hint.h"
#include "game/flow/undo_history.h"
#include "game/model/question_answer.h"
#include "game/text/state_text.h"
#include "tests/card_text.h"
#include "tests/game/random_deals.h"

namespace drevik {
namespace {

using test::CardNamed;
using test::RandomDecision;

struct Counting : EventSink {
  void Happened(const Event&, const GameState&) override { ++events; }
  int events = 0;
};

// Applies a decision that must be refused for why: no event, the state as it was.
void ExpectRefused(GameState& g, int seat, Decision d, Refusal why) {
  const std::string before = StateText(g);
  Counting counted;
  EXPECT_EQ(Apply(g, seat, d, &counted), why) << before;
  EXPECT_EQ(counted.events, 0);
  EXPECT_EQ(StateText(g), before);
}

// A decision that means nothing in the wait, from the seat it asks.
Decision Meaningless(const GameState& g) {
  switch (g.Waiting) {
    case Wait::Deal:
    case Wait::ThrowIn:
    case Wait::Bid:
    case Wait::Contract:
    case Wait::Marriage:
      return Decision::TakeBack();
    case Wait::Pass:
    case Wait::TakeCards:
    case Wait::Card:
    case Wait::NextTrick:
      return Decision::Deal();
  }
  return Decision::Deal();
}

GameState TableWithPeople(std::uint8_t people, std::uint32_t seed) {
  GameState g;
  g.Rules = IntToRules(DefaultRules);
  g.Chance = Random(seed);
  g.Players.People = people;
  return g;
}

// Random games with people in random seats: every wait asks a person's seat,
// whose hand is sorted by suit when dealt and with the prikup; every other seat's decision, and a
// decision that means nothing there, is refused with nothing changed.
TEST(Seats, EveryWaitAsksAPersonAndRefusesEveryoneElse) {
  std::mt19937 rng(29);
  int asked = 0, refused = 0;
  for (int gameNo = 0; gameNo < 40; ++gameNo) {
    const auto people = static_cast<std::uint8_t>(1 + rng() % 7);
    GameState g = TableWithPeople(people, static_cast<std::uint32_t>(gameNo + 1));
    const int host = FirstPerson(g.Players);
    ASSERT_EQ(Apply(g, host, Decision::NewGame()), Refusal::None);
    for (int deal = 0; deal < 4 && PhaseOf(g) != Phase::GameOver; ++deal) {
      ASSERT_EQ(Apply(g, host, Decision::Deal()), Refusal::None);
      while (g.Waiting != Wait::Deal) {
        const int seat = AskedSeat(g);
        ASSERT_TRUE(IsPerson(g.Players, seat)) << StateText(g);
        // Before a card leaves it (a card played takes the last one's place).
        if (g.Waiting == Wait::Bid || (g.Waiting == Wait::Pass && g.PassCount == 0)) {
          CardList sorted = g.Hand(seat);
          SortBySuit(sorted);
          EXPECT_EQ(g.Hand(seat), sorted) << "a person's hand by suit: " << StateText(g);
        }
        const Decision d = RandomDecision(g, rng);
        if (rng() % 4 == 0) {
          for (int other = 0; other < SeatCount; ++other) {
            if (other != seat) {
              ExpectRefused(g, other, d, Refusal::NotAsked);
              ++refused;
            }
          }
          ExpectRefused(g, seat, Meaningless(g), Refusal::NotInWait);
          ++refused;
        }
        ASSERT_EQ(Apply(g, seat, d), Refusal::None) << StateText(g);
        ++asked;
        if (testing::Test::HasFailure())
          return;
      }
    }
  }
  EXPECT_GT(asked, 1000);
  EXPECT_GT(refused, 300);
}

// Only people are asked: with one person in seat 1 the computers in seats 0
// and 2 play, and no wait names them.
TEST(Seats, ComputersInSeatZeroPlayTheirOwnTurns) {
  std::mt19937 rng(7);
  GameState g = TableWithPeople(0b010, 11);
  ASSERT_EQ(Apply(g, 1, Decision::NewGame()), Refusal::None);
  ASSERT_EQ(Apply(g, 0, Decision::Deal()), Refusal::NotAsked);
  int zeroPlayed = 0;
  for (int deal = 0; deal < 6; ++deal) {
    ASSERT_EQ(Apply(g, 1, Decision::Deal()), Refusal::None);
    while (g.Waiting != Wait::Deal) {
      ASSERT_EQ(AskedSeat(g), 1) << StateText(g);
      ASSERT_EQ(Apply(g, 1, RandomDecision(g, rng)), Refusal::None) << StateText(g);
    }
    for (const Card& k : g.Played)
      zeroPlayed += k.Seat == 0;
  }
  EXPECT_GT(zeroPlayed, 0);
}

// The same decision made twice: once the game has gone on, the second is refused.
TEST(Seats, ADecisionMadeTwiceIsRefusedTheSecondTime) {
  std::mt19937 rng(3);
  int repeated = 0;
  for (std::uint8_t people : {0b001, 0b011, 0b111, 0b110}) {
    GameState g = TableWithPeople(people, 5);
    const int host = FirstPerson(g.Players);
    ASSERT_EQ(Apply(g, host, Decision::NewGame()), Refusal::None);
    for (int deal = 0; deal < 3; ++deal) {
      ASSERT_EQ(Apply(g, host, Decision::Deal()), Refusal::None);
      while (g.Waiting != Wait::Deal) {
        const int seat = AskedSeat(g);
        const Wait wait = g.Waiting;
        const Decision d = RandomDecision(g, rng);
        ASSERT_EQ(Apply(g, seat, d), Refusal::None);
        // A card played or passed, a trick swept, a pass taken: gone, so the same again means
        // nothing, or it is another seat's turn now.
        const bool gone = wait == Wait::Card || wait == Wait::NextTrick ||
                          wait == Wait::TakeCards ||
                          (wait == Wait::Pass && d.What != Decision::Kind::Next);
        if (!gone || g.Waiting == Wait::Deal || (AskedSeat(g) == seat && g.Waiting == Wait::Pass))
          continue;
        const std::string before = StateText(g);
        const Refusal why = Apply(g, seat, d);
        EXPECT_NE(why, Refusal::None) << before;
        EXPECT_EQ(StateText(g), before);
        ++repeated;
      }
    }
  }
  EXPECT_GT(repeated, 100);
}

// A won game takes nothing but a new game, which only the first person starts.
TEST(Seats, AWonGameRefusesEveryDecisionButANewGame) {
  std::mt19937 rng(1);
  GameState g = TableWithPeople(0b101, 17);
  ASSERT_EQ(Apply(g, 0, Decision::NewGame()), Refusal::None);
  for (int deal = 0; deal < 400 && PhaseOf(g) != Phase::GameOver; ++deal) {
    ASSERT_EQ(Apply(g, 0, Decision::Deal()), Refusal::None);
    while (g.Waiting != Wait::Deal)
      ASSERT_EQ(Apply(g, AskedSeat(g), RandomDecision(g, rng)), Refusal::None);
  }
  ASSERT_EQ(PhaseOf(g), Phase::GameOver);
  for (int seat = 0; seat < SeatCount; ++seat) {
    for (Decision d : {Decision::Deal(), Decision::Next(), Decision::Card(1),
                       Decision::Answer(true, 3), Decision::TakeBack()})
      ExpectRefused(g, seat, d, Refusal::GameWon);
  }
  ExpectRefused(g, 2, Decision::NewGame(), Refusal::NotAsked);
  ExpectRefused(g, 3, Decision::NewGame(), Refusal::NoSuchSeat);
  ExpectRefused(g, -1, Decision::Deal(), Refusal::NoSuchSeat);
  EXPECT_EQ(Apply(g, 0, Decision::NewGame()), Refusal::None);
  EXPECT_EQ(PhaseOf(g), Phase::DealOver);
}

// A person deciding as the classic players would, so that games are won: the hint's
// decision, and the pass's second card as the hint gave it with the first.
struct HintedPerson {
  int secondPass = 0;
  Decision Decide(const GameState& g) {
    const std::optional<Hint> hint = HintFor(g);
    switch (g.Waiting) {
      case Wait::Bid:
      case Wait::Contract: {
        const QuestionRequest r = *PendingQuestion(g);
        if (hint->Bid <= 0 && r.CancelEnabled)
          return Decision::Answer(false, 0);
        return Decision::Answer(true, std::clamp(TrackPosition(hint->Bid), r.TrackMin,
                                                 r.TrackVisible ? r.TrackMax : r.TrackMin));
      }
      case Wait::Pass:
        if (g.PassCount == 2)
          return Decision::Next();
        if (g.PassCount == 1)
          return Decision::Card(secondPass);
        secondPass = hint->ToRight;
        return Decision::Card(hint->ToLeft);
      case Wait::Card:
        return Decision::Card(hint->Card);
      case Wait::ThrowIn:
        return Decision::Answer(hint->Yes);
      case Wait::Marriage:
        return Decision::Answer(false);
      default:
        return Decision::Next();
    }
  }
};

// The club's member plays seat 0: a won game counts for the member there, whoever else
// plays, and for nobody when a computer plays seat 0. Undo is kept for one person only.
TEST(Seats, OnlySeatZerosPersonGetsAClubResultAndOnlyAloneMayUndo) {
  const struct {
    std::uint8_t people;
    int games;  // the member's games after one won game
    bool undo;  // a decision of the deal can be taken back
  } cases[] = {
      {0b001, 1, true}, {0b111, 1, false}, {0b101, 1, false}, {0b110, 0, false}, {0b010, 0, true}};
  for (const auto& c : cases) {
    HintedPerson person;
    GameState g = TableWithPeople(c.people, 23);
    const int host = FirstPerson(g.Players);
    ASSERT_EQ(Apply(g, host, Decision::NewGame()), Refusal::None);
    bool undo = false;
    UndoHistory history;
    for (int deal = 0; deal < 400 && PhaseOf(g) != Phase::GameOver; ++deal) {
      ASSERT_EQ(Apply(g, host, Decision::Deal()), Refusal::None);
      while (g.Waiting != Wait::Deal) {
        const GameState before = g;
        const Decision d = person.Decide(g);
        ASSERT_EQ(Apply(g, AskedSeat(g), d), Refusal::None) << StateText(g);
        history.Applied(before, d, g);
        undo = undo || history.CanUndo();
      }
    }
    ASSERT_EQ(PhaseOf(g), Phase::GameOver);
    EXPECT_EQ(g.Player.Games, c.games) << int{c.people};
    EXPECT_EQ(undo, c.undo) << int{c.people};
  }
}

// A person's card the rules forbid: the table talk says why, nothing else moves.
TEST(Seats, ACardAgainstTheRulesIsRefusedWithTheRemarkOnly) {
  std::string error;
  std::optional<GameState> read = ReadStateText(
      "drevik5 hands=AS,10S|9D,JC|KC,QC prikup=- played=- desk=AD2 last=-@0 deck=- dealer=1 "
      "declarer=2 bid=100 trump=- marriage=0 turn=1 trick=1 passed=0 golden=0 points=0,0,0 "
      "voids=-|-|- scores=0/0/0,0/0/0,0/0/0 sheet=- rules=367 over=0 wait=card offer=0 "
      "auction=0/0/0 led=- chance=5f0e1d2c3b4a6978 log=- players=rules,rules,rules shown=- "
      "given=- married=0,0,0 people=3",
      &error, Reach::Position);
  ASSERT_TRUE(read) << error;
  GameState& g = *read;
  ExpectRefused(g, 1, Decision::Card(CardNamed("KH").Num), Refusal::NoSuchCard);
  ExpectRefused(g, 0, Decision::Card(CardNamed("AS").Num), Refusal::NotAsked);
  const CardList hand = g.Hand(1);
  EXPECT_EQ(Apply(g, 1, Decision::Card(CardNamed("JC").Num)), Refusal::AgainstRules);
  EXPECT_EQ(g.Hand(1), hand);
  EXPECT_EQ(g.Waiting, Wait::Card);
  EXPECT_EQ(AskedSeat(g), 1);
  EXPECT_EQ(Apply(g, 1, Decision::Card(CardNamed("9D").Num)), Refusal::None);
  EXPECT_EQ(g.DeskCards.size(), 3u);
}

}  // namespace
}  // namespace drevik
