/*
 * Runs AddCard and RemoveCard through a session and checks the list together with the side effects
 * on stacking order, cursor, highlight and click handlers. The session works on the fixture's own
 * view and fake table, so a test can set a field there and see the next call obey it.
 */
#include "game/card_list.h"

#include <gtest/gtest.h>

#include "tests/card_text.h"
#include "tests/fake_table.h"

namespace drevik {
namespace {

using test::Num;

class CardListTest : public ::testing::Test {
 protected:
  GameState game;
  DriverState driver;
  TableView view;
  test::FakeTable table;
  Random random{1};
  // Built from the members above, which are initialised in declaration order, so it has to stay
  // below them.
  Session session{game, driver, view, table, random};
  CardList list;
};

TEST_F(CardListTest, AddTakesTheCardsIdentityBringsItForwardAndSetsTheCursor) {
  AddCard(session, Num("QS"), list, true);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0], (Card{41, 3, Spades, 13}));
  EXPECT_EQ(table.zOrder, std::vector<int>{13});
  EXPECT_TRUE(table.IsClickable(13));
}

TEST_F(CardListTest, TheListChangesWhetherOrNotTheCardIsShown) {
  table.card(5).exists = false;
  AddCard(session, 5, list, true);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].Num, 5);
  RemoveCard(session, 5, list);
  EXPECT_TRUE(list.empty());
}

TEST_F(CardListTest, HighlightFollowsClickableOnlyWhileHotCardsIsOn) {
  table.card(7).hotMouse = true;
  AddCard(session, 7, list, false);
  EXPECT_TRUE(table.card(7).hotMouse);
  view.HotCards = true;
  AddCard(session, 7, list, false);
  EXPECT_FALSE(table.card(7).hotMouse);
  AddCard(session, 7, list, true);
  EXPECT_TRUE(table.card(7).hotMouse);
}

TEST_F(CardListTest, DeleteMovesTheLastEntryIntoTheGap) {
  for (int n : {1, 2, 3})
    AddCard(session, n, list, false);
  RemoveCard(session, 1, list);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].Num, 3);
  EXPECT_EQ(list[1].Num, 2);
}

// A list with entries clears the handler even when the card is not found; an empty list, tested
// below, leaves the handler as it was.
TEST_F(CardListTest, DeleteOfAnAbsentCardStillClearsItsClickHandler) {
  AddCard(session, 1, list, false);
  driver.CardClick[9] = CardHandler::Play;
  RemoveCard(session, 9, list);
  EXPECT_EQ(list.size(), 1u);
  EXPECT_EQ(driver.CardClick[9], CardHandler::None);
}

TEST_F(CardListTest, DeleteRemovesTheLastOfDuplicateEntries) {
  for (int n : {4, 6, 4, 8})
    AddCard(session, n, list, false);
  // The 4 at index 2 goes and the 8 drops into its place, giving 4 6 8. Removing the first 4 would
  // give 8 6 4.
  RemoveCard(session, 4, list);
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0].Num, 4);
  EXPECT_EQ(list[1].Num, 6);
  EXPECT_EQ(list[2].Num, 8);
}

TEST_F(CardListTest, DeleteFromAnEmptyListChangesNothing) {
  driver.CardClick[9] = CardHandler::Pass;
  RemoveCard(session, 9, list);
  EXPECT_EQ(driver.CardClick[9], CardHandler::Pass);
}

}  // namespace
}  // namespace drevik
