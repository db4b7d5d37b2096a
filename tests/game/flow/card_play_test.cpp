/*
 * Plays single cards in prepared positions and checks what becomes of the game, the table and the
 * events: marriages declared by a lead, illegal cards refused, computer replies, and the record of
 * seats void in a suit. A test lays out hands and desk, passes a decision to Step and compares the
 * result. One step can run on through the computer players' cards, so tests that need the moment a
 * card lands set up SeenAt before the step and read its saved game and table.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "game/text/talk_text.h"
#include "tests/case_name.h"
#include "tests/game/moments.h"

namespace drevik::test {
namespace {

// The rows sit on the bucket edges: draws 0 to 20 give the first wording, 21 to 40 the second, 41
// to 60 the third, 61 to 80 the fourth and 81 to 99 the fifth. Say::Nothing has no words even for
// a draw in the middle.
TEST(TalkText, TableTalkDrawsFallIntoFiveBuckets) {
  struct Case {
    Say id;
    int draw;
    std::string_view text;
  } cases[] = {
      {Say::YourMove, 0, "Твой ход счас"},
      {Say::YourMove, 20, "Твой ход счас"},
      {Say::YourMove, 21, "Щас ты ходишь"},
      {Say::YourMove, 40, "Щас ты ходишь"},
      {Say::YourMove, 41, "Ходи"},
      {Say::YourMove, 61, "С тебя карта"},
      {Say::YourMove, 81, "Тебя все ждем"},
      {Say::YourMove, 99, "Тебя все ждем"},
      {Say::FollowSuit, 0, "Оставь ее себе. Так не ходют."},
      {Say::FollowSuit, 30, "Ну тока не этой"},
      {Say::FollowSuit, 60, "Смотри с чего я зашел"},
      {Say::FollowSuit, 80, "У тебя есть нормальная масть"},
      {Say::FollowSuit, 81, "Неплохо для другого раза"},
      {Say::PlayTrump, 20, "Козырем пожалуйста"},
      {Say::PlayTrump, 21, "Козырьком брось"},
      {Say::PlayTrump, 55, "Нее козырь давай"},
      {Say::PlayTrump, 75, "Смотри свои карты"},
      {Say::PlayTrump, 99, "А козыря че зажимаешь"},
      {Say::Nothing, 50, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TalkText({.Id = c.id, .Value = c.draw}), c.text)
        << static_cast<int>(c.id) << " " << c.draw;
  }
}

TEST(HumanCard, LeadingTheKingOfAHeldMarriageLaterDeclaresIt) {
  TableFixture f;
  HumansTurn(f, "KH QH 9S", 2);
  // Has to exist before the step: computer players may answer within the same Step, and f.game is
  // then already past the lead when it returns.
  SeenAt played(f, EventKind<CardPlayed>);
  ASSERT_TRUE(f.Step(Decision::Card(Num("KH"))));
  ASSERT_TRUE(played.seen);
  // The marriage counts because the queen is still in the hand when her king is led. Hearts become
  // trump and the 100 points are credited at once, before the trick is taken.
  EXPECT_EQ(played.game.Trump, Hearts);
  EXPECT_EQ(played.game.MarriageSeat, Human);
  EXPECT_EQ(played.game.Points(Human), 100);
  EXPECT_EQ(played.table.trump.suit, Hearts);
  ASSERT_EQ(played.game.DeskCards.size(), 1u);
  EXPECT_EQ(played.game.DeskCards[0].Num, Num("KH"));
  EXPECT_EQ(played.game.DeskCards[0].Seat, Human);
  EXPECT_FALSE(Holds(played.game.Hand(Human), "KH"));
  const auto* lead = std::get_if<CardPlayed>(&f.events[1]);  // after the message line is cleared
  ASSERT_TRUE(lead);
  EXPECT_EQ(lead->MarriageSuit, Hearts);
  EXPECT_EQ(played.table.card(Num("KH")).left, 266);
  EXPECT_EQ(played.table.card(Num("KH")).top, 140);
  EXPECT_EQ(played.table.card(Num("KH")).state, CardFace);
  EXPECT_FALSE(played.table.IsClickable(Num("KH")));
  EXPECT_EQ(f.table.Count("move " + std::to_string(Num("KH")) + " 266,140 step 10"), 1);
}

TEST(HumanCard, FirstLeadAsksAboutTheMarriageAndYesKeepsTheCard) {
  TableFixture f;
  HumansTurn(f, "KS QS 9H", 1);
  ASSERT_TRUE(f.Step(Decision::Card(Num("QS"))));
  // The step succeeds but holds the queen back: no event is emitted until the question is settled
  // by a second decision, an Answer.
  EXPECT_EQ(f.game.Waiting, Wait::Marriage);
  EXPECT_TRUE(f.events.empty());
  f.table.onQuestion = [](const QuestionRequest&) { return QuestionAnswer{true, 0}; };
  ASSERT_TRUE(f.Step(f.Decide()));
  ASSERT_EQ(f.table.questions.size(), 1u);
  EXPECT_EQ(f.table.questions[0].Mode, Question::Marriage);
  // Yes: the marriage is kept for later and the human chooses another card.
  EXPECT_TRUE(Holds(f.game.Hand(Human), "QS"));
  EXPECT_TRUE(f.game.DeskCards.empty());
  EXPECT_EQ(f.game.Waiting, Wait::Card);
  EXPECT_EQ(f.game.Trump, 0);
  EXPECT_EQ(f.game.LedCard, 0);
  EXPECT_TRUE(f.events.empty());
}

// The answer No releases the held king as a plain card. No trump is set and no points are
// credited, although the queen is still in the hand.
TEST(HumanCard, FirstLeadAnsweredNoPlaysWithoutMarriage) {
  TableFixture f;
  HumansTurn(f, "KS QS 9H", 1);
  ASSERT_TRUE(f.Step(Decision::Card(Num("KS"))));
  SeenAt played(f, EventKind<CardPlayed>);
  ASSERT_TRUE(f.Step(Decision::Answer(false)));
  ASSERT_TRUE(played.seen);
  EXPECT_FALSE(Holds(played.game.Hand(Human), "KS"));
  ASSERT_EQ(played.game.DeskCards.size(), 1u);
  EXPECT_EQ(played.game.DeskCards[0].Num, Num("KS"));
  EXPECT_EQ(played.game.Trump, 0);
  EXPECT_EQ(played.game.Points(Human), 0);
}

// With the rule off, the same kind of lead needs one step and no question. The queen can declare
// as well as the king, and clubs are worth 60.
TEST(HumanCard, FirstLeadWithoutTheRuleDeclaresAtOnce) {
  TableFixture f;
  f.game.Rules.reset(RuleNoFirstMarriage);
  HumansTurn(f, "KC QC 9H", 1, "9D JD QD KD 10D AD 9C", "JC 10C AC JH AH 9S KS");
  SeenAt played(f, EventKind<CardPlayed>);
  ASSERT_TRUE(f.Step(Decision::Card(Num("QC"))));
  ASSERT_TRUE(played.seen);
  EXPECT_EQ(played.game.Trump, Clubs);
  EXPECT_EQ(played.game.Points(Human), 60);
}

TEST(HumanCard, AQueenWithoutItsKingDeclaresNothing) {
  TableFixture f;
  HumansTurn(f, "QH 9H 9S", 3);
  SeenAt played(f, EventKind<CardPlayed>);
  ASSERT_TRUE(f.Step(Decision::Card(Num("QH"))));
  ASSERT_TRUE(played.seen);
  EXPECT_EQ(played.game.Trump, 0);
  EXPECT_EQ(played.game.Points(Human), 0);
}

struct FollowCase {
  const char* what;
  const char* hand;
  int trump;
  const char* lead;
  const char* click;
  Say refusedWith;  // Nothing: accepted
};

// googletest finds this function by argument-dependent lookup, so it must stay in the namespace of
// FollowCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const FollowCase& c, std::ostream* os) {
  *os << c.what;
}

class HumanFollows : public ::testing::TestWithParam<FollowCase> {};

TEST_P(HumanFollows, IllegalCardsAreRefusedWithTalk) {
  const FollowCase& c = GetParam();
  TableFixture f;
  HumansTurn(f, c.hand, 3, "KS QS KH 10H JD KD 10D", "JC QC KC AC 9D AD JH");
  f.game.Trump = static_cast<std::uint8_t>(c.trump);
  f.game.DeskCards = {CardNamed(c.lead, LeftSeat)};
  const CardList before = f.game.Hand(Human);
  // A copy taken before the step, so that the test can repeat the game's draw for the wording
  // without advancing the game's own source.
  Random chance = f.game.Chance;
  SeenAt played(f, EventKind<CardPlayed>);
  ASSERT_TRUE(f.Step(Decision::Card(Num(c.click))));
  if (c.refusedWith == Say::Nothing) {
    ASSERT_TRUE(played.seen);
    EXPECT_FALSE(Holds(played.game.Hand(Human), c.click));
    EXPECT_EQ(played.game.DeskCards.size(), 2u);
    EXPECT_EQ(played.table.text(TextId::Message), "");
    EXPECT_EQ(f.game.Waiting, Wait::NextTrick);  // the right player has followed
  } else {
    // The talk is drawn from the game's chance, the words by the draw.
    const Talk said{.Id = c.refusedWith, .Value = chance.Below(100)};
    EXPECT_EQ(f.game.Hand(Human), before);
    EXPECT_EQ(f.game.DeskCards.size(), 1u);
    EXPECT_EQ(f.game.Waiting, Wait::Card);
    ASSERT_EQ(f.events.size(), 1u);
    EXPECT_EQ(f.events[0], Event(TextShown{.Label = TextId::Message, .Words = said}));
    EXPECT_EQ(f.table.text(TextId::Message), TalkText(said));
    // The copy has given one number since the step began, so equality means that a refusal uses up
    // one draw and no more.
    EXPECT_EQ(f.game.Chance, chance);
  }
}

// The cases follow the rule in its order: the led suit if held, else a trump if held, else any
// card. With QH led, 9H in the hand makes AS illegal; with QD led and clubs as trump, 9C makes AH
// illegal; with trump 0 a void hand is free.
INSTANTIATE_TEST_SUITE_P(
    Cases, HumanFollows,
    ::testing::Values(
        FollowCase{"another suit while holding the lead", "9H AS 10S", 0, "QH", "AS",
                   Say::FollowSuit},
        FollowCase{"the lead suit", "9H AS 10S", 0, "QH", "9H", Say::Nothing},
        FollowCase{"a third suit while holding a trump", "9S AH 10C", Clubs, "QD", "AH",
                   Say::PlayTrump},
        FollowCase{"a low trump when void", "9S AH 9C", Clubs, "QD", "9C", Say::Nothing},
        FollowCase{"any card when void without trumps", "9S AH JS", Clubs, "QD", "AH",
                   Say::Nothing},
        FollowCase{"any card before a trump exists", "9S AH JS", 0, "QD", "JS", Say::Nothing}),
    CaseName());

TEST(HumanCard, ClicksOnCardsThatCannotBePlayedNowChangeNothing) {
  TableFixture f;
  HumansTurn(f, "9H AS 10S", 2);
  f.game.DeskCards = {CardNamed("9D", LeftSeat)};
  f.game.Hand(LeftSeat) = Cards("JD QD KD 10D AD 9C");
  // A card of another seat's hand, and the card on the desk.
  EXPECT_FALSE(f.Step(Decision::Card(Num("AD"))));
  EXPECT_FALSE(f.Step(Decision::Card(Num("9D"))));
  // While the trick is complete, or the marriage question is open, no card plays.
  f.game.DeskCards = {CardNamed("9D", LeftSeat), CardNamed("JC", RightSeat),
                      CardNamed("KH", Human)};
  f.game.PassCount = 2;
  f.game.Waiting = Wait::NextTrick;
  EXPECT_FALSE(f.Step(Decision::Card(Num("AS"))));
  f.game.DeskCards.clear();
  f.game.Waiting = Wait::Marriage;
  // The ace is in the hand and the desk is empty here, so it is the open question alone that turns
  // the click down.
  EXPECT_FALSE(f.Step(Decision::Card(Num("AS"))));
  EXPECT_TRUE(Holds(f.game.Hand(Human), "AS"));
  EXPECT_TRUE(f.events.empty());
}

TEST(ComputerCard, TurnsOverOnTheWayAndLiesFaceUp) {
  TableFixture f;
  f.SetHands("9H", "AD", "KH");
  // The left seat leads next, so one Next brings out the left card and then the right one, and
  // stops at the human, who is last in turn.
  TrickOnDesk(f, LeftSeat, 8);
  ASSERT_TRUE(f.Step(Decision::Next()));
  const int ad = Num("AD");
  EXPECT_EQ(f.table.Count("flipto " + std::to_string(ad) + " 241,80 step 10"), 1);
  EXPECT_EQ(f.table.card(ad).state, CardFace);
  EXPECT_FALSE(f.table.IsClickable(ad));
  EXPECT_TRUE(f.game.Hand(LeftSeat).empty());
  ASSERT_EQ(f.game.DeskCards.size(), 2u);
  EXPECT_EQ(f.game.DeskCards[0].Num, ad);
  EXPECT_EQ(f.game.DeskCards[0].Seat, LeftSeat);
  EXPECT_EQ(f.game.Waiting, Wait::Card);
}

TEST(ComputerCard, FailingToFollowMarksTheSeatVoidEvenWhenTrumping) {
  TableFixture f;
  f.SetHands("9H", "AD", "9C");
  f.game.Trump = Clubs;
  TrickOnDesk(f, LeftSeat, 8);
  ASSERT_TRUE(f.Step(Decision::Next()));
  ASSERT_EQ(f.game.DeskCards.size(), 2u);
  // Voids holds what play has revealed, not what the hands contain. The human has no diamond
  // either, but has not yet played to this trick and stays unmarked.
  EXPECT_TRUE(f.game.Voids[RightSeat][Diamonds]);
  EXPECT_FALSE(f.game.Voids[LeftSeat][Diamonds]);
  EXPECT_FALSE(f.game.Voids[Human][Diamonds]);
}

TEST(ComputerCard, TheSixthCardOfASuitMarksItVoidForEveryone) {
  TableFixture f;
  f.SetHands("9H", "10D", "AD");
  // Four diamonds are in the pile of played cards; the fifth and sixth follow.
  f.game.Played = Cards("9D JD QD KD");
  TrickOnDesk(f, LeftSeat, 8);
  SeenAt fifth(f, EventKind<CardPlayed>);
  ASSERT_TRUE(f.Step(Decision::Next()));
  // Four in the pile and 10D make five, so one diamond is still out. The right seat's AD is the
  // sixth and closes the suit for the seats that just played it too.
  EXPECT_FALSE(fifth.game.Voids[Human][Diamonds]);
  ASSERT_EQ(f.game.DeskCards.size(), 2u);
  for (int seat = 0; seat < SeatCount; ++seat)
    EXPECT_TRUE(f.game.Voids[seat][Diamonds]) << seat;
}

// Cards on the desk are not in Played yet, so both places must be counted. Three in the pile, KD,
// 10D and the human's AD make six; with 9C in place of 10D there are five, and the suit stays
// open.
TEST(HumanCard, BothEarlierDeskCardsCountTowardsTheSixthCard) {
  struct Case {
    const char *pile, *left, *right;
    bool allVoid;  // in diamonds once the human's ace of diamonds is down
  } cases[] = {
      {"9D JD QD", "KD", "10D", true},
      {"9D JD QD KD", "10D", "9C", true},
      {"9D JD QD", "KD", "9C", false},
      {"9D JD QD KD 10D", "9C", "JC", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.pile) + " " + c.left + " " + c.right);
    TableFixture f;
    HumansTurn(f, "AD 9H", 3, "", "");
    f.game.Played = Cards(c.pile);
    f.game.DeskCards = {CardNamed(c.left, LeftSeat), CardNamed(c.right, RightSeat)};
    ASSERT_TRUE(f.Step(Decision::Card(Num("AD"))));
    ASSERT_EQ(f.game.DeskCards.size(), 3u);
    EXPECT_EQ(f.game.Voids[Human][Diamonds], c.allVoid);
    EXPECT_EQ(f.game.Voids[LeftSeat][Diamonds], c.allVoid);
  }
}

}  // namespace
}  // namespace drevik::test
