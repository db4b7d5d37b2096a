/*
 * Tests the stretch of a deal between the auction and the first lead: the prikup shown and taken,
 * two cards passed, the contract named. Tests that play this stretch start from one fixed deal at
 * the auction's last answer and feed decisions through Step, then read the game state, the
 * recorded events and the fake table. One accepted decision can carry the game through several
 * events before it waits again, so a state that soon passes is read from a SeenAt snapshot set up
 * before that decision. The contract's track limits are also checked directly, without a table.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/classic/hand_value.h"
#include "game/flow/human_requests.h"
#include "game/model/question_answer.h"
#include "tests/game/moments.h"

namespace drevik::test {
namespace {

// The auction's last answer is due from the human, at 100 after one turn.
void AtLastBid(TableFixture& f) {
  // All 24 cards are placed: seven to each seat and three in the prikup. Expectations further down
  // rest on this exact deal, for example the right hand's diamonds and hearts that 10H completes,
  // so changing a card here changes the contracts and passed cards they expect.
  f.SetHands("AS KS QS AC KC QC 10C", "9S 9C 9D JS JC JD 9H", "AD KD QD 10D AH KH QH",
             "10S JH 10H");
  f.game.Bid = 100;
  f.game.Waiting = Wait::Bid;
  f.game.AuctionSeat = Human;
  f.game.AuctionTurn = 1;
}

// Alone in the auction, the human bids the smallest raise and declares.
void HumanWinsAuction(TableFixture& f) {
  // One bit for each seat still bidding; the human is bit 0, so no other bidder is left to answer
  // the raise.
  f.game.InAuction = 0b001;
  // A failed ASSERT leaves only this helper, not the test that called it; the test would go on
  // from the wrong position.
  ASSERT_TRUE(f.Step(Decision::Answer(true, 0)));
  ASSERT_EQ(f.game.Declarer, Human);
}

// The human passes and the one computer left in declares at 100.
void ComputerWinsAuction(TableFixture& f, int seat) {
  // With RightSeat, which is 2, the mask is 1 | 4 = 5: once the human passes, a single bidder
  // remains and the auction ends.
  f.game.InAuction = static_cast<std::uint8_t>(1 << Human | 1 << seat);
  ASSERT_TRUE(f.Step(Decision::Answer(false)));
  ASSERT_EQ(f.game.Declarer, seat);
  // The same step has already taken the prikup and laid out the computer's two cards, so the game
  // now waits for the human to take one.
  ASSERT_EQ(f.game.Waiting, Wait::TakeCards);
}

class PassFlow : public ::testing::Test {
 protected:
  void SetUp() override { AtLastBid(f); }
  // Reduces each event to its index in the Event variant, so that a whole run can be compared with
  // KindsOf in order, ignoring what the events carry.
  std::vector<std::size_t> Kinds() const {
    std::vector<std::size_t> kinds;
    for (const Event& e : f.events)
      kinds.push_back(e.index());
    return kinds;
  }
  TableFixture f;
};

TEST_F(PassFlow, ThePrikupIsShownThenTheHumanDeclarerTakesItIntoTheHand) {
  // Must exist before the auction ends: the same step goes on to take the prikup into the hand,
  // and the final table no longer shows it lying open.
  SeenAt shown(f, EventKind<PrikupShown>);
  HumanWinsAuction(f);
  for (const char* name : {"10S", "JH", "10H"})
    EXPECT_EQ(shown.table.card(Num(name)).state, CardFace) << name;
  // Compares the full list, so an extra event or a changed order fails as well as a missing one.
  EXPECT_EQ(Kinds(),
            (KindsOf<BidMade, DeclarerFixed, PrikupShown, Pause, PrikupTaken, PassStarted>()));
  EXPECT_TRUE(Logged(f.table, "sleep 1000"));
  EXPECT_TRUE(f.game.Prikup.empty());
  // Seven cards dealt and three from the prikup.
  EXPECT_EQ(f.game.Hand(Human).size(), 10u);
  EXPECT_TRUE(Holds(f.game.Hand(Human), "JH"));
  EXPECT_TRUE(f.table.IsClickable(Num("JH")));
  // The log keeps the flight to the hand, whose end at top 244 is gone from the final table
  // because the row is laid out again afterwards.
  EXPECT_EQ(f.table.Count("move " + std::to_string(Num("JH")) + " 295,244 step 10"), 1);
  EXPECT_EQ(f.table.card(Num("JH")).top, 234);  // laid out again in the row
  EXPECT_EQ(f.game.Waiting, Wait::Pass);
}

TEST_F(PassFlow, AComputerDeclarerTakesItFaceDown) {
  // Taken at this event because the computer passes two cards within the same step, which brings
  // its hand from ten down to eight.
  SeenAt taken(f, EventKind<PrikupTaken>);
  ComputerWinsAuction(f, RightSeat);
  EXPECT_EQ(taken.game.Hand(RightSeat).size(), 10u);
  EXPECT_TRUE(taken.game.Prikup.empty());
  // 591 - 167 / 2 - 10 = 498
  EXPECT_EQ(f.table.Count("flipto " + std::to_string(Num("10S")) + " 498,20 step 10"), 1);
  EXPECT_EQ(taken.table.card(Num("10S")).state, CardBack);
  EXPECT_FALSE(taken.table.IsClickable(Num("10S")));
}

TEST_F(PassFlow, TheHumanPassesOneCardTakesItBackAndPassesTwoOthers) {
  HumanWinsAuction(f);
  EXPECT_EQ(f.table.text(TextId::Message), "Отдай карту сперва левому");
  EXPECT_TRUE(f.table.button(ButtonId::TakeBack).visible);
  EXPECT_EQ(f.table.button(ButtonId::Next).caption, "Берите");
  EXPECT_FALSE(f.table.button(ButtonId::Next).enabled);
  EXPECT_FALSE(f.Step(Decision::Next()));  // the table picture before two cards: nothing

  // The order of the clicks decides who receives a card: the first goes to the left player, the
  // second to the right.
  ASSERT_TRUE(f.Step(Decision::Card(Num("AS"))));
  EXPECT_EQ(f.table.text(TextId::Message), "А теперь правому");
  EXPECT_EQ(f.table.card(Num("AS")).left, 241);
  EXPECT_FALSE(f.table.IsClickable(Num("AS")));

  ASSERT_TRUE(f.Step(Decision::TakeBack()));
  EXPECT_TRUE(Holds(f.game.Hand(Human), "AS"));
  EXPECT_TRUE(f.table.IsClickable(Num("AS")));
  EXPECT_TRUE(f.game.DeskCards.empty());
  // Back at zero, the next card clicked is again the left player's; a count left at one would send
  // it to the right.
  EXPECT_EQ(f.game.PassCount, 0);
  EXPECT_EQ(f.table.text(TextId::Message), "Отдай карту сперва левому");
  EXPECT_FALSE(f.table.button(ButtonId::Next).enabled);
  EXPECT_EQ(f.table.card(Num("AS")).top, 234);

  ASSERT_TRUE(f.Step(Decision::Card(Num("JH"))));   // to the left player
  ASSERT_TRUE(f.Step(Decision::Card(Num("10C"))));  // to the right player
  EXPECT_EQ(f.table.text(TextId::Message), "Дави \"Берите\"");
  EXPECT_TRUE(f.table.button(ButtonId::Next).enabled);
  EXPECT_FALSE(f.Step(Decision::Card(Num("KS"))));  // a third card: ignored
  EXPECT_TRUE(Holds(f.game.Hand(Human), "KS"));
  ASSERT_TRUE(f.Step(Decision::Next()));

  // The human's 7 + 3 - 2 and the others' 7 + 1 all come to eight, one card for each trick.
  EXPECT_EQ(f.game.Hand(Human).size(), 8u);
  EXPECT_EQ(f.game.Hand(LeftSeat).size(), 8u);
  EXPECT_EQ(f.game.Hand(RightSeat).size(), 8u);
  EXPECT_TRUE(Holds(f.game.Hand(LeftSeat), "JH"));
  EXPECT_TRUE(Holds(f.game.Hand(RightSeat), "10C"));
  // The card taken back earlier stays with the human: only the last two chosen are passed.
  EXPECT_TRUE(Holds(f.game.Hand(Human), "AS"));
  EXPECT_EQ(f.table.card(Num("JH")).state, CardBack);
  EXPECT_FALSE(f.table.IsClickable(Num("JH")));
  EXPECT_TRUE(f.game.DeskCards.empty());
  EXPECT_FALSE(f.table.button(ButtonId::TakeBack).visible);
  EXPECT_FALSE(f.table.button(ButtonId::Next).visible);
  // Hidden, the button still gets back its usual caption and enabled state, since the tricks use
  // the same button later.
  EXPECT_TRUE(f.table.button(ButtonId::Next).enabled);
  EXPECT_EQ(f.table.button(ButtonId::Next).caption, "Дальше");
  EXPECT_EQ(f.table.text(TextId::Message), "");
  EXPECT_EQ(f.game.Waiting, Wait::Contract);
}

TEST_F(PassFlow, TakingBackWithAnEmptyDeskDoesNothing) {
  HumanWinsAuction(f);
  // The size of the log shows that a refused decision does not even redraw anything.
  const std::size_t effects = f.table.log.size();
  EXPECT_FALSE(f.Step(Decision::TakeBack()));
  EXPECT_EQ(f.table.log.size(), effects);
  EXPECT_EQ(f.game.Hand(Human).size(), 10u);
  EXPECT_EQ(f.game.Waiting, Wait::Pass);
}

TEST(ComputerPass, LaysItsTwoCardsFaceUpForTheHumanToTake) {
  // "Берем", or a click on the card passed to the human, which acts as it.
  for (const bool byCard : {false, true}) {
    SCOPED_TRACE(byCard ? "the card clicked" : "\"Берем\" pressed");
    TableFixture g;
    AtLastBid(g);
    ComputerWinsAuction(g, LeftSeat);
    ASSERT_EQ(g.game.DeskCards.size(), 2u);
    // The computer picks these cards itself, so the test reads their numbers from the desk, and
    // does so before the pass closes and they move to the hands.
    const int toHuman = g.game.DeskCards[0].Num;
    const int toRight = g.game.DeskCards[1].Num;
    // During the pass a desk card's Seat is the player it is meant for, not the one who laid it.
    EXPECT_EQ(g.game.DeskCards[0].Seat, Human);
    EXPECT_EQ(g.game.DeskCards[1].Seat, RightSeat);
    EXPECT_EQ(g.table.card(toHuman).state, CardFace);
    EXPECT_EQ(g.table.card(toRight).state, CardFace);
    EXPECT_EQ(g.table.card(toHuman).left, 266);
    EXPECT_EQ(g.table.card(toRight).left, 291);
    EXPECT_EQ(g.table.button(ButtonId::Next).caption, "Берем");
    EXPECT_TRUE(g.table.button(ButtonId::Next).visible);
    EXPECT_EQ(g.table.text(TextId::Message), "Дави \"Берем\"");
    EXPECT_TRUE(g.table.IsClickable(toHuman));
    EXPECT_FALSE(g.Step(Decision::Card(toRight)));    // not the human's: nothing
    EXPECT_FALSE(g.Step(Decision::Card(Num("AS"))));  // a card of the hand: nothing
    EXPECT_FALSE(g.Step(Decision::TakeBack()));       // the human gave nothing
    ASSERT_EQ(g.game.Waiting, Wait::TakeCards);

    // Once the pass closes the computer goes straight on to its contract and first lead, so the
    // eight-card hands and the hidden button are checked at the event itself.
    SeenAt closed(g, EventKind<PassClosed>);
    ASSERT_TRUE(g.Step(byCard ? Decision::Card(toHuman) : Decision::Next()));
    ASSERT_TRUE(closed.seen);
    EXPECT_EQ(closed.game.Hand(Human).size(), 8u);
    EXPECT_EQ(closed.game.Hand(LeftSeat).size(), 8u);
    EXPECT_EQ(closed.game.Hand(RightSeat).size(), 8u);
    EXPECT_TRUE(HoldsCard(closed.game.Hand(Human), toHuman));
    EXPECT_TRUE(closed.table.IsClickable(toHuman));
    EXPECT_EQ(closed.table.card(toHuman).state, CardFace);
    EXPECT_EQ(closed.table.card(toRight).state, CardBack);
    EXPECT_EQ(closed.table.button(ButtonId::Next).caption, "Дальше");
    EXPECT_FALSE(closed.table.button(ButtonId::Next).visible);
  }
}

TEST(HumanContractRequest, TheTrackRunsFromTheBidToTheHandsLimit) {
  struct Case {
    int bid;
    const char* hand;
    // Track positions count steps of 5 from 100: a bid of 110 gives (110 - 100) / 5 = 2. Without a
    // marriage the hand's limit is 120, position 4; the king and queen of hearts add 100, so 220
    // gives 24.
    int min, max;
    // False when the bid leaves nothing to choose: at 120 the start, 4, already equals the hand's
    // limit, and at 125 it is past it. The maximum is then 50 instead of the hand's own.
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

TEST(HumanContract, IsWhatTheTrackShowsNeverBelowTheBidNorAboveTheHand) {
  // The same seven cards AtLastBid deals to the human; the two must be changed together.
  const int limit = MaxBid(Cards("AS KS QS AC KC QC 10C"));
  const struct {
    // Position 3 is 100 + 3 * 5 = 115. Position 0 would be 100, so the bid of 110 holds, and the
    // top of the track is cut to the hand's limit.
    int position, contract;
  } cases[] = {{3, 115}, {0, 110}, {TrackTopPosition, limit}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.position);
    TableFixture g;
    AtLastBid(g);
    // Set directly, skipping the prikup and the pass, so the limit is worked out from the seven
    // cards dealt.
    g.game.Declarer = Human;
    g.game.Bid = 110;
    g.game.Waiting = Wait::Contract;
    g.table.onQuestion = [&c](const QuestionRequest&) { return QuestionAnswer{true, c.position}; };
    ASSERT_TRUE(g.Step(g.Decide()));
    ASSERT_EQ(g.table.questions.size(), 1u);
    EXPECT_EQ(g.table.questions[0].Mode, Question::Declare);
    EXPECT_EQ(g.game.Bid, c.contract);
    EXPECT_EQ(g.table.text(TextId::HumanTalk), "Играю " + std::to_string(c.contract));
    // The declarer leads the first trick.
    EXPECT_EQ(g.game.TrickNo, 1);
    EXPECT_EQ(g.game.Waiting, Wait::Card);
  }
}

TEST_F(PassFlow, AComputerDeclarerSaysItsContractAndLeads) {
  ComputerWinsAuction(f, RightSeat);
  ASSERT_TRUE(f.Step(Decision::Next()));
  EXPECT_GE(f.game.Bid, 100);
  EXPECT_EQ(f.table.text(TextId::RightTalk), "Играю " + std::to_string(f.game.Bid));
  // With the prikup the right holds the ace, ten, king and queen of diamonds and of
  // hearts: every trick, all 120 card points, and both marriages, 80 and 100.
  EXPECT_EQ(f.game.Bid, 120 + 80 + 100);
  // The sum needs all eight of those diamonds and hearts, so the two cards given away must be 10S
  // and JH.
  EXPECT_EQ(f.table.text(TextId::RightTalk), "Играю 300");
  EXPECT_TRUE(f.table.questions.empty());
  // The first card played in the whole record is the lead of the first trick.
  const auto played = std::find_if(f.events.begin(), f.events.end(), [](const Event& e) {
    return std::holds_alternative<CardPlayed>(e);
  });
  ASSERT_NE(played, f.events.end());
  EXPECT_EQ(std::get<CardPlayed>(*played).Seat, RightSeat);
}

}  // namespace
}  // namespace drevik::test
