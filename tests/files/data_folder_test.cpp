#include "files/data_folder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>

#include "tests/case_name.h"
#include "tests/scoped_variable.h"
#include "tests/temp_cwd.h"
#include "tests/where_permissions_bind.h"

namespace drevik {
namespace {

namespace fs = std::filesystem;

struct StandardCase {
  const char* name;
  const char* xdgDataHome;
  const char* home;
  std::optional<fs::path> folder;
};

void PrintTo(const StandardCase& c, std::ostream* os) {
  *os << c.name;
}

class StandardDataFolderTest : public ::testing::TestWithParam<StandardCase> {};

TEST_P(StandardDataFolderTest, FollowsTheXdgRules) {
  const StandardCase& c = GetParam();
  EXPECT_EQ(StandardDataFolder(c.xdgDataHome, c.home), c.folder);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StandardDataFolderTest,
    ::testing::Values(
        StandardCase{"XdgSet", "/data/u", "/home/u", "/data/u/drevik"},
        StandardCase{"XdgSetWithTrailingSlash", "/data/u/", "/home/u", "/data/u/drevik"},
        StandardCase{"XdgSetWithoutHome", "/data/u", nullptr, "/data/u/drevik"},
        StandardCase{"XdgUnset", nullptr, "/home/u", "/home/u/.local/share/drevik"},
        StandardCase{"XdgEmpty", "", "/home/u", "/home/u/.local/share/drevik"},
        StandardCase{"XdgRelativeIsIgnored", "data", "/home/u", "/home/u/.local/share/drevik"},
        StandardCase{"NeitherSet", nullptr, nullptr, std::nullopt},
        StandardCase{"HomeEmpty", nullptr, "", std::nullopt},
        StandardCase{"HomeRelative", "", "home/u", std::nullopt}),
    test::CaseName());

TEST(StandardDataFolderEnvironmentTest, ReadsTheProcesssEnvironment) {
  {
    const test::ScopedVariable xdg("XDG_DATA_HOME", "/data/u");
    EXPECT_EQ(StandardDataFolder(), fs::path("/data/u/drevik"));
  }
  {
    const test::ScopedVariable xdg("XDG_DATA_HOME", "");
    const test::ScopedVariable home("HOME", "/home/u");
    EXPECT_EQ(StandardDataFolder(), fs::path("/home/u/.local/share/drevik"));
  }
}

TEST(StandardDataFolderEnvironmentTest, WithoutHomeTheAccountsHomeFolderServes) {
  const test::ScopedVariable xdg("XDG_DATA_HOME", nullptr);
  const test::ScopedVariable home("HOME", nullptr);
  const std::optional<fs::path> folder = StandardDataFolder();
  ASSERT_TRUE(folder.has_value()) << "every account has a home folder";
  EXPECT_TRUE(folder->is_absolute()) << *folder;
  EXPECT_EQ(folder->filename(), "drevik");
}

class DataFolderTest : public ::testing::Test {
 protected:
  ~DataFolderTest() override { UseDataFolder({}); }

  test::TempCwd cwd_;
};

TEST_F(DataFolderTest, FilesAreInTheCurrentDirectoryUntilAFolderIsChosen) {
  EXPECT_EQ(DataFile("drevik.ini"), fs::path("drevik.ini"));
  UseDataFolder("saved/games");
  EXPECT_EQ(DataFile("drevik.ini"), cwd_.Dir() / "saved/games/drevik.ini")
      << "relative to where the program started, whatever the current directory becomes";
  UseDataFolder({});
  EXPECT_EQ(DataFile("drevik.re"), fs::path("drevik.re"));
}

TEST_F(DataFolderTest, MissingFoldersAreMadeForTheirOwnerAlone) {
  EXPECT_EQ(MakeDataFolder("share/drevik/"), std::nullopt);
  for (const char* made : {"share", "share/drevik"}) {
    ASSERT_TRUE(fs::is_directory(made)) << made;
    EXPECT_EQ(fs::status(made).permissions(), fs::perms::owner_all) << made;
  }
}

TEST_F(DataFolderTest, AFolderAlreadyThereIsLeftAsItIs) {
  fs::create_directory("games");
  fs::permissions("games", fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
  test::WriteText("games/drevik.ini", "[Settings]\n");
  EXPECT_EQ(MakeDataFolder(cwd_.Dir() / "games"), std::nullopt);
  EXPECT_EQ(fs::status("games").permissions(),
            fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
  EXPECT_EQ(test::ReadText("games/drevik.ini"), "[Settings]\n");
}

struct RefusedCase {
  const char* name;
  const char* inTheWay;  // a file of this name is made first
  const char* dir;
  const char* reason;
};

void PrintTo(const RefusedCase& c, std::ostream* os) {
  *os << c.name;
}

class RefusedFolderTest : public DataFolderTest,
                          public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedFolderTest, SaysWhichFolderAndWhyAndTouchesNothing) {
  const RefusedCase& c = GetParam();
  test::WriteText(c.inTheWay, "mine");
  const std::optional<std::string> message = MakeDataFolder(c.dir);
  EXPECT_EQ(message, std::string("Не удалось создать каталог для файлов игры \"") + c.dir +
                         "\": " + c.reason + ".");
  EXPECT_EQ(test::ReadText(c.inTheWay), "mine");
}

INSTANTIATE_TEST_SUITE_P(Cases, RefusedFolderTest,
                         ::testing::Values(RefusedCase{"AFileOfTheFoldersName", "games", "games",
                                                       "там уже есть файл с этим именем"},
                                           RefusedCase{"AFileAboveIt", "share", "share/drevik",
                                                       "часть пути не является каталогом"},
                                           RefusedCase{"AFileFurtherUp", "share", "share/a/drevik",
                                                       "часть пути не является каталогом"}),
                         test::CaseName());

TEST_F(DataFolderTest, AReadOnlyParentIsReported) {
  test::WherePermissionsBind([&] {
    fs::create_directory("locked");
    fs::permissions("locked", fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_EQ(MakeDataFolder("locked/drevik"),
              "Не удалось создать каталог для файлов игры \"locked/drevik\": отказано в доступе.");
    EXPECT_FALSE(fs::exists("locked/drevik"));
  });
}

}  // namespace
}  // namespace drevik
