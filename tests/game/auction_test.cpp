/*
 * Checks the auction from the question put to the human, through the limits held on his answer, to
 * whole auctions run by RunAuction. In a whole auction the dealer speaks first, the fixture's
 * table puts questions to the onQuestion callback, and the observer records the turns as pairs of
 * seat and bid, with 0 for a pass. Dealer, onQuestion and the observer therefore have to be set
 * before RunAuction is called.
 */
#include "game/auction.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/question_answer.h"
#include "tests/game/driver_fixture.h"

namespace drevik::test {
namespace {

// Track positions count steps of 5 from 100: a limit of 160 gives max 12, and a standing bid of
// 115 gives min 4, the next bid of 120.
struct RequestCase {
  const char* what;
  int bid, limit, turn, dealer;
  int min, max;
  bool track, ok, cancel;
  const char* hint;
};

TEST(HumanBidRequest, OffersWhatTheHandAllows) {
  // The two rows with a hidden track expect a maximum of 50, not one worked out from their limit
  // of 120, which would be 4.
  const RequestCase cases[] = {
      {"the human opens and may not pass", 100, 120, 0, 0, 0, 4, true, true, false, ""},
      {"another opener: the human may pass", 100, 160, 1, 1, 1, 12, true, true, true, ""},
      {"only 120 is left", 115, 120, 2, 1, 4, 50, false, true, true, "Ставишь ?"},
      {"nothing is left", 120, 120, 2, 2, 5, 50, false, false, true, "Дави \"ПАС\""},
      {"a marriage allows more", 120, 180, 4, 2, 5, 16, true, true, true, ""},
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
  }
}

// An answer outside the offer is bent to fit, not rejected: 9 on a track of 2 to 6 becomes 6. With
// the track hidden the position falls back to the minimum, and a disabled button turns the answer
// into the other one.
TEST(OfferedAnswer, HoldsTheAnswerToWhatWasOffered) {
  QuestionRequest r;
  r.TrackMin = 2;
  r.TrackMax = 6;
  EXPECT_EQ(OfferedAnswer(r, {true, 9}).Position, 6);
  EXPECT_EQ(OfferedAnswer(r, {true, 0}).Position, 2);
  EXPECT_EQ(OfferedAnswer(r, {true, 4}).Position, 4);
  r.TrackVisible = false;
  EXPECT_EQ(OfferedAnswer(r, {true, 4}).Position, 2);
  r.OkEnabled = false;
  EXPECT_FALSE(OfferedAnswer(r, {true, 2}).Ok);
  r.OkEnabled = true;
  r.CancelEnabled = false;
  EXPECT_TRUE(OfferedAnswer(r, {false, 2}).Ok);
}

// Keeps every turn of the auction.
struct Bids : DealObserver {
  void BidMade(int seat, int value) override { turns.push_back({seat, value}); }
  std::vector<std::pair<int, int>> turns;
};

class Auction : public ::testing::Test {
 protected:
  void SetUp() override {
    // Weak hands for both computer players: nobody raises far.
    f.SetHands("AS 10S KS QS AC 10C KC", "9S JS 9C JC 9D JD QD", "9H JH QH KD 10D 10H QC");
    // The session keeps a pointer, so bids has to live as long as the auction runs; as a fixture
    // member it does.
    f.session.observer = &bids;
  }
  DriverFixture f;
  Bids bids;
};

TEST_F(Auction, LeftOpensRightAndHumanPassLeftDeclaresAtOneHundred) {
  f.game.Dealer = LeftSeat;
  f.table.onQuestion = [](const QuestionRequest& r) {
    EXPECT_TRUE(r.CancelEnabled);
    return QuestionAnswer{false, 0};
  };
  RunAuction(f.session);
  EXPECT_EQ(f.game.Declarer, LeftSeat);
  EXPECT_EQ(f.game.Bid, 100);
  EXPECT_EQ(f.table.text(TextId::LeftTalk), "Ставлю 100");
  EXPECT_EQ(f.table.text(TextId::RightTalk), "Пас");
  EXPECT_EQ(f.table.text(TextId::HumanTalk), "Пас");
  EXPECT_EQ(f.table.text(TextId::Message), "Левый доторговался до 100");
  EXPECT_EQ(bids.turns, (std::vector<std::pair<int, int>>{{1, 100}, {2, 0}, {0, 0}}));
}

TEST_F(Auction, TheHumanOpenerIsOfferedExactlyOneHundredAndCannotPass) {
  f.game.Dealer = Human;
  f.table.onQuestion = [](const QuestionRequest& r) { return QuestionAnswer{true, r.TrackMin}; };
  RunAuction(f.session);
  ASSERT_FALSE(f.table.questions.empty());
  EXPECT_FALSE(f.table.questions[0].CancelEnabled);
  EXPECT_EQ(f.table.questions[0].TrackMin, 0);
  EXPECT_EQ(bids.turns.front(), (std::pair<int, int>{0, 100}));
  // The human outbids everyone with the smallest raise each time.
  EXPECT_EQ(f.game.Declarer, Human);
  EXPECT_EQ(f.table.text(TextId::Message), "Ты доторговался до " + std::to_string(f.game.Bid));
  EXPECT_EQ(f.table.text(TextId::HumanTalk), "Ставлю " + std::to_string(f.game.Bid));
}

TEST_F(Auction, TheHumansChosenPositionBecomesTheBid) {
  f.game.Dealer = RightSeat;
  f.table.onQuestion = [](const QuestionRequest& r) {
    // Position 4 is 100 + 4 * 5 = 120. Once the minimum has moved past 4 the callback passes, so
    // the auction can end.
    return QuestionAnswer{r.TrackMin <= 4 && r.OkEnabled, 4};
  };
  RunAuction(f.session);
  EXPECT_EQ(bids.turns[1], (std::pair<int, int>{0, 120}));
  EXPECT_GE(f.game.Bid, 120);
}

TEST_F(Auction, ClosingTheWindowDuringTheDialogEndsTheAuction) {
  f.game.Dealer = Human;
  f.table.onQuestion = [this](const QuestionRequest&) {
    // The flags change while the question is still open, so the OK returned below must not count
    // as a bid of 100.
    f.driver.Quitting = f.game.GameOver = f.driver.UserDone = true;
    return QuestionAnswer{true, 0};
  };
  // Preset to a seat other than the human's, so that a declarer written after the window closed
  // would show.
  f.game.Declarer = RightSeat;
  RunAuction(f.session);
  EXPECT_TRUE(bids.turns.empty());
  EXPECT_EQ(f.game.Declarer, RightSeat);
  EXPECT_EQ(f.table.Count("text"), 0);
}

}  // namespace
}  // namespace drevik::test
