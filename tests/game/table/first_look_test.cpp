/*
 * Checks that ShowEvent writes the first-look hint to Message2 only while the view's FirstLook
 * flag is set, clears that flag as it does so, and empties the label at the next deal.
 */
#include <gtest/gtest.h>

#include "game/table/show_event.h"
#include "game/text/talk_text.h"
#include "tests/fake_table.h"

namespace drevik::test {
namespace {

TEST(FirstLook, TheFirstGameOfTheVeryFirstStartSaysOnceWhereTheLookIsChanged) {
  FakeTable table;
  TableView view;
  GameState game;
  view.FirstLook = true;
  ShowEvent(table, view, GameStarted{.SettingsOpen = true}, game);
  EXPECT_EQ(table.text(TextId::Message2), TalkText({.Id = Say::FirstLook}));
  // An empty hint text would also pass the comparison above.
  EXPECT_NE(table.text(TextId::Message2), "");
  EXPECT_FALSE(view.FirstLook) << "said once";
  ShowEvent(table, view, DealStarted{}, game);
  EXPECT_EQ(table.text(TextId::Message2), "") << "the first deal takes it away";
  ShowEvent(table, view, GameStarted{}, game);
  EXPECT_EQ(table.text(TextId::Message2), "") << "not again";
}

}  // namespace
}  // namespace drevik::test
