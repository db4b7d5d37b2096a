#include "game/human_play.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "game/layout.h"
#include "tests/case_name.h"
#include "tests/game/driver_fixture.h"

namespace drevik::test {
namespace {

TEST(SpeechText, DrawsFallIntoFiveBuckets) {
  struct Case {
    int mode, r;
    std::string_view text;
  } cases[] = {
      {2, 0, "Твой ход счас"},
      {2, 20, "Твой ход счас"},
      {2, 21, "Щас ты ходишь"},
      {2, 40, "Щас ты ходишь"},
      {2, 41, "Ходи"},
      {2, 61, "С тебя карта"},
      {2, 81, "Тебя все ждем"},
      {2, 99, "Тебя все ждем"},
      {10, 0, "Оставь ее себе. Так не ходют."},
      {10, 30, "Ну тока не этой"},
      {10, 60, "Смотри с чего я зашел"},
      {10, 80, "У тебя есть нормальная масть"},
      {10, 81, "Неплохо для другого раза"},
      {11, 20, "Козырем пожалуйста"},
      {11, 21, "Козырьком брось"},
      {11, 55, "Нее козырь давай"},
      {11, 75, "Смотри свои карты"},
      {11, 99, "А козыря че зажимаешь"},
      {3, 50, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SpeechText(c.mode, c.r), c.text) << c.mode << " " << c.r;
}

TEST(ShowSpeech, OtherModesLeaveTheMessageLineAlone) {
  DriverFixture f;
  ShowSpeech(f.session, 5);
  EXPECT_EQ(f.table.Count("text"), 0);
  ShowSpeech(f.session, SpeechYourMove);
  const std::string said = f.table.text(TextId::Message);
  bool known = false;
  for (int r = 0; r < 100; ++r)
    known = known || SpeechText(SpeechYourMove, r) == said;
  EXPECT_TRUE(known) << said;
}

bool IsTalkOf(int mode, const std::string& text) {
  for (int r = 0; r < 100; ++r) {
    if (SpeechText(mode, r) == text)
      return true;
  }
  return false;
}

// The human's hand during the trick play, with the table laid out.
class HumanCard : public ::testing::Test {
 protected:
  void Start(const std::string& my, int trickNo, RuleSwitches rules = IntToRules(DefaultRules),
             const std::string& left = "9D JD QD KD 10D AD 9C",
             const std::string& right = "JC QC KC 10C AC 9H JH") {
    f.game.Rules = rules;
    f.SetHands(my, left, right);
    LayOutTable(f.session);
    for (const Card& k : f.game.Hand(Human))
      f.driver.CardClick[k.Num] = CardHandler::Play;
    f.game.TrickNo = static_cast<std::uint8_t>(trickNo);
  }
  // Seat `seat` has put card `name` on the desk.
  void OnDesk(const std::string& name, int seat) { PlayCardToDesk(f.session, Num(name), seat); }
  void Click(const std::string& name) { CardClicked(f.session, Num(name)); }
  bool InHand(const std::string& name) {
    return std::any_of(f.game.Hand(Human).begin(), f.game.Hand(Human).end(),
                       [&](const Card& k) { return k.Num == Num(name); });
  }
  DriverFixture f;
};

TEST_F(HumanCard, LeadingTheKingOfAHeldMarriageLaterDeclaresIt) {
  Start("KH QH 9S", 2);
  Click("KH");
  EXPECT_EQ(f.game.Trump, Hearts);
  EXPECT_EQ(f.game.Points(Human), 100);
  EXPECT_TRUE(f.driver.UserDone);
  ASSERT_EQ(f.game.DeskCards.size(), 1u);
  EXPECT_EQ(f.game.DeskCards[0].Num, Num("KH"));
  EXPECT_EQ(f.game.DeskCards[0].Seat, Human);
  EXPECT_EQ(f.table.card(Num("KH")).left, 266);
  EXPECT_EQ(f.table.card(Num("KH")).top, 140);
  EXPECT_EQ(f.table.Count("move " + std::to_string(Num("KH")) + " 266,140 step 10"), 1);
  EXPECT_EQ(f.driver.CardClick[Num("KH")], CardHandler::None);
}

TEST_F(HumanCard, FirstLeadAsksAboutTheMarriageAndNeededUndoesTheClick) {
  Start("KS QS 9H", 1);
  f.table.onQuestion = [](const QuestionRequest&) { return QuestionAnswer{true, 0}; };
  Click("QS");
  ASSERT_EQ(f.table.questions.size(), 1u);
  EXPECT_EQ(f.table.questions[0].Mode, Question::Marriage);
  EXPECT_TRUE(InHand("QS"));
  EXPECT_TRUE(f.game.DeskCards.empty());
  EXPECT_FALSE(f.driver.UserDone);
  EXPECT_EQ(f.game.Trump, 0);
}

TEST_F(HumanCard, FirstLeadAnsweredNeverMindPlaysWithoutMarriage) {
  Start("KS QS 9H", 1);
  f.table.onQuestion = [](const QuestionRequest&) { return QuestionAnswer{false, 0}; };
  Click("KS");
  EXPECT_FALSE(InHand("KS"));
  EXPECT_TRUE(f.driver.UserDone);
  EXPECT_EQ(f.game.Trump, 0);
  EXPECT_EQ(f.game.Points(Human), 0);
}

TEST_F(HumanCard, FirstLeadWithoutTheRuleDeclaresAtOnce) {
  RuleSwitches rules = IntToRules(DefaultRules);
  rules.reset(RuleNoFirstMarriage);
  Start("KC QC 9H", 1, rules);
  Click("QC");
  EXPECT_TRUE(f.table.questions.empty());
  EXPECT_EQ(f.game.Trump, Clubs);
  EXPECT_EQ(f.game.Points(Human), 60);
}

TEST_F(HumanCard, AQueenWithoutItsKingDeclaresNothing) {
  Start("QH 9H 9S", 3);
  Click("QH");
  EXPECT_EQ(f.game.Trump, 0);
  EXPECT_EQ(f.game.Points(Human), 0);
}

struct FollowCase {
  const char* what;
  const char* hand;
  int trump;
  const char* lead;
  const char* click;
  int refusedWith;  // 0 accepted
};

void PrintTo(const FollowCase& c, std::ostream* os) {
  *os << c.what;
}

class HumanFollows : public HumanCard, public ::testing::WithParamInterface<FollowCase> {};

TEST_P(HumanFollows, IllegalCardsAreRefusedWithTalk) {
  const FollowCase& c = GetParam();
  Start(c.hand, 3);
  f.game.Trump = static_cast<std::uint8_t>(c.trump);
  // The lead comes from the left player's hand.
  f.AddAll(c.lead, f.game.Hand(LeftSeat), false);
  OnDesk(c.lead, LeftSeat);
  const CardList before = f.game.Hand(Human);
  Click(c.click);
  if (c.refusedWith == 0) {
    EXPECT_FALSE(InHand(c.click));
    EXPECT_TRUE(f.driver.UserDone);
    EXPECT_EQ(f.game.DeskCards.size(), 2u);
    EXPECT_EQ(f.table.text(TextId::Message), "");
  } else {
    EXPECT_EQ(f.game.Hand(Human), before);
    EXPECT_FALSE(f.driver.UserDone);
    EXPECT_EQ(f.game.DeskCards.size(), 1u);
    EXPECT_TRUE(IsTalkOf(c.refusedWith, f.table.text(TextId::Message)))
        << f.table.text(TextId::Message);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HumanFollows,
    ::testing::Values(
        FollowCase{"another suit while holding the lead", "9H AS 10S", 0, "QH", "AS", 10},
        FollowCase{"the lead suit", "9H AS 10S", 0, "QH", "9H", 0},
        FollowCase{"a third suit while holding a trump", "9S AH 10C", Clubs, "QD", "AH", 11},
        FollowCase{"a low trump when void", "9S AH 9C", Clubs, "QD", "9C", 0},
        FollowCase{"any card when void without trumps", "9S AH JS", Clubs, "QD", "AH", 0},
        FollowCase{"any card before a trump exists", "9S AH JS", 0, "QD", "JS", 0}),
    CaseName());

TEST_F(HumanCard, ClicksAreIgnoredWhilePlayedOrWhileTheTrickIsComplete) {
  Start("9H AS 10S", 2);
  f.driver.UserDone = true;
  Click("AS");
  EXPECT_TRUE(InHand("AS"));
  f.driver.UserDone = false;
  f.game.PassCount = 2;
  Click("AS");
  EXPECT_TRUE(InHand("AS"));
}

TEST_F(HumanCard, ComputerCardsTurnOverOnTheWayAndLieFaceUp) {
  Start("9H AS 10S", 2);
  OnDesk("AD", LeftSeat);
  const int ad = Num("AD");
  EXPECT_EQ(f.table.Count("flipto " + std::to_string(ad) + " 241,80 step 10"), 1);
  EXPECT_EQ(f.table.card(ad).state, CardFace);
  EXPECT_EQ(f.game.Hand(LeftSeat).size(), 6u);
  EXPECT_EQ(f.game.DeskCards.back().Seat, LeftSeat);
}

TEST_F(HumanCard, FailingToFollowMarksTheSeatVoidEvenWhenTrumping) {
  Start("9H AS 10S", 2);
  f.game.Trump = Clubs;
  OnDesk("AD", LeftSeat);
  OnDesk("9C", RightSeat);
  EXPECT_TRUE(f.game.Voids[RightSeat][Diamonds]);
  EXPECT_FALSE(f.game.Voids[LeftSeat][Diamonds]);
  EXPECT_FALSE(f.game.Voids[Human][Diamonds]);
}

TEST_F(HumanCard, TheSixthCardOfASuitMarksItVoidForEveryone) {
  Start("9H AS 10S", 2, IntToRules(DefaultRules), "10D 9C", "AD JC");
  // Four diamonds are in the pile of played cards; the fifth and sixth follow.
  f.game.Played = Cards("9D JD QD KD");
  OnDesk("10D", LeftSeat);
  EXPECT_FALSE(f.game.Voids[Human][Diamonds]);
  OnDesk("AD", RightSeat);
  for (int seat = 0; seat < 3; ++seat)
    EXPECT_TRUE(f.game.Voids[seat][Diamonds]) << seat;
}

TEST(PlayCardToDesk, BothEarlierDeskCardsCountTowardsTheSixthCard) {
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
    DriverFixture f;
    f.SetHands("AD 9H", c.left, c.right);
    f.AddAll(c.pile, f.game.Played, false);
    LayOutTable(f.session);
    PlayCardToDesk(f.session, Num(c.left), LeftSeat);
    PlayCardToDesk(f.session, Num(c.right), RightSeat);
    PlayCardToDesk(f.session, Num("AD"), Human);
    EXPECT_EQ(f.game.Voids[Human][Diamonds], c.allVoid) << c.pile << " " << c.left;
    EXPECT_EQ(f.game.Voids[LeftSeat][Diamonds], c.allVoid) << c.pile << " " << c.left;
  }
}

TEST(PlayCardToDesk, NoCardDoesNothing) {
  DriverFixture f;
  f.table.card(5).exists = false;
  PlayCardToDesk(f.session, 5, LeftSeat);
  EXPECT_TRUE(f.game.DeskCards.empty());
  EXPECT_TRUE(f.table.log.empty());
}

}  // namespace
}  // namespace drevik::test
