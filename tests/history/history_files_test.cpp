// The history's file when it is not what the program wrote: put aside, refused or read only,
// and never changed unless put aside.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <iterator>

#include "history/history_db.h"
#include "history/schema.h"
#include "tests/history/sample_deals.h"
#include "tests/temp_cwd.h"

namespace drevik::test {
namespace {

namespace fs = std::filesystem;
using Outcome = HistoryOpening::Outcome;

// A file that can't be opened reads as an empty string, not as an error, so the tests below check
// that a file is there where the difference matters.
std::string Bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

void Write(const fs::path& path, const std::string& bytes) {
  // The temporary stream is destroyed at the end of the statement, which flushes and closes it, so
  // the bytes are in the file before the caller's next step. What the file held before is cut off.
  std::ofstream(path, std::ios::binary) << bytes;
}

// Opening creates the file when it is missing, which is how the photos database below comes about.
// A failed ASSERT returns from this helper only: the test is marked as failed, but its caller goes
// on.
void Sql(const fs::path& path, const std::string& sql) {
  sqlite3* raw = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &raw), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(raw, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(raw);
}

// A history of one deal, closed: the file alone holds it.
void WriteHistory(const fs::path& path) {
  HistoryOpening opening;
  auto db = HistoryDb::OpenForWriting(path, opening);
  ASSERT_TRUE(db);
  ASSERT_EQ(db->AddDeal(SampleDeal("Аня", 1, 0, 100, true)), std::nullopt);
}

// The making is a function and not ready bytes because parameters are built before any test runs:
// it has to be called inside the test, once TempCwd has set the folder.
struct BadFile {
  const char* name;
  std::function<void()> make;
  Outcome outcome;
  const char* said;  // a part of the message
};

// Put aside, and a fresh history begun, or read as a new one.
class SetAside : public ::testing::TestWithParam<BadFile> {};

TEST_P(SetAside, OldFileIsKeptAsideAndANewHistoryStarts) {
  TempCwd cwd;
  GetParam().make();
  // Taken before the opening, which may move the file away. The "Missing" case has nothing to
  // read.
  const std::string before = fs::exists(HistoryFile) ? Bytes(HistoryFile) : "";
  HistoryOpening opening;
  auto db = HistoryDb::OpenForWriting(HistoryFile, opening);
  ASSERT_TRUE(db) << opening.message.value_or("");
  EXPECT_EQ(opening.outcome, GetParam().outcome);
  // Fresh means that something was there and had to be moved, so the message must name both the
  // reason and the new place. Ready means that an empty or missing file is simply a new history:
  // nothing is said and nothing is put aside.
  if (GetParam().outcome == Outcome::Fresh) {
    ASSERT_TRUE(opening.message);
    EXPECT_NE(opening.message->find(GetParam().said), std::string::npos) << *opening.message;
    EXPECT_NE(opening.message->find(HistoryAside), std::string::npos);
    // The old file must survive byte for byte, damaged or foreign as it is.
    EXPECT_EQ(Bytes(HistoryAside), before);
  } else {
    EXPECT_FALSE(opening.message);
    EXPECT_FALSE(fs::exists(HistoryAside));
  }
  // Whatever the file was, the history now open must take a deal and give it back.
  ASSERT_EQ(db->AddDeal(SampleDeal("Аня", 1, 0, 100, true)), std::nullopt);
  EXPECT_EQ(db->Read("Аня").Games.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    History, SetAside,
    ::testing::Values(
        BadFile{"Garbage", [] { Write(HistoryFile, std::string(5000, '\x5a') + "not a database"); },
                Outcome::Fresh, "поврежден"},
        BadFile{"TruncatedHeader",
                [] {
                  WriteHistory(HistoryFile);
                  // SQLite's header is 100 bytes long, so 60 keep its opening signature but not
                  // the whole of it. The old bytes are read in full before Write cuts the file
                  // off.
                  Write(HistoryFile, Bytes(HistoryFile).substr(0, 60));
                },
                Outcome::Fresh, "поврежден"},
        BadFile{"PagesOverwritten",
                [] {
                  // A whole history whose pages after the first are noise.
                  for (int i = 0; i < 1; ++i)
                    WriteHistory(HistoryFile);
                  // Moves all pages into the main file and leaves no write-ahead log beside it.
                  // Otherwise sound pages in the log could stand in for those spoiled below.
                  Sql(HistoryFile, "PRAGMA wal_checkpoint(TRUNCATE); PRAGMA journal_mode = DELETE");
                  std::string bytes = Bytes(HistoryFile);
                  // The first 4096 bytes stay whole, so the header still looks right and the
                  // damage lies deeper. The noise is the low byte of i * 7: 0 at 4096, 7 at 4097,
                  // 14 at 4098.
                  for (std::size_t i = 4096; i < bytes.size(); ++i)
                    bytes[i] = static_cast<char>(i * 7);
                  Write(HistoryFile, bytes);
                },
                Outcome::Fresh, "поврежден"},
        BadFile{"AnotherProgramsDatabase",
                [] { Sql(HistoryFile, "CREATE TABLE photos(id INTEGER, name TEXT)"); },
                Outcome::Fresh, "не этой программой"},
        BadFile{"Empty", [] { Write(HistoryFile, ""); }, Outcome::Ready, ""},
        BadFile{"Missing", [] {}, Outcome::Ready, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Left exactly as it is, and no history written.
class LeftAlone : public ::testing::TestWithParam<BadFile> {};

TEST_P(LeftAlone, FileIsNotChangedAndTheReasonIsTold) {
  TempCwd cwd;
  GetParam().make();
  std::error_code ec;
  // The link itself is asked about, not its target, so links, directories and pipes all count as
  // no file. Reading a pipe with Bytes would wait for a writer that never comes.
  const bool file = fs::is_regular_file(fs::symlink_status(HistoryFile, ec));
  const std::string before = file ? Bytes(HistoryFile) : "";
  HistoryOpening opening;
  // Both ReadOnly and Refused give no database for writing; the outcome alone tells them apart.
  EXPECT_FALSE(HistoryDb::OpenForWriting(HistoryFile, opening));
  EXPECT_EQ(opening.outcome, GetParam().outcome);
  ASSERT_TRUE(opening.message);
  EXPECT_NE(opening.message->find(GetParam().said), std::string::npos) << *opening.message;
  if (file)
    EXPECT_EQ(Bytes(HistoryFile), before);
  EXPECT_FALSE(fs::exists(HistoryAside));
  // A log beside the file would mean that SQLite had opened it and begun its work there.
  EXPECT_FALSE(fs::is_regular_file(std::string(HistoryFile) + "-wal"));
  EXPECT_FALSE(fs::exists("elsewhere"));
}

INSTANTIATE_TEST_SUITE_P(
    History, LeftAlone,
    ::testing::Values(BadFile{"ReadOnly",
                              [] {
                                WriteHistory(HistoryFile);
                                // Comes after the writing, since the permissions given replace the
                                // old ones and take the owner's right to write.
                                fs::permissions(HistoryFile, fs::perms::owner_read);
                              },
                              Outcome::ReadOnly, "только для чтения"},
                      BadFile{"LinkToAHistory",
                              [] {
                                // The target is a sound history, so the refusal can only come from
                                // the link.
                                WriteHistory("elsewhere.db");
                                fs::create_symlink("elsewhere.db", HistoryFile);
                              },
                              Outcome::Refused, "символическая ссылка"},
                      BadFile{"DanglingLink", [] { fs::create_symlink("nowhere.db", HistoryFile); },
                              Outcome::Refused, "символическая ссылка"},
                      BadFile{"Directory", [] { fs::create_directory(HistoryFile); },
                              Outcome::Refused, "каталог"},
                      BadFile{"NamedPipe", [] { ::mkfifo(HistoryFile, 0600); }, Outcome::Refused,
                              "именованный канал"},
                      BadFile{"NewerVersion",
                              [] {
                                WriteHistory(HistoryFile);
                                // One above the current version is the smallest that is too new,
                                // and it stays so when the schema grows.
                                Sql(HistoryFile, "PRAGMA user_version = " +
                                                     std::to_string(CurrentSchemaVersion() + 1));
                                // The journal mode is kept in the file. In WAL mode merely looking
                                // at the version could create a "-wal" file, which the test
                                // forbids.
                                Sql(HistoryFile, "PRAGMA journal_mode = DELETE");
                              },
                              Outcome::Refused, "более новой версией"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HistoryFiles, LinkTargetIsNotTouched) {
  TempCwd cwd;
  WriteHistory("elsewhere.db");
  // With the log merged and gone, the main file holds everything, and comparing its bytes is
  // enough.
  Sql("elsewhere.db", "PRAGMA journal_mode = DELETE");
  const std::string before = Bytes("elsewhere.db");
  fs::create_symlink("elsewhere.db", HistoryFile);
  HistoryOpening opening;
  EXPECT_FALSE(HistoryDb::OpenForWriting(HistoryFile, opening));
  EXPECT_EQ(Bytes("elsewhere.db"), before);
  // The link must also still be a link, neither renamed aside nor replaced by a new file.
  EXPECT_TRUE(fs::is_symlink(HistoryFile));
}

TEST(HistoryFiles, ReadOnlyHistoryStillReads) {
  TempCwd cwd;
  WriteHistory(HistoryFile);
  // A WAL database needs side files even for reading; in DELETE mode the read-only file can be
  // read by itself.
  Sql(HistoryFile, "PRAGMA journal_mode = DELETE");
  fs::permissions(HistoryFile, fs::perms::owner_read);
  std::string why;
  auto db = HistoryDb::OpenForReading(HistoryFile, why);
  ASSERT_TRUE(db) << why;
  EXPECT_EQ(db->Read("Аня").Games.size(), 1u);
}

// The history holds every member's games: it is the player's alone, its journal too.
TEST(HistoryFiles, ANewHistoryIsThePlayersAlone) {
  TempCwd cwd;
  // Under this mask a file created with the usual 0666 would come out as 0644, readable by others.
  // So the 0600 expected below must come from the history's own code. The mask belongs to the
  // whole process and is put back at once.
  const mode_t old = ::umask(022);
  WriteHistory("history.db");
  ::umask(old);
  EXPECT_EQ(fs::status("history.db").permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST(HistoryFiles, NewerVersionIsNotRead) {
  TempCwd cwd;
  WriteHistory(HistoryFile);
  // Passes only while 99 is above CurrentSchemaVersion().
  Sql(HistoryFile, "PRAGMA user_version = 99");
  std::string why;
  EXPECT_FALSE(HistoryDb::OpenForReading(HistoryFile, why));
  EXPECT_NE(why.find("более новой версией"), std::string::npos) << why;
}

}  // namespace
}  // namespace drevik::test
