#include "game/deal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <vector>

#include "tests/case_name.h"
#include "tests/game/driver_fixture.h"

namespace drevik::test {
namespace {

// Rules without any refusal, so that every deal is played out.
RuleSwitches NoRefusals(RuleSwitches rules = IntToRules(DefaultRules)) {
  for (RuleBit bit : {RuleFourNines, RuleUnder14, RuleTwoNinesPrikup, RulePrikupUnder5})
    rules.reset(bit);
  return rules;
}

TEST(Shuffle, MixesAPermutationWith251RandomSwaps) {
  Random a(7), b(7);
  std::array<std::uint8_t, CardCount> deck{}, again{};
  Shuffle(deck, a);
  Shuffle(again, b);
  EXPECT_EQ(deck, again);
  std::set<int> seen(deck.begin(), deck.end());
  EXPECT_EQ(seen.size(), 24u);
  EXPECT_EQ(*seen.begin(), 1);
  EXPECT_EQ(*seen.rbegin(), 24);
  // Two draws a swap: both sources are now at the same point of their sequence.
  Random c(7);
  for (int i = 0; i < 2 * ShuffleSwaps; ++i)
    c.Below(CardCount);
  EXPECT_EQ(a.Below(1000000), c.Below(1000000));
}

TEST(NewGame, StartsOverAndOpensTheSettingsUnlessTheRuleSaysNot) {
  DriverFixture f;
  f.SetHands("9S", "9C", "9D", "9H");
  f.game.Dealer = 2;
  f.game.Score(Human) = {300, 1, 0};
  f.game.Sheet.resize(3);
  f.game.Points(LeftSeat) = 40;
  f.game.Trump = Spades;
  NewGame(f.session);
  EXPECT_EQ(f.game.Dealer, 0);
  EXPECT_TRUE(f.table.button(ButtonId::Deal).visible);
  EXPECT_FALSE(f.table.button(ButtonId::TakeBack).visible);
  EXPECT_FALSE(f.table.button(ButtonId::Next).visible);
  EXPECT_EQ(f.game.Score(Human), Standing{});
  EXPECT_TRUE(f.game.Sheet.empty());
  EXPECT_EQ(f.game.Points(LeftSeat), 0);
  EXPECT_EQ(f.table.text(TextId::LeftPoints), "0");
  EXPECT_EQ(f.game.Trump, 0);
  EXPECT_EQ(f.table.trump.suit, 0);
  EXPECT_TRUE(f.game.GameOver);
  EXPECT_EQ(f.game.GoldenRound, 1);
  EXPECT_EQ(f.table.card(Num("9S")).left, -100);
  EXPECT_TRUE(f.game.Hand(Human).empty() && f.game.Prikup.empty());
  EXPECT_EQ(f.table.text(TextId::Status), "Начали с начала.");
  EXPECT_EQ(f.table.settingsShown, 1);

  f.game.Rules.set(RuleNoSettingsAtNew);
  NewGame(f.session);
  EXPECT_EQ(f.table.text(TextId::Status),
            "Начали с начала. В настройках можно поменять условия (F5)");
  EXPECT_EQ(f.table.settingsShown, 1);
}

class WholeDeal : public ::testing::Test {
 protected:
  explicit WholeDeal(std::uint32_t seed = 1) : f(seed) {}
  void StartGame(RuleSwitches rules) {
    f.game.Rules = rules;
    NewGame(f.session);
    f.PlainHuman();
  }
  DriverFixture f;
};

TEST_F(WholeDeal, DealsSevenCardsEachAndThreeToThePrikup) {
  StartGame(NoRefusals());
  f.table.onPending = [this] {
    EXPECT_EQ(f.game.Prikup.size(), 3u);
    for (const Card& k : f.game.Prikup)
      EXPECT_EQ(f.table.card(k.Num).state, CardFace);
  };
  DealCards(f.session);
  EXPECT_EQ(f.game.Hand(Human).size(), 7u);
  EXPECT_EQ(f.game.Hand(LeftSeat).size(), 7u);
  EXPECT_EQ(f.game.Hand(RightSeat).size(), 7u);
  EXPECT_EQ(f.game.Prikup.size(), 3u);
  for (int i = 0; i < 7; ++i) {
    const auto has = [&](const CardList& hand, int pos) {
      const int num = f.game.Deck[static_cast<std::size_t>(pos)];
      return std::any_of(hand.begin(), hand.end(), [&](const Card& k) { return k.Num == num; });
    };
    EXPECT_TRUE(has(f.game.Hand(Human), i));
    EXPECT_TRUE(has(f.game.Hand(LeftSeat), 7 + i));
    EXPECT_TRUE(has(f.game.Hand(RightSeat), 14 + i));
  }
  for (const Card& k : f.game.Hand(Human))
    EXPECT_TRUE(f.table.IsClickable(k.Num));
  for (const Card& k : f.game.Hand(LeftSeat))
    EXPECT_FALSE(f.table.IsClickable(k.Num));
  EXPECT_FALSE(f.game.GameOver);
  EXPECT_EQ(f.game.Dealer, 1);
}

TEST_F(WholeDeal, PlaysEightTricksScoresAndShowsTheSheetBeforeTheStatusLine) {
  StartGame(NoRefusals());
  PlayDeal(f.session);
  EXPECT_EQ(f.game.TrickNo, 8);
  EXPECT_TRUE(f.game.Hand(Human).empty() && f.game.Hand(LeftSeat).empty() &&
              f.game.Hand(RightSeat).empty());
  EXPECT_EQ(f.game.Played.size(), 24u);
  EXPECT_EQ(f.game.Sheet.size(), 1u);
  EXPECT_EQ(f.table.scoreSheets, 1);
  const auto sheet = std::find(f.table.log.begin(), f.table.log.end(), "sheet");
  const auto status =
      std::find(f.table.log.begin(), f.table.log.end(), "text Status Замесить - следующая сдача");
  EXPECT_LT(sheet, status);
  EXPECT_TRUE(f.table.button(ButtonId::Deal).visible);
  EXPECT_EQ(f.game.Trump, 0);
  EXPECT_EQ(f.table.trump.suit, 0);
  // One wait for the pass, one for each of the human's cards, one for each "Дальше".
  EXPECT_EQ(f.table.waits, 1 + 8 + 8);
}

TEST_F(WholeDeal, TheFirstThreeDealsAreOpenedByLeftRightHuman) {
  StartGame(NoRefusals());
  for (int expected : {1, 2, 0, 1}) {
    PlayDeal(f.session);
    EXPECT_EQ(f.game.Dealer, expected);
  }
}

TEST_F(WholeDeal, GoldenRoundDeclarersAreLeftRightHumanForOneTwenty) {
  RuleSwitches rules = NoRefusals();
  rules.set(RuleGoldenRound);
  StartGame(rules);
  const std::pair<int, TextId> golden[] = {
      {LeftSeat, TextId::LeftTalk}, {RightSeat, TextId::RightTalk}, {Human, TextId::HumanTalk}};
  for (const auto& [declarer, label] : golden) {
    const std::size_t logBefore = f.table.log.size();
    PlayDeal(f.session);
    EXPECT_EQ(f.game.Declarer, declarer);
    const std::vector<std::string> deal(f.table.log.begin() + static_cast<long>(logBefore),
                                        f.table.log.end());
    const auto said = [&](const std::string& line) {
      return std::find(deal.begin(), deal.end(), line) != deal.end();
    };
    EXPECT_TRUE(said("text " + FakeTable::Name(label) + " Мой золотой"));
    EXPECT_TRUE(said("text " + FakeTable::Name(label) + " Играю 120"));
    EXPECT_EQ(f.game.Bid, 120);
    // Golden deals score double.
    EXPECT_EQ(std::abs(f.game.Points(declarer)), 240);
  }
  for (const QuestionRequest& r : f.table.questions)
    EXPECT_NE(r.Mode, Question::Bid) << "no bidding in a golden round";
  for (const QuestionRequest& r : f.table.questions)
    EXPECT_NE(r.Mode, Question::Declare) << "no declaration in a golden round";
  EXPECT_EQ(f.game.GoldenRound, 0);
  // The fourth deal is bid for again; the human speaks in every auction.
  PlayDeal(f.session);
  EXPECT_TRUE(std::any_of(f.table.questions.begin(), f.table.questions.end(),
                          [](const QuestionRequest& r) { return r.Mode == Question::Bid; }));
}

TEST_F(WholeDeal, WithoutTheGoldenRuleTheCounterStillRunsOut) {
  StartGame(NoRefusals());
  for (int expected : {2, 3, 0, 0}) {
    PlayDeal(f.session);
    EXPECT_EQ(f.game.GoldenRound, expected);
  }
}

TEST_F(WholeDeal, ARefusedDealKeepsTheOpenerAndScoresNothing) {
  const std::uint32_t seed =
      DriverFixture::SeedWhere([](const GameState& g) { return SumPoints(g.Hand(Human), 0) < 14; });
  DriverFixture d(seed);
  d.game.Rules = IntToRules(DefaultRules);
  NewGame(d.session);
  d.table.onQuestion = [](const QuestionRequest& r) {
    EXPECT_EQ(r.Mode, Question::Under14);
    return QuestionAnswer{true, 0};
  };
  PlayDeal(d.session);
  EXPECT_EQ(d.game.Dealer, 0);
  EXPECT_TRUE(d.game.Hand(Human).empty() && d.game.Prikup.empty());
  EXPECT_TRUE(d.table.button(ButtonId::Deal).visible);
  EXPECT_TRUE(d.game.Sheet.empty());
  EXPECT_EQ(d.game.GoldenRound, 1);
  EXPECT_EQ(d.table.scoreSheets, 0);
  for (int num = 1; num <= 24; ++num)
    EXPECT_EQ(d.table.card(num).left, -100);
  // The redeal is opened by the same seat.
  d.PlainHuman();
  d.game.Rules = NoRefusals();
  PlayDeal(d.session);
  EXPECT_EQ(d.game.Dealer, 1);
}

int Nines(const CardList& hand) {
  return static_cast<int>(
      std::count_if(hand.begin(), hand.end(), [](const Card& k) { return k.Points == Nine; }));
}

TEST(DealtRefusals, RunInTheDriversOrderAndShowOnlyTheFirstRefusal) {
  // Only one seat can be dealt under 14 points or four nines; the human here has both.
  const std::uint32_t seed = DriverFixture::SeedWhere([](const GameState& g) {
    return Nines(g.Hand(Human)) == 4 && SumPoints(g.Hand(Human), 0) < 14;
  });
  for (const bool redeal : {true, false}) {
    DriverFixture f(seed);
    f.game.Rules = IntToRules(DefaultRules);
    NewGame(f.session);
    f.table.onQuestion = [&](const QuestionRequest& r) {
      return QuestionAnswer{redeal || r.Mode == Question::Under14, 0};
    };
    PlayDeal(f.session);
    std::vector<Question> modes;
    for (const QuestionRequest& r : f.table.questions)
      modes.push_back(r.Mode);
    // Four nines are asked about first; only when the human plays on do the points count.
    const std::vector<Question> expected =
        redeal ? std::vector<Question>{Question::FourNines}
               : std::vector<Question>{Question::FourNines, Question::Under14};
    EXPECT_EQ(modes, expected);
    EXPECT_TRUE(f.game.Hand(Human).empty());
    EXPECT_EQ(f.game.Dealer, 0);
  }
}

TEST(GoldenRefusal, AThrownInGoldenDealIsDealtAgainAsGolden) {
  // The prikup of the human's golden deal holds two nines.
  const std::uint32_t seed =
      DriverFixture::SeedWhere([](const GameState& g) { return Nines(g.Prikup) >= 2; });
  DriverFixture f(seed);
  RuleSwitches rules = NoRefusals();
  rules.set(RuleGoldenRound);
  rules.set(RuleTwoNinesPrikup);
  f.game.Rules = rules;
  NewGame(f.session);
  f.game.GoldenRound = 3;
  f.game.Dealer = 1;
  f.table.onQuestion = [](const QuestionRequest& r) {
    EXPECT_EQ(r.Mode, Question::TwoNines);
    return QuestionAnswer{true, 0};
  };
  PlayDeal(f.session);
  // The prikup lay face up for a second before the question.
  const auto at = [&](const std::string& line) {
    return std::find(f.table.log.begin(), f.table.log.end(), line) - f.table.log.begin();
  };
  EXPECT_LT(at("pending"), at("sleep 1000"));
  EXPECT_LT(at("sleep 1000"), at("question 5"));
  EXPECT_EQ(f.game.GoldenRound, 3);
  EXPECT_EQ(f.game.Dealer, 1);
  EXPECT_TRUE(f.game.Sheet.empty());
  EXPECT_TRUE(f.table.button(ButtonId::Deal).visible);

  f.game.Rules.reset(RuleTwoNinesPrikup);
  f.PlainHuman();
  PlayDeal(f.session);
  EXPECT_EQ(f.game.Declarer, Human);
  EXPECT_EQ(f.game.Bid, 120);
  EXPECT_EQ(f.game.GoldenRound, 0);
}

TEST_F(WholeDeal, NewGameWhileTheHumanIsToPlayEndsTheDealAtOnce) {
  StartGame(NoRefusals());
  std::size_t logAtNewGame = 0;
  f.table.onWait = [&] {
    if (f.game.TrickNo >= 1 && f.game.PassCount == 0) {
      NewGame(f.session);
      logAtNewGame = f.table.log.size();
      return;
    }
    f.PlainHumanAct();
  };
  PlayDeal(f.session);
  ASSERT_NE(logAtNewGame, 0u);
  EXPECT_EQ(f.table.log.size(), logAtNewGame) << f.table.log.back();
  EXPECT_TRUE(f.game.Hand(Human).empty() && f.game.Hand(LeftSeat).empty() &&
              f.game.Hand(RightSeat).empty());
  EXPECT_TRUE(f.game.DeskCards.empty());
  EXPECT_TRUE(f.table.button(ButtonId::Deal).visible);
  EXPECT_TRUE(f.game.GameOver);
  f.PlainHuman();
  PlayDeal(f.session);
  EXPECT_EQ(f.game.Dealer, 1);
}

// A new game started while the pass awaits its button: the button under the table
// is "Дальше" again and can be pressed, whoever was passing.
class NewGameDuringThePass : public WholeDeal, public ::testing::WithParamInterface<int> {};

TEST_P(NewGameDuringThePass, LeavesTheButtonReadyForTheNextDeal) {
  RuleSwitches rules = NoRefusals();
  rules.set(RuleGoldenRound);
  StartGame(rules);
  f.game.GoldenRound = static_cast<std::uint8_t>(GetParam());
  bool started = false;
  f.table.onWait = [&] {
    // The human has passed one card, or a computer player has laid out both.
    if (!started && f.game.TrickNo == 0 && !f.game.DeskCards.empty()) {
      NewGame(f.session);
      started = true;
      return;
    }
    f.PlainHumanAct();
  };
  PlayDeal(f.session);
  ASSERT_TRUE(started);
  const FakeTable::ButtonView& next = f.table.button(ButtonId::Next);
  EXPECT_FALSE(next.visible);
  EXPECT_TRUE(next.enabled);
  EXPECT_EQ(next.caption, "Дальше");

  // The first golden deal of the new game: the left player passes to the human.
  int takeOffers = 0;
  f.table.onWait = [&] {
    if (f.game.TrickNo == 0) {
      EXPECT_EQ(next.caption, "Берем");
      EXPECT_TRUE(next.enabled);
      ++takeOffers;
    }
    f.PlainHumanAct();
  };
  PlayDeal(f.session);
  EXPECT_EQ(takeOffers, 1);
  EXPECT_EQ(f.game.Sheet.size(), 1u);
}

// Golden round 3 has the human pass; round 1 the left player.
INSTANTIATE_TEST_SUITE_P(Passers, NewGameDuringThePass, ::testing::Values(3, 1),
                         ::testing::PrintToStringParamName());

// Closing the window: the flags are set and the card controls are gone.
void CloseWindow(DriverFixture& f) {
  f.driver.UserDone = f.driver.Quitting = f.game.GameOver = true;
  for (auto& c : f.table.cards)
    c.exists = false;
}

struct ClosePoint {
  const char* what;
  std::function<bool(const GameState&)> when;  // close at the first wait where this holds
};

void PrintTo(const ClosePoint& c, std::ostream* os) {
  *os << c.what;
}

class CloseDuringDeal : public WholeDeal, public ::testing::WithParamInterface<ClosePoint> {};

TEST_P(CloseDuringDeal, TheDriverReturnsTouchingNothing) {
  RuleSwitches rules = NoRefusals();
  rules.set(RuleGoldenRound);
  StartGame(rules);
  f.game.GoldenRound = 3;  // the human declares and passes
  std::size_t logAtClose = 0;
  f.table.onWait = [&] {
    if (logAtClose == 0 && GetParam().when(f.game)) {
      CloseWindow(f);
      logAtClose = f.table.log.size();
      return;
    }
    f.PlainHumanAct();
  };
  PlayDeal(f.session);
  ASSERT_NE(logAtClose, 0u);
  EXPECT_EQ(f.table.log.size(), logAtClose) << f.table.log.back();
  EXPECT_EQ(f.game.GoldenRound, 3);
}

INSTANTIATE_TEST_SUITE_P(
    Waits, CloseDuringDeal,
    ::testing::Values(
        ClosePoint{"during the pass",
                   [](const GameState& g) { return g.TrickNo == 0 && g.PassCount == 1; }},
        ClosePoint{"while the human is to play",
                   [](const GameState& g) { return g.TrickNo == 3 && g.PassCount == 0; }},
        ClosePoint{"while the trick awaits Дальше",
                   [](const GameState& g) { return g.TrickNo == 8 && g.PassCount == 2; }}),
    CaseName());

TEST_F(WholeDeal, TheTablePictureActsAsNextOnlyOnceTheTrickIsComplete) {
  StartGame(NoRefusals());
  int ignored = 0;
  f.table.onWait = [&] {
    if (f.game.TrickNo >= 1 && f.game.PassCount == 0) {
      Next(f.session);  // a click on the table while a card is awaited
      if (!f.driver.UserDone)
        ++ignored;
    }
    f.PlainHumanAct();
  };
  PlayDeal(f.session);
  EXPECT_EQ(ignored, 8);
  EXPECT_EQ(f.game.Sheet.size(), 1u);
}

TEST_F(WholeDeal, TheEndOfAGameOpensTheClubAndOkStartsANewGame) {
  StartGame(NoRefusals());
  f.table.onClub = [this] {
    EXPECT_EQ(f.table.clubModes.back(), ClubMode::GameEnd);
    EXPECT_EQ(f.game.Player.Games, 1);
    return true;
  };
  int deals = 0;
  while (f.table.clubShown == 0 && deals < 500) {
    PlayDeal(f.session);
    ++deals;
  }
  ASSERT_EQ(f.table.clubShown, 1);
  // NewGame ran: a fresh score sheet, the deal button, the settings dialog.
  EXPECT_TRUE(f.game.Sheet.empty());
  EXPECT_EQ(f.game.GoldenRound, 1);
  EXPECT_TRUE(f.game.GameOver);
  EXPECT_EQ(f.table.settingsShown, 2);
  EXPECT_EQ(f.table.quits, 0);
  EXPECT_EQ(f.table.scoreSheets, deals);
}

TEST_F(WholeDeal, TheEndOfAGameClosedOtherwiseEndsTheProgram) {
  StartGame(NoRefusals());
  f.game.Score(LeftSeat) = {880, 0, 1};
  f.table.onClub = [] { return false; };
  int deals = 0;
  while (f.table.clubShown == 0 && deals < 500) {
    PlayDeal(f.session);
    ++deals;
  }
  ASSERT_EQ(f.table.clubShown, 1);
  EXPECT_EQ(f.table.quits, 1);
  EXPECT_TRUE(f.game.GameOver);
  EXPECT_FALSE(f.game.Sheet.empty());
}

// Keeps the cards as they reach the desk.
struct Plays : DealObserver {
  void CardPlayed(int seat, int num, int marriageSuit) override {
    cards.push_back({seat, num, marriageSuit});
  }
  struct Play {
    int seat, num, marriageSuit;
  };
  std::vector<Play> cards;
};

// The human declares a golden deal holding a marriage and leads its king first.
class MarriageOnTheFirstLead : public ::testing::TestWithParam<bool> {
 protected:
  static int MarriageSuit(const GameState& g) {
    CardList all = g.Hand(Human);
    for (const Card& k : g.Prikup)
      all.push_back(k);
    for (int suit = Spades; suit <= Hearts; ++suit) {
      if (HasMarriage(all, suit))
        return suit;
    }
    return 0;
  }
};

TEST_P(MarriageOnTheFirstLead, TheQuestionDecidesWhetherTheKingIsPlayed) {
  const bool needed = GetParam();
  const std::uint32_t seed =
      DriverFixture::SeedWhere([](const GameState& g) { return MarriageSuit(g) != 0; });
  DriverFixture f(seed);
  RuleSwitches rules = NoRefusals();
  rules.set(RuleGoldenRound);
  rules.set(RuleNoFirstMarriage);
  f.game.Rules = rules;
  NewGame(f.session);
  f.game.GoldenRound = 3;
  Plays plays;
  f.session.observer = &plays;
  f.PlainHuman();
  int suit = 0;
  int questions = 0;
  const auto isMarriage = [&](int num) {
    return SuitOfNum(num) == suit && (RankOfNum(num) == 12 || RankOfNum(num) == 13);
  };
  f.table.onQuestion = [&](const QuestionRequest& r) {
    EXPECT_EQ(r.Mode, Question::Marriage);
    ++questions;
    return QuestionAnswer{needed, 0};
  };
  f.table.onWait = [&] {
    if (suit == 0)
      suit = MarriageSuit(f.game);
    const bool leadsFirst = f.game.TrickNo == 1 && f.game.DeskCards.empty() && questions == 0;
    if (f.game.TrickNo == 0 && f.game.PassCount < 2) {
      for (const Card& k : f.game.Hand(Human)) {
        if (!isMarriage(k.Num)) {
          CardClicked(f.session, k.Num);
          return;
        }
      }
    }
    if (leadsFirst) {
      const int king = (13 - 9) * 4 + suit;
      CardClicked(f.session, king);
      return;
    }
    f.PlainHumanAct();
  };
  PlayDeal(f.session);
  ASSERT_NE(suit, 0);
  EXPECT_EQ(questions, 1);
  ASSERT_FALSE(plays.cards.empty());
  const Plays::Play lead = plays.cards.front();
  EXPECT_EQ(lead.seat, Human);
  EXPECT_EQ(lead.marriageSuit, 0);
  EXPECT_EQ(isMarriage(lead.num) && RankOfNum(lead.num) == 13, !needed);
  EXPECT_EQ(f.game.Sheet.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(NeededOrNot, MarriageOnTheFirstLead, ::testing::Bool(),
                         ::testing::PrintToStringParamName());

TEST(CardClicked, EachCardRunsTheHandlerTheGameGaveIt) {
  DriverFixture f;
  f.game.PassCount = 2;
  f.driver.CardClick[5] = CardHandler::Next;
  CardClicked(f.session, 6);
  EXPECT_FALSE(f.driver.UserDone);
  CardClicked(f.session, 0);
  CardClicked(f.session, 25);
  CardClicked(f.session, 5);
  EXPECT_TRUE(f.driver.UserDone);
}

}  // namespace
}  // namespace drevik::test
