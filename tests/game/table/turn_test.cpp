/*
 * Checks which seat the table shows as due to act and which card it shows as led. The first three
 * tests fill a GameState by hand, with little more than the fields the answer depends on, and ask
 * SeatToAct, SeatToActAfter and LedCard directly. The last one plays a trick through the fixture
 * and reads the marks off the fake table, both while the events arrive and after the step returns.
 */
#include "game/table/turn.h"

#include <gtest/gtest.h>

#include "tests/game/moments.h"

namespace drevik::test {
namespace {

TEST(SeatToAct, IsTheSeatTheWaitAsks) {
  GameState g;
  // The four fields name only the left and the right seat, so the human expected for
  // Wait::TakeCards cannot have been read from any of them.
  g.Offer = {.Reason = ThrowInReason::DealtUnder14, .Seat = LeftSeat};
  g.AuctionSeat = RightSeat;
  g.Declarer = LeftSeat;
  g.Turn = RightSeat;
  const struct {
    Wait wait;
    int seat;
  } cases[] = {{Wait::Deal, NoSeat},
               {Wait::ThrowIn, LeftSeat},
               {Wait::Bid, RightSeat},
               {Wait::Pass, LeftSeat},
               {Wait::Contract, LeftSeat},
               {Wait::TakeCards, Human},  // the person a computer declarer passed to
               {Wait::Card, RightSeat},
               {Wait::Marriage, RightSeat},
               {Wait::NextTrick, NoSeat}};
  for (const auto& c : cases) {
    g.Waiting = c.wait;
    EXPECT_EQ(SeatToAct(g), c.seat) << static_cast<int>(c.wait);
  }
}

TEST(SeatToActAfter, IsTheNextToPlayOrToBidAndNoneOnceTheTrickOrAuctionIsDone) {
  GameState g;
  // The state passed is the one after the event, with the played card already on the desk. Three
  // desk cards therefore mean that nobody is next.
  g.DeskCards = {CardNamed("KS", RightSeat)};
  EXPECT_EQ(SeatToActAfter(CardPlayed{.Seat = RightSeat}, g), Human);
  g.DeskCards.push_back(CardNamed("AS", Human));
  EXPECT_EQ(SeatToActAfter(CardPlayed{.Seat = Human}, g), LeftSeat);
  g.DeskCards.push_back(CardNamed("9S", LeftSeat));
  EXPECT_EQ(SeatToActAfter(CardPlayed{.Seat = LeftSeat}, g), NoSeat) << "the trick is full";

  // InAuction has a bit for each seat, bit 0 being the human. With 0b011 the turn after seat 1
  // skips seat 2, whose bit is clear, and comes to seat 0.
  g.InAuction = 0b111;
  EXPECT_EQ(SeatToActAfter(BidMade{.Seat = LeftSeat, .Bid = 105}, g), RightSeat);
  g.InAuction = 0b011;  // the right seat has passed
  EXPECT_EQ(SeatToActAfter(BidMade{.Seat = LeftSeat, .Bid = 110}, g), Human) << "skips a pass";
  g.InAuction = 0b010;
  EXPECT_EQ(SeatToActAfter(BidMade{.Seat = Human, .Bid = 0}, g), NoSeat) << "the auction is won";

  g.Turn = RightSeat;
  EXPECT_EQ(SeatToActAfter(TrickStarted{}, g), RightSeat) << "the winner leads";
  EXPECT_EQ(SeatToActAfter(ContractDeclared{.Seat = LeftSeat, .Contract = 120}, g), LeftSeat);
  EXPECT_EQ(SeatToActAfter(TrickTaken{.Seat = Human}, g), NoSeat);
  // An empty optional is a different answer from NoSeat, which says outright that nobody is to
  // act.
  EXPECT_EQ(SeatToActAfter(PointsShown{}, g), std::nullopt) << "says nothing of the turn";
}

TEST(LedCard, IsTheTricksFirstCardAndNoneDuringThePass) {
  GameState g;
  g.DeskCards = {CardNamed("QH", LeftSeat), CardNamed("9H", RightSeat)};
  EXPECT_EQ(LedCard(g), 0) << "passed cards on the desk before the first trick";
  g.TrickNo = 2;
  EXPECT_EQ(LedCard(g), Num("QH"));
  g.DeskCards.clear();
  EXPECT_EQ(LedCard(g), 0);
}

TEST(TurnMarks, FollowTheDealOnTheTable) {
  TableFixture f;
  f.PlainHuman();
  HumansTurn(f, "AS 9H", 3, "KS 9D", "QS 9C");
  ShowPosition(f.table, f.view, f.game);
  EXPECT_EQ(f.table.turn, Human);
  EXPECT_EQ(f.table.led, 0);
  int ledWhileTheTrickLay = 0;
  f.onEvent = [&](const Event& e) {
    // The fixture calls onEvent after showing the event, so the mark is already the new one. The
    // third card of the trick leaves NoSeat, which this condition skips.
    if (std::holds_alternative<CardPlayed>(e) && f.table.turn != NoSeat)
      EXPECT_EQ(f.table.turn, NextSeat(std::get<CardPlayed>(e).Seat));
    if (std::holds_alternative<TrickTaken>(e))
      ledWhileTheTrickLay = f.table.led;
  };
  f.Step(Decision::Card(Num("AS")));
  EXPECT_EQ(ledWhileTheTrickLay, Num("AS")) << "the human led it";
  EXPECT_EQ(f.table.turn, NoSeat) << "the trick waits for \"Дальше\"";
  f.Step(Decision::Next());
  EXPECT_EQ(f.table.led, 0) << "the desk is clear";
  EXPECT_EQ(f.table.turn, Human) << "the winner leads the next";
}

}  // namespace
}  // namespace drevik::test
