#include "history/history_db.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "history/schema.h"
#include "tests/history/sample_deals.h"
#include "tests/temp_cwd.h"

namespace drevik::test {
namespace {

std::unique_ptr<HistoryDb> Open(const std::filesystem::path& path = HistoryFile) {
  HistoryOpening opening;
  auto db = HistoryDb::OpenForWriting(path, opening);
  EXPECT_EQ(opening.outcome, HistoryOpening::Outcome::Ready) << opening.message.value_or("");
  return db;
}

TEST(HistoryDb, DealsAndGamesReadBackAsWritten) {
  TempCwd cwd;
  std::vector<DealRecord> deals = {SampleThrowIn("Аня", 0), SampleDeal("Аня", 1, 0, 120, true),
                                   SampleDeal("Аня", 2, 1, 145, false)};
  deals[1].Golden = true;
  deals[2].Seats[0].Bolt = deals[2].Seats[2].Fell = deals[2].Seats[1].Reached = true;
  deals[2].Against = Opponents::Strong;
  deals[0].Against = Opponents::Novice;
  deals[1].Against = Opponents::Master;
  const GameRecord game = SampleGame("Аня", 2, true, 640, 320);
  {
    auto db = Open();
    for (const DealRecord& deal : deals)
      ASSERT_EQ(db->AddDeal(deal), std::nullopt);
    ASSERT_EQ(db->AddGame(game), std::nullopt);
  }
  const MemberHistory history = Open()->Read("Аня");
  ASSERT_EQ(history.Games.size(), 1u);
  EXPECT_EQ(history.Games[0].Deals, deals);
  EXPECT_EQ(history.Games[0].Started, deals[0].When);
  EXPECT_EQ(history.Games[0].Finish, game);
}

TEST(HistoryDb, EachDealFindsItsGame) {
  TempCwd cwd;
  auto db = Open();
  // A game left after two deals, a new one of three deals finished, one under way that the
  // history began to see at its fifth deal.
  for (int row = 1; row <= 2; ++row)
    db->AddDeal(SampleDeal("Петя", row, 0, 100, true));
  for (int row = 1; row <= 3; ++row)
    db->AddDeal(SampleDeal("Петя", row, 1, 100, true));
  db->AddDeal(SampleThrowIn("Петя", 3));
  db->AddGame(SampleGame("Петя", 3, false, -400, -400));
  db->AddDeal(SampleDeal("Петя", 5, 2, 110, false));
  db->AddDeal(SampleDeal("Петя", 6, 2, 110, true));
  db->AddDeal(SampleDeal("Вера", 1, 0, 100, true));
  const MemberHistory history = db->Read("Петя");
  ASSERT_EQ(history.Games.size(), 3u);
  EXPECT_EQ(history.Games[0].Deals.size(), 2u);
  EXPECT_FALSE(history.Games[0].Finish);
  EXPECT_EQ(history.Games[1].Deals.size(), 4u);
  ASSERT_TRUE(history.Games[1].Finish);
  EXPECT_EQ(history.Games[1].Finish->Result, -400);
  EXPECT_EQ(history.Games[2].Deals.size(), 2u);
  EXPECT_FALSE(history.Games[2].Finish);
  EXPECT_EQ(db->Members(), (std::vector<std::string>{"Вера", "Петя"}));
}

TEST(HistoryDb, DeletingAMemberDeletesTheirHistoryOnly) {
  TempCwd cwd;
  auto db = Open();
  for (const char* member : {"Петя", "Вера"}) {
    db->AddDeal(SampleDeal(member, 1, 0, 100, true));
    db->AddGame(SampleGame(member, 1, true, 700, 700));
  }
  ASSERT_EQ(db->DeleteMember("Петя"), std::nullopt);
  EXPECT_TRUE(db->Read("Петя").Games.empty());
  EXPECT_EQ(db->Read("Вера").Games.size(), 1u);
  EXPECT_EQ(db->Members(), std::vector<std::string>{"Вера"});
  sqlite3* raw = nullptr;
  ASSERT_EQ(sqlite3_open(HistoryFile, &raw), SQLITE_OK);
  sqlite3_stmt* count = nullptr;
  sqlite3_prepare_v2(raw, "SELECT count(*) FROM deals", -1, &count, nullptr);
  ASSERT_EQ(sqlite3_step(count), SQLITE_ROW);
  EXPECT_EQ(sqlite3_column_int(count, 0), 1);
  sqlite3_finalize(count);
  sqlite3_close(raw);
}

// The layout of the first release, with a deal in it, is brought up to the current one.
TEST(HistoryDb, FirstReleaseDatabaseIsMigrated) {
  TempCwd cwd;
  {
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(HistoryFile, &raw), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(raw, SchemaSteps()[0], nullptr, nullptr, nullptr), SQLITE_OK);
    const std::string marks = "PRAGMA application_id = " + std::to_string(HistoryApplicationId) +
                              "; PRAGMA user_version = 1";
    ASSERT_EQ(sqlite3_exec(raw, marks.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(raw);
    // Written through the first layout's columns, which every later one keeps.
    auto db = Open();
    ASSERT_EQ(db->AddDeal(SampleDeal("Оля", 1, 0, 100, true)), std::nullopt);
  }
  sqlite3* raw = nullptr;
  ASSERT_EQ(sqlite3_open(HistoryFile, &raw), SQLITE_OK);
  sqlite3_stmt* query = nullptr;
  sqlite3_prepare_v2(raw,
                     "SELECT (SELECT user_version FROM pragma_user_version), "
                     "(SELECT count(*) FROM sqlite_master WHERE type = 'index' AND name IN "
                     "('games_by_member', 'deals_by_game')), "
                     "(SELECT journal_mode FROM pragma_journal_mode)",
                     -1, &query, nullptr);
  ASSERT_EQ(sqlite3_step(query), SQLITE_ROW);
  EXPECT_EQ(sqlite3_column_int(query, 0), CurrentSchemaVersion());
  EXPECT_EQ(sqlite3_column_int(query, 1), 2);
  EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(query, 2)), "wal");
  sqlite3_finalize(query);
  sqlite3_close(raw);
  EXPECT_EQ(Open()->Read("Оля").Games.size(), 1u);
}

// A deal taken back after it had ended goes, and its replay takes its place in the game.
TEST(HistoryDb, ADealTakenBackIsReplacedByItsReplay) {
  TempCwd cwd;
  auto db = Open();
  db->AddDeal(SampleDeal("Аня", 1, 0, 100, true));
  db->AddDeal(SampleThrowIn("Аня", 1));
  ASSERT_EQ(db->TakeBackDeal("Аня"), std::nullopt);  // the throw-in answered otherwise
  db->AddDeal(SampleDeal("Аня", 2, 0, 100, false));
  ASSERT_EQ(db->TakeBackDeal("Аня"), std::nullopt);
  db->AddDeal(SampleDeal("Аня", 2, 0, 100, true));
  db->AddDeal(SampleDeal("Аня", 3, 1, 105, true));
  const MemberHistory history = db->Read("Аня");
  ASSERT_EQ(history.Games.size(), 1u);
  ASSERT_EQ(history.Games[0].Deals.size(), 3u);
  EXPECT_FALSE(history.Games[0].Deals[1].ThrownIn);
  EXPECT_TRUE(history.Games[0].Deals[1].Made);
  EXPECT_EQ(history.Games[0].Deals[2].SheetRows, 3);
}

// The program ended after a deal was written here but before the game was kept: the game
// taken up again plays that deal anew, which replaces it; the first deal cannot be told from
// a new game's.
TEST(HistoryDb, ADealWrittenAgainReplacesItsRow) {
  TempCwd cwd;
  auto db = Open();
  db->AddDeal(SampleDeal("Аня", 1, 0, 100, true));
  db->AddDeal(SampleDeal("Аня", 2, 1, 100, false));
  db->AddDeal(SampleDeal("Аня", 2, 1, 110, true));
  db->AddDeal(SampleDeal("Аня", 3, 2, 100, true));
  db->AddDeal(SampleDeal("Аня", 1, 0, 100, true));
  const MemberHistory history = db->Read("Аня");
  ASSERT_EQ(history.Games.size(), 2u);
  ASSERT_EQ(history.Games[0].Deals.size(), 3u);
  EXPECT_EQ(history.Games[0].Deals[1].Contract, 110);
  EXPECT_EQ(history.Games[0].Deals[2].SheetRows, 3);
  EXPECT_EQ(history.Games[1].Deals.size(), 1u);
}

TEST(HistoryDb, TakingBackLeavesFinishedGamesAndOtherMembersAlone) {
  TempCwd cwd;
  auto db = Open();
  db->AddDeal(SampleDeal("Аня", 1, 0, 100, true));
  db->AddGame(SampleGame("Аня", 1, true, 500, 500));
  db->AddDeal(SampleDeal("Боря", 1, 0, 100, true));
  ASSERT_EQ(db->TakeBackDeal("Аня"), std::nullopt);
  ASSERT_EQ(db->TakeBackDeal("Вера"), std::nullopt);
  EXPECT_EQ(db->Read("Аня").Games.at(0).Deals.size(), 1u);
  // A game whose only deal goes goes with it.
  ASSERT_EQ(db->TakeBackDeal("Боря"), std::nullopt);
  EXPECT_TRUE(db->Read("Боря").Games.empty());
  db->AddDeal(SampleDeal("Боря", 1, 0, 100, true));
  EXPECT_EQ(db->Read("Боря").Games.size(), 1u);
}

TEST(HistoryDb, MissingFileReadsAsEmptyAndIsNotMade) {
  TempCwd cwd;
  std::string why;
  auto db = HistoryDb::OpenForReading(HistoryFile, why);
  ASSERT_TRUE(db) << why;
  EXPECT_TRUE(db->Read("Аня").Games.empty());
  EXPECT_TRUE(db->Members().empty());
  EXPECT_FALSE(std::filesystem::exists(HistoryFile));
}

}  // namespace
}  // namespace drevik::test
