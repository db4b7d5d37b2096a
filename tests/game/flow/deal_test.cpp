/*
 * Runs deals from the shuffle to the score sheet and checks who opens, what is dealt, which
 * questions are asked and what a new game resets. Tests pick a seed or rule switches to force the
 * situation they need, start with the NewGame decision and then let PlayDeal answer for the human
 * through the hooks onQuestion and act. NewGame resets the golden round and the opener, so tests
 * that want other values set them after it. Thrown-in deals, golden rounds, the end of a game and
 * a restart in the middle of a deal are covered as well.
 */
#include "game/flow/flow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <vector>

#include "game/text/state_text.h"
#include "tests/game/table_fixture.h"

namespace drevik::test {
namespace {

// Rules without any refusal, so that every deal is played out.
RuleSwitches NoRefusals(RuleSwitches rules = IntToRules(DefaultRules)) {
  // These are the four switches that can offer a throw-in. The set is passed by value, so the
  // caller's rules stay as they were.
  for (RuleBit bit : {RuleFourNines, RuleUnder14, RuleTwoNinesPrikup, RulePrikupUnder5})
    rules.reset(bit);
  return rules;
}

TEST(Shuffle, MixesAPermutationWith251RandomSwaps) {
  Random a(7), b(7);
  // Both arrays start as zeros, so the numbers come from Shuffle itself. 24 different values with
  // 1 as the lowest and 24 as the highest can only be a permutation of the card numbers.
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
  // The range is this wide so that two sources at different points would hardly ever agree by
  // chance.
  EXPECT_EQ(a.Below(1000000), c.Below(1000000));
}

TEST(NewGame, StartsOverAndOpensTheSettingsUnlessTheRuleSaysNot) {
  TableFixture f;
  // The lines up to the step put leftovers of a game in progress into each place that NewGame is
  // expected to clear.
  f.SetHands("9S", "9C", "9D", "9H");
  f.game.Dealer = 2;
  f.game.Score(Human) = {300, 1, 0};
  f.game.Sheet.resize(3);
  f.game.Points(LeftSeat) = 40;
  f.game.Trump = Spades;
  f.Step(Decision::NewGame());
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
  // GameOver stays set until the first deal of the new game, which clears it.
  EXPECT_TRUE(f.game.GameOver);
  EXPECT_EQ(f.game.GoldenRound, 1);
  EXPECT_EQ(f.table.card(Num("9S")).left, -100);
  EXPECT_TRUE(f.game.Hand(Human).empty() && f.game.Prikup.empty());
  EXPECT_EQ(f.table.text(TextId::Status), "Начали с начала.");
  EXPECT_EQ(f.table.settingsShown, 1);

  f.game.Rules.set(RuleNoSettingsAtNew);
  f.Step(Decision::NewGame());
  EXPECT_EQ(f.table.text(TextId::Status),
            "Начали с начала. В настройках можно поменять условия (F5)");
  // The count is still the one from the first new game. With the rule set, the status line points
  // to the settings instead of opening them.
  EXPECT_EQ(f.table.settingsShown, 1);
}

class WholeDeal : public ::testing::Test {
 protected:
  explicit WholeDeal(std::uint32_t seed = 1) : f(seed) {}
  void StartGame(RuleSwitches rules) {
    f.game.Rules = rules;
    f.Step(Decision::NewGame());
    f.PlainHuman();
  }
  TableFixture f;
};

TEST_F(WholeDeal, DealsSevenCardsEachAndThreeToThePrikup) {
  StartGame(NoRefusals());
  // The prikup is looked at from inside the event, since by the time Step returns the table may
  // have moved on.
  f.onEvent = [this](const Event& e) {
    if (!std::holds_alternative<PrikupShown>(e))
      return;
    EXPECT_EQ(f.shown.Prikup.size(), 3u);
    for (const Card& k : f.shown.Prikup)
      EXPECT_EQ(f.table.card(k.Num).state, CardFace);
  };
  f.Step(Decision::Deal());
  EXPECT_EQ(f.game.Hand(Human).size(), 7u);
  EXPECT_EQ(f.game.Hand(LeftSeat).size(), 7u);
  EXPECT_EQ(f.game.Hand(RightSeat).size(), 7u);
  EXPECT_EQ(f.game.Prikup.size(), 3u);
  // The deck is dealt in blocks: positions 0 to 6 to the human, 7 to 13 to the left seat and 14 to
  // 20 to the right. Of 24 cards that leaves three for the prikup.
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
  EXPECT_EQ(f.game.Waiting, Wait::Bid);
  EXPECT_FALSE(f.game.GameOver);
  // The opener has moved on from 0 because this deal stands. A refused deal leaves it where it
  // was, as the refusal tests below check.
  EXPECT_EQ(f.game.Dealer, 1);
}

TEST_F(WholeDeal, PlaysEightTricksScoresAndShowsTheSheetBeforeTheStatusLine) {
  StartGame(NoRefusals());
  f.PlayDeal();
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
  // Each trick gives one TrickTaken and three CardSwept, so 8 tricks make 24 swept cards.
  EXPECT_EQ(f.Count(EventKind<TrickTaken>), 8);
  EXPECT_EQ(f.Count(EventKind<CardSwept>), 24);
}

TEST_F(WholeDeal, TheFirstThreeDealsAreOpenedByLeftRightHuman) {
  StartGame(NoRefusals());
  // The opener goes round the seats: from 0 after a new game to 1, 2, back to 0 and on to 1.
  for (int expected : {1, 2, 0, 1}) {
    f.PlayDeal();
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
    // The table's log grows over the whole game. Searching from this point on keeps a line of an
    // earlier golden deal from passing for one of this deal.
    const std::size_t logBefore = f.table.log.size();
    f.PlayDeal();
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
  f.PlayDeal();
  // The questions are collected since the start of the game, and the loops above found no bid
  // among those of the three golden deals, so a bid here comes from the fourth.
  EXPECT_TRUE(std::any_of(f.table.questions.begin(), f.table.questions.end(),
                          [](const QuestionRequest& r) { return r.Mode == Question::Bid; }));
}

TEST_F(WholeDeal, WithoutTheGoldenRuleTheCounterStillRunsOut) {
  StartGame(NoRefusals());
  // The counter starts at 1 and goes to 2, 3 and then 0, where it stays. It counts deals played,
  // whether or not the golden rule is on.
  for (int expected : {2, 3, 0, 0}) {
    f.PlayDeal();
    EXPECT_EQ(f.game.GoldenRound, expected);
  }
}

TEST_F(WholeDeal, ARefusedDealKeepsTheOpenerAndScoresNothing) {
  // This test needs its own fixture, because the seed decides the cards and the one in WholeDeal
  // is already built with another seed.
  const std::uint32_t seed =
      TableFixture::SeedWhere([](const GameState& g) { return SumPoints(g.Hand(Human), 0) < 14; });
  TableFixture d(seed);
  d.game.Rules = IntToRules(DefaultRules);
  d.Step(Decision::NewGame());
  d.table.onQuestion = [](const QuestionRequest& r) {
    EXPECT_EQ(r.Mode, Question::Under14);
    return QuestionAnswer{true, 0};
  };
  d.PlayDeal();
  // A throw-in leaves opener, golden counter and score sheet as they were before the deal, so the
  // redeal takes its place rather than following it.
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
  // The refusal rules go off so that the redeal is certain to be played out. Only then does the
  // opener become 1.
  d.game.Rules = NoRefusals();
  d.PlayDeal();
  EXPECT_EQ(d.game.Dealer, 1);
}

int Nines(const CardList& hand) {
  return static_cast<int>(
      std::count_if(hand.begin(), hand.end(), [](const Card& k) { return k.Points == Nine; }));
}

TEST(DealtRefusals, RunInTheDriversOrderAndShowOnlyTheFirstRefusal) {
  // Only one seat can be dealt under 14 points or four nines; the human here has both.
  const std::uint32_t seed = TableFixture::SeedWhere([](const GameState& g) {
    return Nines(g.Hand(Human)) == 4 && SumPoints(g.Hand(Human), 0) < 14;
  });
  for (const bool redeal : {true, false}) {
    TableFixture f(seed);
    f.game.Rules = IntToRules(DefaultRules);
    f.Step(Decision::NewGame());
    f.table.onQuestion = [&](const QuestionRequest& r) {
      // With redeal true the first question is answered yes and the deal ends there. With redeal
      // false the four nines are declined and the low points accepted, so both questions appear.
      // Either way the deal is thrown in, which the checks after the loop body's questions rely
      // on.
      return QuestionAnswer{redeal || r.Mode == Question::Under14, 0};
    };
    f.PlayDeal();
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
      TableFixture::SeedWhere([](const GameState& g) { return Nines(g.Prikup) >= 2; });
  TableFixture f(seed);
  RuleSwitches rules = NoRefusals();
  rules.set(RuleGoldenRound);
  rules.set(RuleTwoNinesPrikup);
  f.game.Rules = rules;
  f.Step(Decision::NewGame());
  // Set after NewGame, which would put them back to 1 and 0. Round 3 is the one in which the human
  // declares.
  f.game.GoldenRound = 3;
  f.game.Dealer = 1;
  f.table.onQuestion = [](const QuestionRequest& r) {
    EXPECT_EQ(r.Mode, Question::TwoNines);
    return QuestionAnswer{true, 0};
  };
  f.PlayDeal();
  // The prikup lay face up for a second before the question.
  const auto at = [&](const std::string& line) {
    return std::find(f.table.log.begin(), f.table.log.end(), line) - f.table.log.begin();
  };
  // find gives end() for a missing line, and at then returns the size of the log, so an index
  // below that size means that the pause took place.
  EXPECT_LT(at("sleep 1000"), static_cast<long>(f.table.log.size()));
  EXPECT_EQ(f.game.GoldenRound, 3);
  EXPECT_EQ(f.game.Dealer, 1);
  EXPECT_TRUE(f.game.Sheet.empty());
  EXPECT_TRUE(f.table.button(ButtonId::Deal).visible);

  // With the rule off the same golden round is dealt again and played out, and only now does the
  // counter run on from 3 to 0.
  f.game.Rules.reset(RuleTwoNinesPrikup);
  f.PlainHuman();
  f.PlayDeal();
  EXPECT_EQ(f.game.Declarer, Human);
  EXPECT_EQ(f.game.Bid, 120);
  EXPECT_EQ(f.game.GoldenRound, 0);
}

TEST_F(WholeDeal, NewGameWhileTheHumanIsToPlayEndsTheDealAtOnce) {
  StartGame(NoRefusals());
  f.Step(Decision::Deal());
  // Answers the auction and the pass for the human, so that the new game arrives while a card is
  // awaited.
  while (f.game.Waiting != Wait::Card)
    f.Step(f.Decide());
  f.Step(Decision::NewGame());
  EXPECT_TRUE(f.game.Hand(Human).empty() && f.game.Hand(LeftSeat).empty() &&
              f.game.Hand(RightSeat).empty());
  EXPECT_TRUE(f.game.DeskCards.empty());
  EXPECT_TRUE(f.table.button(ButtonId::Deal).visible);
  EXPECT_TRUE(f.game.GameOver);
  EXPECT_EQ(f.game.Waiting, Wait::Deal);
  f.PlayDeal();
  EXPECT_EQ(f.game.Dealer, 1);
}

// A new game started while the pass awaits its button: the button under the table
// is "Дальше" again and can be pressed, whoever was passing.
class NewGameDuringThePass : public WholeDeal, public ::testing::WithParamInterface<int> {};

TEST_P(NewGameDuringThePass, LeavesTheButtonReadyForTheNextDeal) {
  RuleSwitches rules = NoRefusals();
  rules.set(RuleGoldenRound);
  StartGame(rules);
  // Overrides the round set by the new game and thereby picks the declarer, who is the one to pass
  // cards.
  f.game.GoldenRound = static_cast<std::uint8_t>(GetParam());
  f.Step(Decision::Deal());
  // The human has passed one card, or a computer player has laid out both.
  while (f.game.DeskCards.empty())
    f.Step(f.Decide());
  // During the pass the desk holds passed cards and not a trick, which TrickNo 0 confirms.
  ASSERT_EQ(f.game.TrickNo, 0);
  f.Step(Decision::NewGame());
  // A reference to the live button, so the checks inside the hook below see its caption at that
  // moment.
  const FakeTable::ButtonView& next = f.table.button(ButtonId::Next);
  EXPECT_FALSE(next.visible);
  EXPECT_TRUE(next.enabled);
  EXPECT_EQ(next.caption, "Дальше");

  // The first golden deal of the new game: the left player passes to the human.
  int takeOffers = 0;
  // The hook runs whenever the human has to act. Before the first trick of this golden deal his
  // one action is to take the passed cards, so the counter must end at 1.
  f.act = [&] {
    if (f.game.TrickNo == 0) {
      EXPECT_EQ(next.caption, "Берем");
      EXPECT_TRUE(next.enabled);
      ++takeOffers;
    }
    return f.PlainHumanAct();
  };
  f.PlayDeal();
  EXPECT_EQ(takeOffers, 1);
  EXPECT_EQ(f.game.Sheet.size(), 1u);
}

// Golden round 3 has the human pass; round 1 the left player.
INSTANTIATE_TEST_SUITE_P(Passers, NewGameDuringThePass, ::testing::Values(3, 1),
                         ::testing::PrintToStringParamName());

TEST_F(WholeDeal, TheTablePictureActsAsNextOnlyOnceTheTrickIsComplete) {
  StartGame(NoRefusals());
  int ignored = 0;
  f.act = [&] {
    if (f.game.Waiting == Wait::Card) {
      const std::string before = StateText(f.game);
      // A click on the table while a card is awaited.
      if (!f.Step(Decision::Next()) && StateText(f.game) == before)
        ++ignored;
    }
    return f.PlainHumanAct();
  };
  f.PlayDeal();
  // One ignored click for each of the human's eight cards. If Next were accepted while a card is
  // awaited, or changed the state, the count would fall short.
  EXPECT_EQ(ignored, 8);
  EXPECT_EQ(f.game.Sheet.size(), 1u);
}

TEST_F(WholeDeal, TheEndOfAGameOpensTheClubAndOkStartsANewGame) {
  StartGame(NoRefusals());
  f.table.onClub = [this] { EXPECT_EQ(f.shown.Player.Games, 1); };
  int deals = 0;
  // The limit stops the loop if no game ever ends; the assertion after it then reports the
  // failure.
  while (f.table.clubShown == 0 && deals < 500) {
    f.PlayDeal();
    ++deals;
  }
  ASSERT_EQ(f.table.clubShown, 1);
  EXPECT_EQ(PhaseOf(f.game), Phase::GameOver);
  // No deal can be thrown in under these rules, so the number of sheets shown equals the number of
  // deals.
  EXPECT_EQ(f.table.scoreSheets, deals);
  // The club's OK is a new game: a fresh score sheet, the deal button, the settings dialog.
  f.Step(Decision::NewGame());
  EXPECT_TRUE(f.game.Sheet.empty());
  EXPECT_EQ(f.game.GoldenRound, 1);
  EXPECT_TRUE(f.game.GameOver);
  // The first opening came from StartGame, the second from the new game just begun.
  EXPECT_EQ(f.table.settingsShown, 2);
}

// The human declares a golden deal holding a marriage and leads its king first.
class MarriageOnTheFirstLead : public ::testing::TestWithParam<bool> {
 protected:
  // Hand and prikup are searched together because the human, as declarer, takes the prikup. Suits
  // are numbered from 1, which leaves 0 free for no marriage; if there are several, the lowest
  // suit is returned.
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
      TableFixture::SeedWhere([](const GameState& g) { return MarriageSuit(g) != 0; });
  TableFixture f(seed);
  RuleSwitches rules = NoRefusals();
  rules.set(RuleGoldenRound);
  rules.set(RuleNoFirstMarriage);
  f.game.Rules = rules;
  f.Step(Decision::NewGame());
  f.game.GoldenRound = 3;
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
  f.act = [&] {
    // Looked up at the human's first action, before he gives a card away, and then kept, since the
    // hand stops showing the marriage once its king is played.
    if (suit == 0)
      suit = MarriageSuit(f.game);
    // After a yes the trick number is still 1 and the desk still empty. Without the test on
    // questions the same king would be led again and the question would come back each time.
    const bool leadsFirst = f.game.TrickNo == 1 && f.game.DeskCards.empty() && questions == 0;
    // Both passed cards are chosen outside the marriage, so that king and queen are still together
    // at the first lead.
    if (f.game.Waiting == Wait::Pass && f.game.PassCount < 2) {
      for (const Card& k : f.game.Hand(Human)) {
        if (!isMarriage(k.Num))
          return Decision::Card(k.Num);
      }
    }
    // Cards are numbered by rank from the nine, four suits to a rank: the king is rank 13, so in
    // suit 4 it is (13 - 9) * 4 + 4 = 20.
    if (leadsFirst)
      return Decision::Card((13 - 9) * 4 + suit);
    return f.PlainHumanAct();
  };
  f.PlayDeal();
  ASSERT_NE(suit, 0);
  EXPECT_EQ(questions, 1);
  const auto lead = std::find_if(f.events.begin(), f.events.end(), [](const Event& e) {
    return std::holds_alternative<CardPlayed>(e);
  });
  ASSERT_NE(lead, f.events.end());
  const CardPlayed& led = std::get<CardPlayed>(*lead);
  EXPECT_EQ(led.Seat, Human);
  // Neither answer declares anything on this lead: No plays the king without the marriage, and Yes
  // puts the marriage off.
  EXPECT_EQ(led.MarriageSuit, 0);
  // The first card on the desk is the king exactly when the marriage was given up.
  EXPECT_EQ(isMarriage(led.Card) && RankOfNum(led.Card) == 13, !needed);
  EXPECT_EQ(f.game.Sheet.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(NeededOrNot, MarriageOnTheFirstLead, ::testing::Bool(),
                         ::testing::PrintToStringParamName());

TEST(Apply, ADecisionThatMeansNothingInTheWaitChangesNothing) {
  TableFixture f;
  f.Step(Decision::NewGame());
  const std::string before = StateText(f.game);
  const std::size_t events = f.events.size();
  // After a new game the deal is awaited, so none of these fits. Card 5 is a real number, while 0
  // and 25 lie just outside the range 1 to 24.
  for (const Decision d : {Decision::Next(), Decision::TakeBack(), Decision::Card(5),
                           Decision::Card(0), Decision::Card(25), Decision::Answer(true, 3)}) {
    EXPECT_FALSE(f.Step(d));
    EXPECT_EQ(StateText(f.game), before);
  }
  EXPECT_EQ(f.events.size(), events);
}

}  // namespace
}  // namespace drevik::test
