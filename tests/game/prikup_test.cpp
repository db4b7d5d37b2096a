#include "game/prikup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>

#include "game/layout.h"
#include "tests/game/driver_fixture.h"

namespace drevik::test {
namespace {

class Prikup : public ::testing::Test {
 protected:
  void Deal(int declarer) {
    f.SetHands("AS KS QS AC KC QC 10C", "9S 9C 9D JS JC JD 9H", "AD KD QD 10D AH KH QH",
               "10S JH 10H");
    LayOutTable(f.session);
    f.game.Declarer = static_cast<std::uint8_t>(declarer);
    f.game.Bid = 100;
  }
  // The human's actions during a wait, one per event.
  void Script(std::deque<std::function<void()>> steps) {
    steps_ = std::move(steps);
    f.table.onWait = [this] {
      ASSERT_FALSE(steps_.empty()) << "the wait asked for more than the script holds";
      auto step = steps_.front();
      steps_.pop_front();
      step();
    };
  }
  void Click(const std::string& name) { CardClicked(f.session, Num(name)); }
  static bool Holds(const CardList& hand, const std::string& name) {
    return std::any_of(hand.begin(), hand.end(), [&](const Card& k) { return k.Num == Num(name); });
  }
  DriverFixture f;
  std::deque<std::function<void()>> steps_;
};

TEST_F(Prikup, TheHumanDeclarerTakesThePrikupIntoTheHand) {
  Deal(Human);
  GivePrikupToDeclarer(f.session);
  EXPECT_TRUE(f.game.Prikup.empty());
  EXPECT_EQ(f.game.Hand(Human).size(), 10u);
  EXPECT_EQ(f.driver.CardClick[Num("JH")], CardHandler::Play);
  EXPECT_TRUE(f.table.IsClickable(Num("JH")));
  EXPECT_EQ(f.table.Count("move " + std::to_string(Num("JH")) + " 295,244 step 10"), 1);
  EXPECT_EQ(f.table.card(Num("JH")).top, 234);  // laid out again in the row
}

TEST_F(Prikup, AComputerDeclarerTakesItFaceDown) {
  Deal(RightSeat);
  GivePrikupToDeclarer(f.session);
  EXPECT_EQ(f.game.Hand(RightSeat).size(), 10u);
  // 591 - 167 / 2 - 10 = 498
  EXPECT_EQ(f.table.Count("flipto " + std::to_string(Num("10S")) + " 498,20 step 10"), 1);
  EXPECT_EQ(f.table.card(Num("10S")).state, CardBack);
  EXPECT_FALSE(f.table.IsClickable(Num("10S")));
}

TEST_F(Prikup, TheHumanPassesOneCardTakesItBackAndPassesTwoOthers) {
  Deal(Human);
  GivePrikupToDeclarer(f.session);
  Script({
      [&] {
        EXPECT_EQ(f.table.text(TextId::Message), "Отдай карту сперва левому");
        EXPECT_TRUE(f.table.button(ButtonId::TakeBack).visible);
        EXPECT_EQ(f.table.button(ButtonId::Next).caption, "Берите");
        EXPECT_FALSE(f.table.button(ButtonId::Next).enabled);
        Next(f.session);  // the table picture before two cards: nothing
        EXPECT_FALSE(f.driver.UserDone);
        Click("AS");
        EXPECT_EQ(f.table.text(TextId::Message), "А теперь правому");
        EXPECT_EQ(f.table.card(Num("AS")).left, 241);
      },
      [&] {
        TakeBackPassedCards(f.session);
        EXPECT_TRUE(Holds(f.game.Hand(Human), "AS"));
        EXPECT_EQ(f.driver.CardClick[Num("AS")], CardHandler::Pass);
        EXPECT_TRUE(f.game.DeskCards.empty());
        EXPECT_EQ(f.game.PassCount, 0);
        EXPECT_EQ(f.table.text(TextId::Message), "Отдай карту сперва левому");
        EXPECT_FALSE(f.table.button(ButtonId::Next).enabled);
        EXPECT_EQ(f.table.card(Num("AS")).top, 234);
      },
      [&] {
        Click("JH");   // to the left player
        Click("10C");  // to the right player
        EXPECT_EQ(f.table.text(TextId::Message), "Дави \"Берите\"");
        EXPECT_TRUE(f.table.button(ButtonId::Next).enabled);
        Click("KS");  // a third card: ignored
        EXPECT_TRUE(Holds(f.game.Hand(Human), "KS"));
        Next(f.session);
      },
  });
  PassTwoCards(f.session, Human);
  EXPECT_TRUE(steps_.empty());
  EXPECT_EQ(f.game.Hand(Human).size(), 8u);
  EXPECT_EQ(f.game.Hand(LeftSeat).size(), 8u);
  EXPECT_EQ(f.game.Hand(RightSeat).size(), 8u);
  EXPECT_TRUE(Holds(f.game.Hand(LeftSeat), "JH"));
  EXPECT_TRUE(Holds(f.game.Hand(RightSeat), "10C"));
  EXPECT_TRUE(Holds(f.game.Hand(Human), "AS"));
  EXPECT_EQ(f.table.card(Num("JH")).state, CardBack);
  EXPECT_EQ(f.driver.CardClick[Num("JH")], CardHandler::None);
  EXPECT_TRUE(f.game.DeskCards.empty());
  EXPECT_FALSE(f.table.button(ButtonId::TakeBack).visible);
  EXPECT_FALSE(f.table.button(ButtonId::Next).visible);
  EXPECT_TRUE(f.table.button(ButtonId::Next).enabled);
  EXPECT_EQ(f.table.button(ButtonId::Next).caption, "Дальше");
  EXPECT_EQ(f.table.text(TextId::Message), "");
}

TEST_F(Prikup, TakingBackWithAnEmptyDeskDoesNothing) {
  Deal(Human);
  const std::size_t effects = f.table.log.size();
  TakeBackPassedCards(f.session);
  EXPECT_EQ(f.table.log.size(), effects);
  EXPECT_EQ(f.game.Hand(Human).size(), 7u);
}

TEST_F(Prikup, AComputerDeclarerLaysItsTwoCardsFaceUpForTheHumanToTake) {
  Deal(LeftSeat);
  GivePrikupToDeclarer(f.session);
  int toHuman = 0, toRight = 0;
  Script({[&] {
    ASSERT_EQ(f.game.DeskCards.size(), 2u);
    toHuman = f.game.DeskCards[0].Num;
    toRight = f.game.DeskCards[1].Num;
    EXPECT_EQ(f.game.DeskCards[0].Seat, Human);
    EXPECT_EQ(f.game.DeskCards[1].Seat, RightSeat);
    EXPECT_EQ(f.table.card(toHuman).state, CardFace);
    EXPECT_EQ(f.table.card(toRight).state, CardFace);
    EXPECT_EQ(f.table.card(toHuman).left, 266);
    EXPECT_EQ(f.table.card(toRight).left, 291);
    EXPECT_EQ(f.table.button(ButtonId::Next).caption, "Берем");
    EXPECT_EQ(f.table.text(TextId::Message), "Дави \"Берем\"");
    EXPECT_TRUE(f.table.IsClickable(toHuman));
    CardClicked(f.session, toRight);  // not the human's: nothing
    EXPECT_FALSE(f.driver.UserDone);
    CardClicked(f.session, toHuman);  // acts as "Берем"
  }});
  PassTwoCards(f.session, LeftSeat);
  EXPECT_EQ(f.game.Hand(Human).size(), 8u);
  EXPECT_EQ(f.game.Hand(LeftSeat).size(), 8u);
  EXPECT_EQ(f.game.Hand(RightSeat).size(), 8u);
  EXPECT_EQ(f.driver.CardClick[static_cast<std::size_t>(toHuman)], CardHandler::Play);
  EXPECT_EQ(f.table.card(toHuman).state, CardFace);
  EXPECT_EQ(f.table.card(toRight).state, CardBack);
}

TEST(HumanContractRequest, TheTrackRunsFromTheBidToTheHandsLimit) {
  struct Case {
    int bid;
    const char* hand;
    int min, max;
    bool track;
  } cases[] = {{110, "AS 10S 9C JC QD 9H JH AH", 2, 4, true},
               {120, "AS 10S 9C JC QD 9H JH AH", 4, 50, false},
               {125, "AS 10S 9C JC QD 9H JH AH", 5, 50, false},
               {100, "KH QH 9C JC QD 9H JH AH", 0, 24, true}};
  for (const Case& c : cases) {
    const QuestionRequest r = HumanContractRequest(c.bid, Cards(c.hand));
    EXPECT_EQ(r.Mode, Question::Declare);
    EXPECT_FALSE(r.CancelEnabled);
    EXPECT_TRUE(r.OkEnabled);
    EXPECT_EQ(r.TrackMin, c.min) << c.bid;
    EXPECT_EQ(r.TrackPos, c.min) << c.bid;
    EXPECT_EQ(r.TrackMax, c.max) << c.bid;
    EXPECT_EQ(r.TrackVisible, c.track) << c.bid;
  }
}

TEST_F(Prikup, TheHumanDeclaresWhatTheTrackShowsNeverBelowTheBid) {
  Deal(Human);
  f.game.Bid = 110;
  f.table.onQuestion = [](const QuestionRequest&) { return QuestionAnswer{true, 3}; };
  DeclareContract(f.session);
  EXPECT_EQ(f.game.Bid, 115);
  EXPECT_EQ(f.table.text(TextId::HumanTalk), "Играю 115");
  f.table.onQuestion = [](const QuestionRequest&) { return QuestionAnswer{true, 0}; };
  DeclareContract(f.session);
  EXPECT_EQ(f.game.Bid, 115);
}

TEST_F(Prikup, AComputerDeclarerSaysItsContract) {
  Deal(RightSeat);
  DeclareContract(f.session);
  EXPECT_GE(f.game.Bid, 100);
  EXPECT_EQ(f.table.text(TextId::RightTalk), "Играю " + std::to_string(f.game.Bid));
  EXPECT_TRUE(f.table.questions.empty());
}

}  // namespace
}  // namespace drevik::test
