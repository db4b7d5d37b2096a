#include "game/trick_play.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "game/human_play.h"
#include "game/layout.h"
#include "tests/game/driver_fixture.h"

namespace drevik::test {
namespace {

TEST(SweepTrickToWinner, TheTrickLeavesTowardsItsWinner) {
  struct Case {
    int winner;
    const char* target;  // of the card that lay at the human's place
  } cases[] = {{Human, "266,424"}, {LeftSeat, "-100,-100"}, {RightSeat, "691,-100"}};
  for (const Case& c : cases) {
    DriverFixture f;
    f.SetHands("AS", "KS", "QS");
    LayOutTable(f.session);
    PlayCardToDesk(f.session, Num("AS"), Human);
    PlayCardToDesk(f.session, Num("KS"), LeftSeat);
    PlayCardToDesk(f.session, Num("QS"), RightSeat);
    f.game.Points(Human) = 18;
    SweepTrickToWinner(f.session, c.winner);
    EXPECT_EQ(f.table.Count("move " + std::to_string(Num("AS")) + " " + c.target + " step 50"), 1)
        << c.winner;
    EXPECT_TRUE(f.game.DeskCards.empty());
    EXPECT_EQ(f.game.Played.size(), 3u);
    for (const char* name : {"AS", "KS", "QS"}) {
      EXPECT_EQ(f.table.card(Num(name)).left, -100);
      EXPECT_EQ(f.table.card(Num(name)).top, -100);
    }
    EXPECT_EQ(f.table.text(TextId::HumanPoints), "18");
    EXPECT_EQ(f.table.text(TextId::LeftPoints), "0");
  }
}

TEST(SweepTrickToWinner, AnIncompleteTrickStays) {
  DriverFixture f;
  f.SetHands("AS", "KS", "");
  PlayCardToDesk(f.session, Num("AS"), Human);
  PlayCardToDesk(f.session, Num("KS"), LeftSeat);
  const std::size_t effects = f.table.log.size();
  SweepTrickToWinner(f.session, Human);
  EXPECT_EQ(f.game.DeskCards.size(), 2u);
  EXPECT_EQ(f.table.log.size(), effects);
}

// The last trick of a deal, one card in each hand, played out.
std::unique_ptr<DriverFixture> LastTrick(const std::string& my, const std::string& left,
                                         const std::string& right, int lead) {
  auto f = std::make_unique<DriverFixture>();
  f->SetHands(my, left, right);
  LayOutTable(f->session);
  f->game.TrickNo = 7;
  f->game.Declarer = LeftSeat;
  f->game.Bid = 100;
  f->game.Turn = static_cast<std::uint8_t>(lead);
  f->PlainHuman();
  PlayTricks(f->session);
  return f;
}

bool Said(const FakeTable& table, const std::string& line) {
  return std::find(table.log.begin(), table.log.end(), line) != table.log.end();
}

TEST(LastTrick, TheWinnerIsNamedAndTheDealIsScored) {
  struct Case {
    const char *my, *left, *right;
    int lead;
    const char* said;
  } cases[] = {{"AS", "9S", "KS", Human, "text Message Твое"},
               {"9S", "AS", "KS", LeftSeat, "text Message Левый взял"},
               {"9S", "KS", "AS", RightSeat, "text Message Правый взял"}};
  for (const Case& c : cases) {
    const auto f = LastTrick(c.my, c.left, c.right, c.lead);
    EXPECT_TRUE(Said(f->table, c.said)) << c.said;
    EXPECT_EQ(f->game.TrickNo, 8);
    EXPECT_EQ(f->game.Sheet.size(), 1u);
    EXPECT_EQ(f->table.scoreSheets, 1);
    EXPECT_EQ(f->table.text(TextId::Status), "Замесить - следующая сдача");
    EXPECT_TRUE(f->table.button(ButtonId::Deal).visible);
    EXPECT_FALSE(f->table.button(ButtonId::Next).visible);
  }
}

TEST(LastTrick, TheHumanIsPromptedThenPressesNext) {
  const auto f = LastTrick("AS", "9S", "KS", Human);
  bool prompted = false;
  for (const std::string& line : f->table.log) {
    for (int r = 0; r < 100 && !prompted; ++r)
      prompted = line == "text Message " + std::string(SpeechText(SpeechYourMove, r));
  }
  EXPECT_TRUE(prompted);
  EXPECT_EQ(f->table.waits, 2);  // the card, then "Дальше"
}

}  // namespace
}  // namespace drevik::test
