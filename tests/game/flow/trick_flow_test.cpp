/*
 * Follows a trick from its third card to the sweep, and the last trick on to the scored deal. Play
 * stops twice on the way: the third card credits the winner and leaves the trick lying, and only
 * Next sweeps it and lets the winner lead. Most cases set the game's fields by hand through
 * TableFixture, then make one step and compare the game, the events and the table's log. Since a
 * step may run on through the computers' moves, SeenAt is used to look at the state in the middle
 * of one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/text/talk_text.h"
#include "tests/game/moments.h"

namespace drevik::test {
namespace {

TEST(Sweep, TheTrickLeavesTowardsItsWinner) {
  struct Case {
    int winner;
    const char* target;  // of the card that lay at the human's place
  } cases[] = {{Human, "266,424"}, {LeftSeat, "-100,-100"}, {RightSeat, "691,-100"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.winner);
    TableFixture f;
    f.SetHands("9H", "9D", "9C");
    f.game.DeskCards = {CardNamed("AS", Human), CardNamed("KS", LeftSeat),
                        CardNamed("QS", RightSeat)};
    // The desk was filled without playing the cards, so the table has to be told where each one
    // lies before it can move them away.
    for (const Card& k : f.game.DeskCards) {
      const Point at = f.view.DeskPos[k.Seat];
      f.table.SetCardPos(k.Num, at.X, at.Y);
    }
    f.game.TrickNo = 7;
    f.game.PassCount = 2;
    f.game.Turn = static_cast<std::uint8_t>(c.winner);
    f.game.Waiting = Wait::NextTrick;
    // The points are already credited when a trick waits for Next: 11 + 4 + 3 = 18. The sweep only
    // shows them, so the human's label reads 18 and the left one 0 whichever seat is the winner.
    f.game.Points(Human) = 18;
    f.table.ShowButton(ButtonId::Next, true);
    f.table.SetText(TextId::Message, {.Id = Say::TookTrick, .Seat = Human});
    // Takes the game and the table as they are when the points are shown. After the whole step a
    // computer that won has already led, and the desk is no longer empty.
    SeenAt swept(f, EventKind<PointsShown>);
    ASSERT_TRUE(f.Step(Decision::Next()));
    ASSERT_TRUE(swept.seen);
    EXPECT_EQ(f.table.Count("move " + std::to_string(Num("AS")) + " " + c.target + " step 50"), 1);
    EXPECT_TRUE(swept.game.DeskCards.empty());
    EXPECT_EQ(swept.game.Played.size(), 3u);
    EXPECT_EQ(swept.game.LastTrick.size(), 3u);
    EXPECT_EQ(swept.game.LastTrickWinner, c.winner);
    for (const char* name : {"AS", "KS", "QS"}) {
      // The flight towards the winner is not the resting place: the swept cards end at -100,-100
      // for every winner, also when the logged target was 266,424 or 691,-100.
      EXPECT_EQ(swept.table.card(Num(name)).left, -100) << name;
      EXPECT_EQ(swept.table.card(Num(name)).top, -100) << name;
    }
    EXPECT_EQ(swept.table.text(TextId::HumanPoints), "18");
    EXPECT_EQ(swept.table.text(TextId::LeftPoints), "0");
    EXPECT_EQ(swept.table.text(TextId::Message), "");
    EXPECT_FALSE(swept.table.button(ButtonId::Next).visible);
    // The winner leads the next trick, which waits for the human's card.
    EXPECT_EQ(f.game.TrickNo, 8);
    EXPECT_EQ(f.game.Waiting, Wait::Card);
    // A computer winner leads within the same step, so its card must be the first on the desk.
    // When the human wins, the wait is for the human's own lead.
    if (c.winner != Human) {
      ASSERT_FALSE(f.game.DeskCards.empty());
      EXPECT_EQ(f.game.DeskCards[0].Seat, c.winner);
    }
  }
}

TEST(Sweep, NextBeforeTheTrickIsCompleteDoesNothing) {
  TableFixture f;
  HumansTurn(f, "AS 9H", 3);
  f.game.DeskCards = {CardNamed("KS", LeftSeat), CardNamed("QS", RightSeat)};
  // The log's length is compared as well as the game, so a refused Next may not draw anything
  // either.
  const std::size_t effects = f.table.log.size();
  EXPECT_FALSE(f.Step(Decision::Next()));
  EXPECT_EQ(f.game.DeskCards.size(), 2u);
  EXPECT_EQ(f.game.Waiting, Wait::Card);
  EXPECT_EQ(f.table.log.size(), effects);
}

TEST(TrickTaken, TheThirdCardCreditsTheWinnerAndShowsNext) {
  TableFixture f;
  HumansTurn(f, "AS 9H", 3);
  f.game.DeskCards = {CardNamed("KS", LeftSeat), CardNamed("QS", RightSeat)};
  ASSERT_TRUE(f.Step(Decision::Card(Num("AS"))));
  ASSERT_FALSE(f.events.empty());
  // TrickTaken is the last event of the step: the three cards stay on the desk and nothing more
  // happens until Next.
  EXPECT_EQ(f.events.back(), Event(TrickTaken{.Seat = Human, .Points = 18}));
  EXPECT_EQ(f.game.Points(Human), 18);
  EXPECT_EQ(f.game.Turn, Human);
  EXPECT_EQ(f.game.DeskCards.size(), 3u);
  EXPECT_EQ(f.game.Waiting, Wait::NextTrick);
  EXPECT_EQ(f.table.text(TextId::Message), "Твое");
  EXPECT_TRUE(f.table.button(ButtonId::Next).visible);
}

// The last trick of a deal, one card in each hand, led by lead and played out
// by the plain human; decisions counts what the human decided in it.
struct LastTrick {
  LastTrick(const std::string& my, const std::string& left, const std::string& right, int lead) {
    f.SetHands(my, left, right);
    f.game.Declarer = LeftSeat;
    f.game.Bid = 100;
    TrickOnDesk(f, lead, TricksPerDeal);
    f.PlainHuman();
    // Wraps the plain human's act to count its calls. The lambda holds this, so a LastTrick must
    // stay where it was built and not be copied or moved.
    f.act = [this] {
      ++decisions;
      return f.PlainHumanAct();
    };
    // Copied before the step below, because drawing the prompt's words advances the game's own
    // generator. The Next that follows is made directly and so is not counted in decisions.
    chance = f.game.Chance;
    f.Step(Decision::Next());
    f.Finish();
  }
  TableFixture f;
  Random chance{0};  // the game's chance before the trick
  int decisions = 0;
};

TEST(LastTrickPlayed, TheWinnerIsNamedAndTheDealIsScored) {
  struct Case {
    const char *my, *left, *right;
    int lead;
    const char* said;
  } cases[] = {{"AS", "9S", "KS", Human, "text Message Твое"},
               {"9S", "AS", "KS", LeftSeat, "text Message Левый взял"},
               {"9S", "KS", "AS", RightSeat, "text Message Правый взял"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.said);
    const auto t = std::make_unique<LastTrick>(c.my, c.left, c.right, c.lead);
    const TableFixture& f = t->f;
    // Looked up in the log, since the sweep clears the message before the deal ends.
    EXPECT_TRUE(Logged(f.table, c.said));
    // No further trick is begun: the number stays at the last one while the deal is scored once.
    EXPECT_EQ(f.game.TrickNo, TricksPerDeal);
    EXPECT_EQ(f.game.Sheet.size(), 1u);
    EXPECT_EQ(f.table.scoreSheets, 1);
    EXPECT_EQ(f.table.texts.at(TextId::Status), "Замесить - следующая сдача");
    EXPECT_TRUE(f.table.buttons[static_cast<std::size_t>(ButtonId::Deal)].visible);
    EXPECT_FALSE(f.table.buttons[static_cast<std::size_t>(ButtonId::Next)].visible);
    EXPECT_EQ(f.table.trump.suit, 0);
    EXPECT_EQ(f.game.Waiting, Wait::Deal);
  }
}

TEST(LastTrickPlayed, TheHumanIsPromptedThenPressesNext) {
  const auto t = std::make_unique<LastTrick>("AS", "9S", "KS", Human);
  // The prompt's words are drawn from the game's chance as the human's turn comes.
  const Talk prompt{.Id = Say::YourMove, .Value = t->chance.Below(100)};
  EXPECT_TRUE(Logged(t->f.table, "text Message " + TalkText(prompt)));
  bool said = false;
  for (const Event& e : t->f.events)
    said = said || e == Event(TextShown{.Label = TextId::Message, .Words = prompt});
  EXPECT_TRUE(said);
  EXPECT_EQ(t->decisions, 2);  // the card, then "Дальше"
}

}  // namespace
}  // namespace drevik::test
