/*
 * Checks when a seat may throw in its cards and what the table shows once it has. The rule itself
 * is tried on written-out hands. Whole deals are then played through TableFixture, from seeds
 * picked by a predicate on the dealt hands, with a single rule switched on before the game starts.
 * The drawing of a cleared table is tried alone, by handing a TableCleared event straight to
 * ShowEvent. ThrowInOffer, a reason paired with a seat, links these parts: the rule judges it, the
 * event carries it and the status words come from it.
 */
#include <gtest/gtest.h>

#include "game/classic/throw_in_choice.h"
#include "tests/game/table_fixture.h"

namespace drevik::test {
namespace {

// The limits are strict. A hand of 10 + 2 + 2 = 14 points is not under 14, but 3 + 3 + 3 + 4 = 13
// is; a prikup of 2 + 0 + 3 = 5 is refused and 2 + 0 + 2 = 4 is allowed. Nines count only where
// the reason looks: three in the hand and one in the prikup are not four dealt, while three in the
// prikup still satisfy the two-nines reason.
TEST(ThrowInAllowed, EachReasonLooksAtItsCards) {
  using enum ThrowInReason;
  struct Case {
    ThrowInOffer offer;
    const char* hand;  // the offered seat's dealt hand
    const char* prikup;
    bool allowed;
  } cases[] = {
      {{DealtUnder14, Human}, "10S JC 9S 9C 9D JD 9H", "JS JH 10H", false},  // exactly 14
      {{DealtUnder14, Human}, "9S 9C 9D QS QC QD KS", "JS JH 10H", true},    // 13
      {{DealtUnder14, LeftSeat}, "9S 9C 9D QS QC QD KS", "JS JH 10H", true},
      {{FourNinesDealt, Human}, "9S 9C 9D 9H JS JC JD", "10S JH 10H", true},
      {{FourNinesDealt, RightSeat}, "9S 9C 9D JS JC JD AH", "9H JH 10H", false},
      {{TwoNinesInPrikup, Human}, "AS KS QS AC KC QC 10C", "9S 10H JH", false},
      {{TwoNinesInPrikup, Human}, "AS KS QS AC KC QC 10C", "9S 9C JH", true},
      {{TwoNinesInPrikup, LeftSeat}, "AS KS QS AC KC QC 10C", "9S 9C 9D", true},
      {{PrikupUnder5, Human}, "AS KS QS AC KC QC 10C", "JH 9S QH", false},  // 5
      {{PrikupUnder5, RightSeat}, "AS KS QS AC KC QC 10C", "JH 9S JD", true},
      {{FourNinesDealt, SeatCount}, "9S 9C 9D 9H JS JC JD", "10S JH 10H", false},
      {{PrikupUnder5, SeatCount}, "AS KS QS AC KC QC 10C", "JH 9S JD", false},
  };
  for (const Case& c : cases) {
    GameState g;
    // SeatCount is one past the last seat, so there is no hand to fill. Such an offer must be
    // refused even when the cards alone would allow it, as a prikup of 4 points does.
    if (c.offer.Seat < SeatCount)
      g.Hand(c.offer.Seat) = Cards(c.hand);
    g.Prikup = Cards(c.prikup);
    EXPECT_EQ(ThrowInAllowed(g, c.offer), c.allowed) << c.offer.Code() << " " << c.hand;
  }
}

// Only the rule of dealt hands under 14 points, and a deal where only the left
// player's hand is under 14.
class LeftUnder14 : public ::testing::Test {
 protected:
  LeftUnder14()
      : f(TableFixture::SeedWhere([](const GameState& g) {
          // The human's hand must reach 14, or the human could be offered a throw-in too. The
          // right hand is not looked at.
          return SumPoints(g.Hand(LeftSeat), 0) < 14 && SumPoints(g.Hand(Human), 0) >= 14;
        })) {
    f.game.Rules = RuleSwitches{}.set(RuleUnder14);
    f.Step(Decision::NewGame());
  }
  TableFixture f;
};

TEST_F(LeftUnder14, AComputerPlayerShowsItsCardsAndAnnouncesTheRefusal) {
  std::vector<int> shownFaceUp;
  // The cards have to be read while the question is open: by the end of the step the hands are
  // empty and the cards are off the table. The answer true lets the throw-in go ahead.
  f.table.onQuestion = [&](const QuestionRequest& r) {
    EXPECT_EQ(r.Mode, Question::LeftUnder14);
    for (const Card& k : f.shown.Hand(LeftSeat))
      shownFaceUp.push_back(f.table.card(k.Num).state);
    return QuestionAnswer{true, 0};
  };
  f.Step(Decision::Deal());
  EXPECT_EQ(shownFaceUp, std::vector<int>(7, CardFace));
  // The redeal is opened by the same seat: 1 steps back to 0.
  EXPECT_EQ(f.game.Dealer, Human);
  EXPECT_EQ(f.game.Waiting, Wait::Deal);
  EXPECT_TRUE(f.game.Hand(Human).empty() && f.game.Hand(LeftSeat).empty() &&
              f.game.Hand(RightSeat).empty() && f.game.Prikup.empty());
  for (int num = 1; num <= 24; ++num) {
    EXPECT_EQ(f.table.card(num).left, -100) << num;
    EXPECT_EQ(f.table.card(num).top, -100) << num;
  }
  // Card 1 is checked in the log as well, since its final place alone would not show that it
  // travelled there, once, at step 100.
  EXPECT_EQ(f.table.Count("move 1 -100,-100 step 100"), 1);
  EXPECT_TRUE(f.table.button(ButtonId::Deal).visible);
  // The table is blank afterwards: the status line says what happened.
  EXPECT_EQ(f.table.text(TextId::Status), "Левый бросил карты: меньше 14 очков");
}

TEST(ThrownIn, TheStatusLineSaysWhoThrewInAndWhy) {
  using enum ThrowInReason;
  const struct {
    ThrowInOffer offer;
    const char* said;
  } cases[] = {
      {{DealtUnder14, Human}, "Ты бросил карты: меньше 14 очков"},
      {{TwoNinesInPrikup, LeftSeat}, "Левый бросил карты: в прикупе 2 девятки"},
      {{FourNinesDealt, RightSeat}, "Правый бросил карты: 4 девятки"},
      {{PrikupUnder5, Human}, "Ты бросил карты: прикуп меньше 5 очков"},
  };
  for (const auto& c : cases) {
    FakeTable table;
    TableView view;
    // The state passed in is blank, so the seat and the reason in the status line can come only
    // from the event's offer.
    ShowEvent(table, view, TableCleared{.Offer = c.offer}, GameState{});
    EXPECT_EQ(table.text(TextId::Status), c.said) << c.offer.Code();
  }
}

// A declarer throws in after the auction: its bids and its outcome leave with the cards.
TEST(ThrownIn, NoLabelOfTheDealStaysOnTheTable) {
  for (const ThrowInOffer offer : {ThrowInOffer{ThrowInReason::TwoNinesInPrikup, RightSeat},
                                   ThrowInOffer{ThrowInReason::PrikupUnder5, Human},
                                   ThrowInOffer{ThrowInReason::DealtUnder14, LeftSeat}}) {
    FakeTable table;
    TableView view;
    // Each label is filled first, so that an empty text afterwards proves it was cleared and not
    // merely never set.
    table.SetText(TextId::LeftTalk, {.Id = Say::Pass});
    table.SetText(TextId::HumanTalk, {.Id = Say::Bid, .Value = 110});
    table.SetText(TextId::RightTalk, {.Id = Say::Bid, .Value = 120});
    table.SetText(TextId::Message, {.Id = Say::AuctionWon, .Seat = RightSeat, .Value = 120});
    table.SetText(TextId::Message2, {.Id = Say::PressTake});
    ShowEvent(table, view, TableCleared{.Offer = offer}, GameState{});
    for (TextId id : {TextId::LeftTalk, TextId::HumanTalk, TextId::RightTalk, TextId::Message,
                      TextId::Message2})
      EXPECT_EQ(table.text(id), "") << offer.Code() << " label " << static_cast<int>(id);
    // The status line is the exception: it has to explain the empty table.
    EXPECT_NE(table.text(TextId::Status), "") << offer.Code();
  }
}

TEST(HumanUnder14, TheHumanWhoSaysNoPlaysOnAndTheDealButtonHides) {
  // Both computer hands reach 14, so the only under-14 throw-in this deal can offer is the
  // human's.
  TableFixture f(TableFixture::SeedWhere([](const GameState& g) {
    return SumPoints(g.Hand(Human), 0) < 14 && SumPoints(g.Hand(LeftSeat), 0) >= 14 &&
           SumPoints(g.Hand(RightSeat), 0) >= 14;
  }));
  f.game.Rules = RuleSwitches{}.set(RuleUnder14);
  f.Step(Decision::NewGame());
  f.Step(Decision::Deal());
  ASSERT_EQ(f.game.Waiting, Wait::ThrowIn);
  EXPECT_EQ(PendingQuestion(f.game)->Mode, Question::Under14);
  f.Step(Decision::Answer(false));
  EXPECT_FALSE(f.table.button(ButtonId::Deal).visible);
  EXPECT_EQ(f.game.Hand(Human).size(), 7u);
  // The deal stands, so the dealer stays at seat 1; an accepted throw-in would have put it back to
  // 0.
  EXPECT_EQ(f.game.Dealer, LeftSeat);
  EXPECT_NE(f.game.Waiting, Wait::ThrowIn);
}

// The code is the reason's place times three plus the seat, with seats 0, 1 and 2 for human, left
// and right. PrikupUnder5 is the fourth reason, so for the right seat it gives 3 * 3 + 2 = 11.
// Reordering the reasons or the seats changes these codes.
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
