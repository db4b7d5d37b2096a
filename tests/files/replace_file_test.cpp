/*
 * Exercises ReplaceFile and RemoveStaleTemporaries against real files in a temporary working
 * directory. A test sets up files, links or modes, makes the call, then checks the reported
 * outcome together with what is on disk: contents, permissions and, in many tests, the full list
 * of names, which would betray a leftover temporary. Relative paths tie everything to the
 * fixture's directory, so the fixture has to exist before a file is touched.
 */
#include "files/replace_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/file_size_limit.h"
#include "tests/temp_cwd.h"

namespace drevik {
namespace {

namespace fs = std::filesystem;
using WriteOutcome = Replaced::Outcome;
using test::ReadText;
using test::WriteText;

// The names in a directory, sorted.
std::vector<std::string> Names(const fs::path& dir = ".") {
  std::vector<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(dir)) {
    names.push_back(entry.path().filename().string());
  }
  // directory_iterator gives entries in no set order, so comparing with a fixed list needs the
  // sort.
  std::sort(names.begin(), names.end());
  return names;
}

// Reads the mode of the path itself: symlink_status does not follow a link, so a link put in the
// file's place would not show its target's mode.
fs::perms Permissions(const fs::path& path) {
  return fs::symlink_status(path).permissions();
}

class ReplaceFileTest : public ::testing::Test {
 protected:
  test::TempCwd cwd_;
};

TEST_F(ReplaceFileTest, ANewFileIsWrittenAndNothingElseIsLeft) {
  const Replaced r = ReplaceFile("club", "new", Links::WriteThrough);
  EXPECT_EQ(r.outcome, WriteOutcome::Written);
  EXPECT_FALSE(r.existed);
  EXPECT_EQ(ReadText("club"), "new");
  EXPECT_EQ(Names(), std::vector<std::string>{"club"});
}

TEST_F(ReplaceFileTest, AFileIsReplacedKeepingItsPermissions) {
  WriteText("club", "old");
  // Mode 0660 differs from the 0600 a new file gets, so a replacement that did not carry the old
  // mode over would fail the check below.
  fs::permissions("club", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                              fs::perms::group_write);
  const Replaced r = ReplaceFile("club", "new", Links::WriteThrough);
  EXPECT_EQ(r.outcome, WriteOutcome::Written);
  EXPECT_TRUE(r.existed);
  EXPECT_EQ(ReadText("club"), "new");
  EXPECT_EQ(Permissions("club"), fs::perms::owner_read | fs::perms::owner_write |
                                     fs::perms::group_read | fs::perms::group_write);
  EXPECT_EQ(Names(), std::vector<std::string>{"club"});
}

TEST_F(ReplaceFileTest, ANewFileIsThePlayersAloneAndAnExportFollowsTheUmask) {
  // The umask belongs to the whole process, so it is put back before the modes are checked. The
  // calls in between use EXPECT, which does not leave the test on failure, so the restore is
  // reached. With 022 the shared file gets 0666 less 022, that is 0644, while the private one is
  // 0600.
  const mode_t old = ::umask(022);
  EXPECT_EQ(ReplaceFile("club", "new", Links::WriteThrough).outcome, WriteOutcome::Written);
  EXPECT_EQ(ReplaceFile("deals.csv", "a,b", Links::WriteThrough, NewFile::Shared).outcome,
            WriteOutcome::Written);
  ::umask(old);
  EXPECT_EQ(Permissions("club"), fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(Permissions("deals.csv"), fs::perms::owner_read | fs::perms::owner_write |
                                          fs::perms::group_read | fs::perms::others_read);
}

// What a kill while writing leaves, and what else may bear a like name: only the program's
// own temporaries untouched for a minute go.
TEST_F(ReplaceFileTest, StaleTemporariesOfTheFileAreRemovedAndNothingElse) {
  fs::create_directory("elsewhere");
  // The link dangles, since elsewhere/drevik.sav is never made; its temporaries are still sought
  // in elsewhere, the folder the link leads to.
  fs::create_symlink("elsewhere/drevik.sav", "drevik.sav");
  const auto aged = [](const fs::path& path) {
    fs::last_write_time(path, fs::file_time_type::clock::now() - std::chrono::minutes(2));
  };
  // A name counts only with ".tmp-" and exactly eight letters or digits after the file's own name:
  // "short" has five, and "Ab3dE6g!" has eight characters but ends in a sign.
  const struct {
    fs::path path;
    bool stale;  // made two minutes ago
    bool removed;
  } cases[] = {
      {"drevik.ini.tmp-Ab3dE6gH", true, true},   {"elsewhere/drevik.sav.tmp-ZZZZZZZZ", true, true},
      {"drevik.ini.tmp-Kq9mW2xR", false, false},  // another copy of the program writes it now
      {"drevik.ini.tmp-short", true, false},     {"drevik.ini.tmp-Ab3dE6g!", true, false},
      {"drevik.re.tmp-Ab3dE6gH", true, false},   // another file's
      {"drevik.sav.tmp-Ab3dE6gH", true, false},  // beside the link, not where it leads
      {"drevik.ini.bak", true, false},
  };
  for (const auto& c : cases) {
    // Writing sets the modification time to now, so the ageing has to come after it.
    WriteText(c.path, "half");
    if (c.stale)
      aged(c.path);
  }
  fs::create_directory("drevik.ini.tmp-Dir45678");
  aged("drevik.ini.tmp-Dir45678");
  // The name fits the pattern and the file it leads to is two minutes old, yet the link has to
  // survive.
  fs::create_symlink("drevik.ini.bak", "drevik.ini.tmp-Lnk45678");
  RemoveStaleTemporaries("drevik.ini");
  RemoveStaleTemporaries("drevik.sav");
  for (const auto& c : cases)
    EXPECT_EQ(fs::exists(c.path), !c.removed) << c.path;
  EXPECT_TRUE(fs::is_directory("drevik.ini.tmp-Dir45678"));
  EXPECT_TRUE(fs::is_symlink("drevik.ini.tmp-Lnk45678"));
}

TEST_F(ReplaceFileTest, APlantedTemporaryLinkLeavesItsTargetUntouched) {
  WriteText("letter", "dear");
  fs::create_symlink("letter", "club.tmp");
  ASSERT_EQ(ReplaceFile("club", "new", Links::WriteThrough).outcome, WriteOutcome::Written);
  EXPECT_EQ(ReadText("letter"), "dear");
  EXPECT_TRUE(fs::is_symlink("club.tmp"));
  EXPECT_EQ(ReadText("club"), "new");
}

TEST_F(ReplaceFileTest, WritingThroughALinkReplacesWhereItLeadsAndTheLinkStays) {
  fs::create_directories("shared");
  WriteText("shared/club", "old");
  fs::create_symlink("shared/club", "club");
  ASSERT_EQ(ReplaceFile("club", "new", Links::WriteThrough).outcome, WriteOutcome::Written);
  EXPECT_TRUE(fs::is_symlink("club"));
  EXPECT_EQ(ReadText("shared/club"), "new");
  EXPECT_EQ(Names(), (std::vector<std::string>{"club", "shared"}));
  EXPECT_EQ(Names("shared"), std::vector<std::string>{"club"}) << "the temporary file went there";
}

TEST_F(ReplaceFileTest, AChainOfLinksAndADanglingLinkLeadToTheirEnd) {
  fs::create_directories("a/b");
  // A relative link is resolved from its own directory: club leads to a/middle, and "b/end" read
  // from a gives a/b/end. That file does not exist yet, so the write creates it.
  fs::create_symlink("b/end", "a/middle");
  fs::create_symlink("a/middle", "club");
  ASSERT_EQ(ReplaceFile("club", "new", Links::WriteThrough).outcome, WriteOutcome::Written);
  EXPECT_EQ(ReadText("a/b/end"), "new");
  EXPECT_TRUE(fs::is_symlink("club"));
  EXPECT_TRUE(fs::is_symlink("a/middle"));
}

TEST_F(ReplaceFileTest, ALoopOfLinksFails) {
  fs::create_symlink("two", "one");
  fs::create_symlink("one", "two");
  const Replaced r = ReplaceFile("one", "new", Links::WriteThrough);
  EXPECT_EQ(r.outcome, WriteOutcome::Failed);
  EXPECT_EQ(r.error, ELOOP);
}

TEST_F(ReplaceFileTest, ReplacingALinkLeavesWhereItLeadUntouched) {
  WriteText("letter", "dear");
  fs::create_symlink("letter", "backup");
  ASSERT_EQ(ReplaceFile("backup", "copy", Links::Replace).outcome, WriteOutcome::Written);
  EXPECT_FALSE(fs::is_symlink("backup"));
  EXPECT_EQ(ReadText("backup"), "copy");
  EXPECT_EQ(ReadText("letter"), "dear");
}

TEST_F(ReplaceFileTest, AReadOnlyFileIsLeftAsItIs) {
  WriteText("club", "old");
  // Mode 0444 in a writable directory: a rename onto club would be allowed there, since it needs
  // rights on the directory and not on the file. The refusal therefore has to come from the file's
  // own mode, under either link policy.
  fs::permissions("club", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  for (const Links links : {Links::WriteThrough, Links::Replace}) {
    const Replaced r = ReplaceFile("club", "new", links);
    EXPECT_EQ(r.outcome, WriteOutcome::ReadOnly);
    EXPECT_EQ(ReadText("club"), "old");
    EXPECT_EQ(Permissions("club"),
              fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  }
  EXPECT_EQ(Names(), std::vector<std::string>{"club"});
}

TEST_F(ReplaceFileTest, DirectoriesAndPipesAreNotReplaced) {
  fs::create_directory("dir");
  ASSERT_EQ(::mkfifo("pipe", 0644), 0);
  for (const char* name : {"dir", "pipe"}) {
    const Replaced r = ReplaceFile(name, "new", Links::WriteThrough);
    EXPECT_EQ(r.outcome, WriteOutcome::NotRegular) << name;
  }
  EXPECT_TRUE(fs::is_directory("dir"));
  EXPECT_TRUE(fs::is_fifo("pipe"));
  EXPECT_EQ(Names(), (std::vector<std::string>{"dir", "pipe"}));
}

TEST_F(ReplaceFileTest, AWriteFailingHalfWayLeavesTheOldFileWholeAndNoTemporaryFile) {
  WriteText("club", "old");
  Replaced r;
  {
    // Writing 100 bytes passes the limit of 10 and fails with EFBIG. The inner block ends the
    // limit's life before the checks, and r is declared outside it so that the result survives.
    test::FileSizeLimit limit(10);
    r = ReplaceFile("club", std::string(100, 'x'), Links::WriteThrough);
  }
  EXPECT_EQ(r.outcome, WriteOutcome::Failed);
  EXPECT_EQ(r.error, EFBIG);
  EXPECT_TRUE(r.existed);
  EXPECT_EQ(ReadText("club"), "old");
  EXPECT_EQ(Names(), std::vector<std::string>{"club"});
}

TEST_F(ReplaceFileTest, AMissingDirectoryFailsAndSaysThereWasNoFile) {
  // Parent directories are not created on demand: the call reports ENOENT instead.
  const Replaced r = ReplaceFile("absent/club", "new", Links::WriteThrough);
  EXPECT_EQ(r.outcome, WriteOutcome::Failed);
  EXPECT_EQ(r.error, ENOENT);
  EXPECT_FALSE(r.existed);
}

}  // namespace
}  // namespace drevik
