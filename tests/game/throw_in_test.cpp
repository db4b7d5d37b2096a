#include "game/throw_in.h"

#include <gtest/gtest.h>

#include "game/layout.h"
#include "tests/game/driver_fixture.h"

namespace drevik::test {
namespace {

class Refusal : public ::testing::Test {
 protected:
  void Deal(const std::string& my, const std::string& left, const std::string& right,
            const std::string& prikup) {
    f.SetHands(my, left, right, prikup);
    LayOutTable(f.session);
    f.game.Dealer = LeftSeat;
    f.table.ShowButton(ButtonId::Deal, false);
  }
  bool Check(ThrowInReason reason, std::uint8_t seat) {
    return OfferThrowIn(f.session, {reason, seat});
  }
  void Answer(bool ok) {
    f.table.onQuestion = [ok](const QuestionRequest&) { return QuestionAnswer{ok, 0}; };
  }
  void ExpectThrownIn() {
    EXPECT_TRUE(f.game.Hand(Human).empty() && f.game.Hand(LeftSeat).empty() &&
                f.game.Hand(RightSeat).empty() && f.game.Prikup.empty());
    for (int num = 1; num <= 24; ++num) {
      EXPECT_EQ(f.table.card(num).left, -100) << num;
      EXPECT_EQ(f.table.card(num).top, -100) << num;
    }
    EXPECT_EQ(f.table.Count("move 1 -100,-100 step 100"), 1);
    EXPECT_TRUE(f.table.button(ButtonId::Deal).visible);
  }
  DriverFixture f;
};

TEST_F(Refusal, FourteenPointsAskNothingThirteenAskTheHuman) {
  Deal("10S JC 9S 9C 9D JD 9H", "AS KS QS AC KC QC 10C", "AD KD QD 10D AH KH QH", "JS JH 10H");
  EXPECT_EQ(SumPoints(f.game.Hand(Human), 0), 14);
  const std::size_t effects = f.table.log.size();
  EXPECT_FALSE(Check(ThrowInReason::DealtUnder14, Human));
  EXPECT_TRUE(f.table.questions.empty());
  EXPECT_EQ(f.table.log.size(), effects);

  f.game.Hand(Human) = Cards("9S 9C 9D QS QC QD KS");
  Answer(false);
  EXPECT_FALSE(Check(ThrowInReason::DealtUnder14, Human));
  ASSERT_EQ(f.table.questions.size(), 1u);
  EXPECT_EQ(f.table.questions[0].Mode, Question::Under14);
  EXPECT_FALSE(f.table.button(ButtonId::Deal).visible);
  EXPECT_EQ(f.game.Dealer, LeftSeat);
  EXPECT_EQ(f.game.Hand(Human).size(), 7u);
}

TEST_F(Refusal, TheHumanWhoSaysYesThrowsTheDealIn) {
  Deal("9S 9C 9D 9H JS JC JD", "AS KS QS AC KC QC 10C", "AD KD QD 10D AH KH QH", "10S JH 10H");
  Answer(true);
  EXPECT_TRUE(Check(ThrowInReason::FourNinesDealt, Human));
  EXPECT_EQ(f.table.questions.at(0).Mode, Question::FourNines);
  EXPECT_EQ(f.game.Dealer, Human);
  ExpectThrownIn();
}

TEST_F(Refusal, AComputerPlayerShowsItsCardsAndAnnouncesTheRefusal) {
  Deal("AS KS QS AC KC QC 10C", "9S 9C 9D JS JC JD 9H", "AD KD QD 10D AH KH QH", "10S JH 10H");
  f.game.Dealer = Human;
  std::vector<int> shownFaceUp;
  f.table.onQuestion = [&](const QuestionRequest& r) {
    EXPECT_EQ(r.Mode, Question::LeftUnder14);
    for (const Card& k : f.game.Hand(LeftSeat))
      shownFaceUp.push_back(f.table.card(k.Num).state);
    return QuestionAnswer{true, 0};
  };
  EXPECT_TRUE(Check(ThrowInReason::DealtUnder14, LeftSeat));
  EXPECT_EQ(shownFaceUp, std::vector<int>(7, CardFace));
  // The redeal is opened by the same seat: 0 steps back to 2.
  EXPECT_EQ(f.game.Dealer, RightSeat);
  ExpectThrownIn();
}

TEST_F(Refusal, ClosingTheWindowDuringTheAnnouncementTouchesNothingMore) {
  Deal("AS KS QS AC KC QC 10C", "9S 9C 9D JS JC JD 9H", "AD KD QD 10D AH KH QH", "10S JH 10H");
  std::size_t effectsAtClose = 0;
  f.table.onQuestion = [&](const QuestionRequest&) {
    f.driver.UserDone = f.driver.Quitting = f.game.GameOver = true;
    for (auto& c : f.table.cards)
      c.exists = false;
    effectsAtClose = f.table.log.size();
    return QuestionAnswer{true, 0};
  };
  EXPECT_TRUE(Check(ThrowInReason::DealtUnder14, LeftSeat));
  ASSERT_NE(effectsAtClose, 0u);
  EXPECT_EQ(f.table.log.size(), effectsAtClose) << f.table.log.back();
  EXPECT_FALSE(f.table.button(ButtonId::Deal).visible);
}

TEST_F(Refusal, NinesInThePrikupCountFromTwo) {
  struct Case {
    const char* prikup;
    bool asked;
  } cases[] = {{"9S 10H JH", false}, {"9S 9C JH", true}, {"9S 9C 9D", true}};
  for (const Case& c : cases) {
    DriverFixture g;
    g.table.onQuestion = [](const QuestionRequest& r) {
      EXPECT_EQ(r.Mode, Question::TwoNines);
      return QuestionAnswer{false, 0};
    };
    g.game.Prikup = Cards(c.prikup);
    EXPECT_FALSE(OfferThrowIn(g.session, {ThrowInReason::TwoNinesInPrikup, Human}));
    EXPECT_EQ(g.table.questions.size(), c.asked ? 1u : 0u) << c.prikup;
  }
}

TEST_F(Refusal, ComputerDeclarersJudgeTheirOwnHandAgainstTheBid) {
  Deal("AS KS AC QC 10C 10S JH", "9D JS JC JD 9H QS KC", "AD KD QD 10D AH KH QH", "9S 9C 10H");
  Answer(true);
  f.game.Bid = 100;
  // The right player's hand is worth more than 100: it plays on, the button stays hidden.
  EXPECT_FALSE(Check(ThrowInReason::TwoNinesInPrikup, RightSeat));
  EXPECT_FALSE(f.table.button(ButtonId::Deal).visible);
  EXPECT_TRUE(f.table.questions.empty());
  // The left player's is not: it throws in and says so, beside the prikup.
  EXPECT_TRUE(Check(ThrowInReason::TwoNinesInPrikup, LeftSeat));
  EXPECT_EQ(f.table.questions.at(0).Mode, Question::LeftTwoNines);
  ExpectThrownIn();
}

TEST_F(Refusal, AWeakPrikupAsksTheHumanDeclarer) {
  Deal("AS KS QS AC KC QC 10C", "9S 9C 9D JS JC JD 9H", "AD KD QD 10D AH KH QH", "JH 9S 10H");
  Answer(false);
  f.game.Prikup = Cards("JH 9S QH");
  EXPECT_FALSE(Check(ThrowInReason::PrikupUnder5, Human));
  EXPECT_TRUE(f.table.questions.empty());
  f.game.Prikup = Cards("JH 9S JD");
  EXPECT_FALSE(Check(ThrowInReason::PrikupUnder5, Human));
  EXPECT_EQ(f.table.questions.at(0).Mode, Question::PrikupUnder5);
}

TEST_F(Refusal, AnOfferToNoSeatThrowsNothingIn) {
  Deal("9S 9C 9D 9H JS JC JD", "AS KS QS AC KC QC 10C", "AD KD QD 10D AH KH QH", "10S JH 10H");
  EXPECT_FALSE(Check(ThrowInReason::FourNinesDealt, SeatCount));
  EXPECT_FALSE(Check(ThrowInReason::PrikupUnder5, SeatCount));
  EXPECT_TRUE(f.table.questions.empty());
}

TEST(ThrowInOffer, CodesCountThreeSeatsToAReasonAndNameTheirQuestion) {
  using enum ThrowInReason;
  const struct {
    ThrowInOffer offer;
    int code;
    Question mode;
  } cases[] = {
      {{DealtUnder14, Human}, 0, Question::Under14},
      {{DealtUnder14, RightSeat}, 2, Question::RightUnder14},
      {{TwoNinesInPrikup, LeftSeat}, 4, Question::LeftTwoNines},
      {{FourNinesDealt, Human}, 6, Question::FourNines},
      {{FourNinesDealt, LeftSeat}, 7, Question::LeftFourNines},
      {{PrikupUnder5, RightSeat}, 11, Question::RightPrikupUnder5},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.offer.Code(), c.code);
    EXPECT_EQ(c.offer.Mode(), c.mode) << c.code;
  }
}

}  // namespace
}  // namespace drevik::test
