/*
 * Checks the bidding from the single question up to a whole auction. The first tests look at what
 * the human is offered for a given bid and limit, and at how an answer is fitted to that offer.
 * The Auction tests then run real turns on fixed hands: each sets Dealer and onQuestion first,
 * starts the auction and feeds decisions in until the game waits for something other than a bid.
 * The results are read from the game state, the table's texts and the recorded events.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "game/flow/flow_steps.h"
#include "game/flow/human_requests.h"
#include "game/model/question_answer.h"
#include "tests/game/moments.h"

namespace drevik::test {
namespace {

// One row: the four arguments, then the request expected for them. The text in what is printed
// with a failed check to tell the rows apart.
struct RequestCase {
  const char* what;
  int bid, limit, turn, dealer;
  int min, max;
  bool track, ok, cancel;
  const char* hint;
  int ceiling;
};

TEST(HumanBidRequest, OffersWhatTheHandAllows) {
  // A track position p stands for a bid of 100 + 5p. With a bid of 100 and a limit of 160 the
  // track runs from 1 (105) to 12 (160). At 115 with a limit of 120 only position 4 is left, so
  // the track is hidden. At 120 with the same limit the next bid, 125, is too high and only
  // passing remains.
  const RequestCase cases[] = {
      {"the human opens and may not pass", 100, 120, 0, 0, 0, 4, true, true, false, "", 0},
      {"another opener: the human may pass", 100, 160, 1, 1, 1, 12, true, true, true, "", 0},
      {"only 120 is left", 115, 120, 2, 1, 4, 50, false, true, true, "Ставишь ?", 0},
      {"nothing is left", 120, 120, 2, 2, 5, 50, false, false, true, "Дави \"ПАС\"", 120},
      {"a marriage allows more", 120, 180, 4, 2, 5, 16, true, true, true, "", 0},
      {"past the marriage's worth", 160, 160, 5, 0, 13, 50, false, false, true, "Дави \"ПАС\"",
       160},
  };
  for (const RequestCase& c : cases) {
    const QuestionRequest r = HumanBidRequest(c.bid, c.limit, c.turn, c.dealer);
    EXPECT_EQ(r.Mode, Question::Bid) << c.what;
    EXPECT_EQ(r.TrackMin, c.min) << c.what;
    EXPECT_EQ(r.TrackPos, c.min) << c.what;
    EXPECT_EQ(r.TrackMax, c.max) << c.what;
    EXPECT_EQ(r.TrackVisible, c.track) << c.what;
    EXPECT_EQ(r.OkEnabled, c.ok) << c.what;
    EXPECT_EQ(r.ReadoutVisible, c.ok) << c.what;
    EXPECT_EQ(r.CancelEnabled, c.cancel) << c.what;
    EXPECT_EQ(r.Hint, c.hint) << c.what;
    EXPECT_EQ(r.Ceiling, c.ceiling) << c.what;
  }
}

TEST(OfferedAnswer, HoldsTheAnswerToWhatWasOffered) {
  QuestionRequest r;
  r.TrackMin = 2;
  r.TrackMax = 6;
  // The position is held within the track, 2 to 6 here: 9 becomes 6, 0 becomes 2 and 4 stays.
  EXPECT_EQ(OfferedAnswer(r, {true, 9}).Position, 6);
  EXPECT_EQ(OfferedAnswer(r, {true, 0}).Position, 2);
  EXPECT_EQ(OfferedAnswer(r, {true, 4}).Position, 4);
  // With no track to move, the position given is disregarded and the lowest one counts.
  r.TrackVisible = false;
  EXPECT_EQ(OfferedAnswer(r, {true, 4}).Position, 2);
  // A disabled button cannot have been pressed: a yes turns into a no here, and below, where
  // cancelling is barred, a no turns into a yes.
  r.OkEnabled = false;
  EXPECT_FALSE(OfferedAnswer(r, {true, 2}).Ok);
  r.OkEnabled = true;
  r.CancelEnabled = false;
  EXPECT_TRUE(OfferedAnswer(r, {false, 2}).Ok);
}

class Auction : public ::testing::Test {
 protected:
  void SetUp() override {
    // Weak hands for both computer players: nobody raises far. A prikup of 26
    // points and no nines offers no throw-in to whoever wins.
    f.SetHands("AS 10S KS QS AC 10C KC", "9S JS 9C JC 9D JD QD", "9H JH QH KD 10D 10H QC",
               "AD KH AH");
  }
  // The auction from its first turn, as a deal starts it, answering the human's
  // bids by onQuestion until it is over.
  void Run() {
    // Steps works on the fixture's own game, so the f.Step calls below carry on from where
    // StartAuction left it.
    flow::Steps steps{f.game, &f};
    flow::StartAuction(steps);
    // A decision that is not accepted would leave Waiting as it is and the loop would not end, so
    // the assertion leaves Run at once.
    while (f.game.Waiting == Wait::Bid)
      ASSERT_TRUE(f.Step(f.Decide()));
  }
  // Every turn of the auction: the seat and its bid, 0 for a pass.
  std::vector<std::pair<int, int>> Turns() const {
    std::vector<std::pair<int, int>> turns;
    for (const Event& e : f.events) {
      // Other kinds of event are skipped, and the order of the turns is kept.
      if (const auto* bid = std::get_if<BidMade>(&e))
        turns.emplace_back(bid->Seat, bid->Bid);
    }
    return turns;
  }
  TableFixture f;
};

TEST_F(Auction, LeftOpensRightAndHumanPassLeftDeclaresAtOneHundred) {
  f.game.Dealer = LeftSeat;
  f.table.onQuestion = [](const QuestionRequest& r) {
    EXPECT_TRUE(r.CancelEnabled);
    return QuestionAnswer{false, 0};
  };
  Run();
  EXPECT_EQ(f.game.Declarer, LeftSeat);
  EXPECT_EQ(f.game.Bid, 100);
  EXPECT_EQ(f.table.text(TextId::LeftTalk), "Ставлю 100");
  EXPECT_EQ(f.table.text(TextId::RightTalk), "Пас");
  EXPECT_EQ(f.table.text(TextId::HumanTalk), "Пас");
  // The pass that follows writes its own line over it.
  EXPECT_TRUE(Logged(f.table, "text Message Левый доторговался до 100"));
  // The turns go round from the opener: 1, 2, 0. Two passes end the auction at the opening 100.
  EXPECT_EQ(Turns(), (std::vector<std::pair<int, int>>{{1, 100}, {2, 0}, {0, 0}}));
}

TEST_F(Auction, TheHumanOpenerIsOfferedExactlyOneHundredAndCannotPass) {
  f.game.Dealer = Human;
  // Taking TrackMin means 100 when opening and afterwards the smallest raise on offer.
  f.table.onQuestion = [](const QuestionRequest& r) { return QuestionAnswer{true, r.TrackMin}; };
  Run();
  ASSERT_FALSE(f.table.questions.empty());
  EXPECT_FALSE(f.table.questions[0].CancelEnabled);
  EXPECT_EQ(f.table.questions[0].TrackMin, 0);
  ASSERT_FALSE(Turns().empty());
  EXPECT_EQ(Turns().front(), (std::pair<int, int>{0, 100}));
  // The human outbids everyone with the smallest raise each time.
  EXPECT_EQ(f.game.Declarer, Human);
  EXPECT_TRUE(Logged(f.table, "text Message Ты доторговался до " + std::to_string(f.game.Bid)));
  EXPECT_EQ(f.table.text(TextId::HumanTalk), "Ставлю " + std::to_string(f.game.Bid));
  EXPECT_EQ(f.game.Waiting, Wait::Pass);
}

TEST_F(Auction, TheHumansChosenPositionBecomesTheBid) {
  f.game.Dealer = RightSeat;
  f.table.onQuestion = [](const QuestionRequest& r) {
    // Position 4 is 100 + 4 * 5 = 120. Once the lowest raise lies above that, the human passes, so
    // the auction comes to an end.
    return QuestionAnswer{r.TrackMin <= 4 && r.OkEnabled, 4};
  };
  Run();
  ASSERT_GE(Turns().size(), 2u);
  EXPECT_EQ(Turns()[1], (std::pair<int, int>{0, 120}));
  EXPECT_GE(f.game.Bid, 120);
}

TEST_F(Auction, ADecisionThatIsNoBidLeavesTheAuctionAlone) {
  f.game.Dealer = Human;
  flow::Steps steps{f.game, &f};
  flow::StartAuction(steps);
  ASSERT_EQ(f.game.Waiting, Wait::Bid);
  // Counted after StartAuction, so that only effects of the rejected decisions would show.
  const std::size_t effects = f.table.log.size();
  for (const Decision d :
       {Decision::Card(Num("AS")), Decision::Next(), Decision::TakeBack(), Decision::Deal()})
    EXPECT_FALSE(f.Step(d));
  EXPECT_EQ(f.game.Waiting, Wait::Bid);
  EXPECT_EQ(f.game.Bid, 100);
  // One bit for each seat: all three are still bidding.
  EXPECT_EQ(f.game.InAuction, 0b111);
  EXPECT_EQ(f.table.log.size(), effects);
  EXPECT_TRUE(f.events.empty());
}

}  // namespace
}  // namespace drevik::test
