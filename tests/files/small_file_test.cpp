/*
 * Checks ReadSmallFile, which returns the whole of a file no larger than a given limit and
 * otherwise says why it did not. The tests set up a file, link, pipe or directory in a temporary
 * working directory, then check the outcome and often the field that goes with it: bytes, size,
 * mode or error.
 */
#include "files/small_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "tests/idle_pipe.h"
#include "tests/temp_cwd.h"
#include "tests/where_permissions_bind.h"

namespace drevik {
namespace {

namespace fs = std::filesystem;
using ReadOutcome = SmallFile::Outcome;

class SmallFileTest : public ::testing::Test {
 protected:
  test::TempCwd cwd_;
};

TEST_F(SmallFileTest, AFileUpToTheLimitIsReadWhole) {
  test::WriteText("full", std::string(100, 'x'));
  // The limit is inclusive: 100 bytes pass, while 101 in the next test do not.
  const SmallFile f = ReadSmallFile("full", 100);
  EXPECT_EQ(f.outcome, ReadOutcome::Read);
  EXPECT_EQ(f.bytes, std::string(100, 'x'));
}

TEST_F(SmallFileTest, ALargerFileIsNotRead) {
  test::WriteText("big", std::string(101, 'x'));
  const SmallFile f = ReadSmallFile("big", 100);
  EXPECT_EQ(f.outcome, ReadOutcome::TooLarge);
  EXPECT_EQ(f.size, 101u);
  EXPECT_TRUE(f.bytes.empty());
}

TEST_F(SmallFileTest, AMissingFileIsMissing) {
  EXPECT_EQ(ReadSmallFile("absent", 100).outcome, ReadOutcome::Missing);
}

TEST_F(SmallFileTest, ALinkIsFollowed) {
  fs::create_directory("elsewhere");
  test::WriteText("elsewhere/club", "shared");
  fs::create_symlink("elsewhere/club", "link");
  const SmallFile f = ReadSmallFile("link", 100);
  EXPECT_EQ(f.outcome, ReadOutcome::Read);
  EXPECT_EQ(f.bytes, "shared");
}

TEST_F(SmallFileTest, ANamedPipeIsReportedWithoutWaitingForAWriter) {
  // A plain blocking open of a pipe for reading waits until a writer opens it, so a reader that
  // did so here would hang.
  test::IdlePipe pipe("pipe");
  const SmallFile f = ReadSmallFile("pipe", 100);
  EXPECT_FALSE(pipe.ReaderWaited());
  EXPECT_EQ(f.outcome, ReadOutcome::NotRegular);
  EXPECT_TRUE(S_ISFIFO(f.mode));
}

TEST_F(SmallFileTest, DirectoriesAndDevicesAreNotRead) {
  fs::create_directory("dir");
  EXPECT_EQ(ReadSmallFile("dir", 100).outcome, ReadOutcome::NotRegular);
  EXPECT_TRUE(S_ISDIR(ReadSmallFile("dir", 100).mode));
  // /dev/zero never reaches an end, so it has to be refused by its type, even behind a link.
  fs::create_symlink("/dev/zero", "endless");
  EXPECT_EQ(ReadSmallFile("endless", 100).outcome, ReadOutcome::NotRegular);
}

TEST_F(SmallFileTest, AFileWithoutReadPermissionFailsWithTheReason) {
  // Root may read a file of mode 0, so EACCES can be expected only for an ordinary user.
  test::WherePermissionsBind([&] {
    test::WriteText("secret", "x");
    fs::permissions("secret", fs::perms::none);
    const SmallFile f = ReadSmallFile("secret", 100);
    EXPECT_EQ(f.outcome, ReadOutcome::Failed);
    EXPECT_EQ(f.error, EACCES);
  });
}

}  // namespace
}  // namespace drevik
