// The step function from positions written as text: a decision in, the next
// position and the events out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/flow/flow.h"
#include "game/text/state_text.h"
#include "tests/card_text.h"
#include "tests/game/event_kinds.h"

namespace drevik::test {
namespace {

// Trick 1: the right player led the king of spades; the human, to play, holds a spade.
const std::string HumanFollows =
    "drevik2 hands=9S,QD,AC|KC,9C,AH|10H,JH,QH prikup=- played=- desk=KS2 last=-@0 deck=- "
    "dealer=1 declarer=2 bid=100 trump=- marriage=0 turn=0 trick=1 passed=0 golden=0 "
    "points=0,0,0 voids=-|-|- scores=0/0/0,0/0/0,0/0/0 sheet=- rules=367 over=0 wait=card "
    "offer=0 auction=0/0/0 led=- chance=1";

// The same trick complete, taken by the right player's king.
const std::string TrickComplete =
    "drevik2 hands=QD,AC|KC,9C|10H,JH,QH prikup=- played=- desk=KS2,9S0,AH1 last=-@0 deck=- "
    "dealer=1 declarer=2 bid=100 trump=- marriage=0 turn=2 trick=1 passed=2 golden=0 "
    "points=0,0,15 voids=-|S|- scores=0/0/0,0/0/0,0/0/0 sheet=- rules=367 over=0 wait=next "
    "offer=0 auction=0/0/0 led=- chance=1";

// The auction: the others have passed and the human, left alone, names the bid.
const std::string HumanLastInTheAuction =
    "drevik2 hands=AS,10S,KS,QS,AC,10C,KC|JS,9S,QC,JC,9C,AD,10D|KD,QD,JD,9D,AH,10H,KH "
    "prikup=QH,JH,9H played=- desk=- last=-@0 deck=- dealer=2 declarer=0 bid=100 trump=- "
    "marriage=0 turn=0 trick=0 passed=0 golden=0 points=0,0,0 voids=-|-|- "
    "scores=0/0/0,0/0/0,0/0/0 sheet=- rules=367 over=0 wait=bid offer=0 auction=0/3/1 led=- "
    "chance=1";

struct StepCase {
  const char* name;
  const std::string& position;
  Decision decision;
  bool taken;
  Wait waitAfter;
  std::vector<std::size_t> events;  // their kinds
  const char* afterHas;             // a part of the next position's text
};

struct Recorder : EventSink {
  void Happened(const Event& event, const GameState&) override { kinds.push_back(event.index()); }
  std::vector<std::size_t> kinds;
};

class PositionStep : public ::testing::TestWithParam<StepCase> {};

TEST_P(PositionStep, GivesTheNextPositionAndItsEvents) {
  const StepCase& c = GetParam();
  std::string error;
  std::optional<GameState> game = ReadStateText(c.position, &error, Reach::Position);
  ASSERT_TRUE(game) << error;
  Recorder recorder;
  EXPECT_EQ(Changed(Apply(*game, Human, c.decision, &recorder)), c.taken);
  EXPECT_EQ(game->Waiting, c.waitAfter);
  EXPECT_EQ(recorder.kinds, c.events);
  const std::string after = StateText(*game);
  EXPECT_NE(after.find(c.afterHas), std::string::npos) << after;
  EXPECT_EQ(CheckState(*game, Reach::Position), std::nullopt);
  EXPECT_TRUE(ReadStateText(after, nullptr, Reach::Position)) << "the next position reads back";
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Positions, PositionStep, ::testing::Values(
    StepCase{"TheFollowingCardCompletesTheTrick", HumanFollows, Decision::Card(Num("9S")), true,
             Wait::NextTrick, KindsOf<TextShown, CardPlayed, CardPlayed, TrickTaken>(), "desk=KS2,9S0,"},
    StepCase{"ACardOffTheSuitLedIsRefusedWithTalk", HumanFollows, Decision::Card(Num("QD")), true,
             Wait::Card, KindsOf<TextShown>(), "hands=9S,QD,AC|"},
    StepCase{"NextMeansNothingWhileACardIsAwaited", HumanFollows, Decision::Next(), false,
             Wait::Card, {}, "desk=KS2 "},
    StepCase{"NextSweepsTheTrickAndTheWinnerLeads", TrickComplete, Decision::Next(), true,
             Wait::Card, KindsOf<ButtonShown, TextShown, CardSwept, CardSwept, CardSwept,
                                  PointsShown, TrickStarted, CardPlayed, TextShown>(), "played=KS2,9S0,AH1 "},
    StepCase{"TheLastBidderDeclaresTakesThePrikupAndPasses", HumanLastInTheAuction,
             Decision::Answer(true, 2), true, Wait::Pass,
             KindsOf<BidMade, DeclarerFixed, PrikupShown, Pause, PrikupTaken, PassStarted>(), "bid=110 "}
), [](const auto& c) { return std::string(c.param.name); });
// clang-format on

}  // namespace
}  // namespace drevik::test
