#include "app/command_line.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "files/data_folder.h"
#include "tests/case_name.h"
#include "tests/scoped_variable.h"
#include "tests/temp_cwd.h"

namespace drevik {
namespace {

namespace fs = std::filesystem;
using Action = CommandLine::Action;
using Folder = CommandLine::Folder;

CommandLine Parse(std::vector<std::string_view> args) {
  return ParseCommandLine(args);
}

struct LineCase {
  const char* name;
  std::vector<std::string_view> args;
  Action action;
  Folder folder;
  fs::path dataDir;
  std::vector<std::string> others;
};

void PrintTo(const LineCase& c, std::ostream* os) {
  *os << c.name;
}

class ParseCommandLineTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(ParseCommandLineTest, ReadsOurOptionsAndLeavesTheRestToQt) {
  const LineCase& c = GetParam();
  const CommandLine line = Parse(c.args);
  EXPECT_EQ(line.action, c.action) << line.mistake;
  EXPECT_EQ(line.folder, c.folder);
  EXPECT_EQ(line.dataDir, c.dataDir);
  EXPECT_EQ(line.others, c.others);
  if (c.action == Action::Run || c.action == Action::Mistake) {
    EXPECT_EQ(line.mistake.empty(), c.action == Action::Run) << line.mistake;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ParseCommandLineTest,
    ::testing::Values(
        LineCase{"Nothing", {}, Action::Run, Folder::Current, {}, {}},
        LineCase{"Help", {"--help"}, Action::Help, Folder::Current, {}, {}},
        LineCase{"ShortHelp", {"-h"}, Action::Help, Folder::Current, {}, {}},
        LineCase{"Version", {"--version"}, Action::Version, Folder::Current, {}, {}},
        LineCase{
            "HelpBeforeVersion", {"--version", "--help"}, Action::Help, Folder::Current, {}, {}},
        LineCase{
            "HelpOverAMistake", {"--data-dir=", "--help"}, Action::Help, Folder::Named, {}, {}},
        LineCase{"DataDirTakesTheNextArgumentWhateverItIs",
                 {"--data-dir", "--help"},
                 Action::Run,
                 Folder::Named,
                 "--help",
                 {}},
        LineCase{
            "HelpOverAMissingDir", {"--help", "--data-dir"}, Action::Help, Folder::Named, {}, {}},
        LineCase{"DataDir", {"--data-dir", "games"}, Action::Run, Folder::Named, "games", {}},
        LineCase{
            "DataDirJoined", {"--data-dir=/tmp/a b"}, Action::Run, Folder::Named, "/tmp/a b", {}},
        LineCase{"UserData", {"--user-data"}, Action::Run, Folder::Standard, {}, {}},
        LineCase{"QtOptionsPassOn",
                 {"-platform", "offscreen", "--data-dir", "d", "-style", "fusion"},
                 Action::Run,
                 Folder::Named,
                 "d",
                 {"-platform", "offscreen", "-style", "fusion"}},
        LineCase{"QtOptionsWithTheirValuesJoinedOrWithTwoDashes",
                 {"-style=fusion", "--platform", "offscreen", "-reverse", "--qwindowtitle=T"},
                 Action::Run,
                 Folder::Current,
                 {},
                 {"-style=fusion", "--platform", "offscreen", "-reverse", "--qwindowtitle=T"}},
        LineCase{"UnknownIsAMistakeBeforeQtStarts",
                 {"--bogus"},
                 Action::Mistake,
                 Folder::Current,
                 {},
                 {}},
        LineCase{
            "QtOptionWithoutItsValue", {"-platform"}, Action::Mistake, Folder::Current, {}, {}},
        LineCase{"QtSwitchWithAValue", {"-reverse=1"}, Action::Mistake, Folder::Current, {}, {}},
        LineCase{"HelpOverAnUnknownOption",
                 {"--bogus", "--help"},
                 Action::Help,
                 Folder::Current,
                 {},
                 {}},
        LineCase{"DataDirWithoutDir", {"--data-dir"}, Action::Mistake, Folder::Named, {}, {}},
        LineCase{"DataDirEmpty", {"--data-dir="}, Action::Mistake, Folder::Named, {}, {}},
        LineCase{"TwoFolders",
                 {"--user-data", "--data-dir", "d"},
                 Action::Mistake,
                 Folder::Named,
                 "d",
                 {}},
        LineCase{"OneFolderTwice",
                 {"--user-data", "--user-data"},
                 Action::Mistake,
                 Folder::Standard,
                 {},
                 {}}),
    test::CaseName());

TEST(CommandLineTest, MistakesSayWhatIsWrong) {
  EXPECT_EQ(Parse({"--data-dir"}).mistake, "После --data-dir нужно имя каталога.");
  EXPECT_EQ(Parse({"--data-dir", "a", "--user-data"}).mistake,
            "Каталог для файлов игры можно задать только один раз (--data-dir или --user-data).");
  EXPECT_EQ(UnknownArgument("-x"), "Неизвестный параметр \"-x\".");
  EXPECT_EQ(Parse({"-x", "--bogus"}).mistake, "Неизвестный параметр \"-x\".") << "the first";
  EXPECT_EQ(MistakeText("Неизвестный параметр \"-x\"."),
            "drevik: Неизвестный параметр \"-x\".\nИспользование: drevik [ПАРАМЕТРЫ]\n"
            "Подробнее: drevik --help\n");
}

TEST(CommandLineTest, HostOpensATableAndListenNamesItsAddress) {
  const CommandLine line = Parse({"--host", "--listen", "127.0.0.1", "--data-dir", "d"});
  EXPECT_EQ(line.action, Action::Run) << line.mistake;
  EXPECT_TRUE(line.host);
  EXPECT_EQ(line.listen, "127.0.0.1");
  EXPECT_EQ(Parse({"--listen=::1"}).listen, "::1");
  EXPECT_FALSE(Parse({}).host);
  EXPECT_EQ(Parse({"--host", "--listen"}).mistake, "После --listen нужен адрес.");
  EXPECT_EQ(Parse({"--hots"}).action, Action::Mistake);
}

TEST(CommandLineTest, HelpNamesEveryOptionAndVersionIsTheProjects) {
  const std::string help = HelpText();
  for (const char* option :
       {"--data-dir", "--user-data", "--host", "--listen", "--help", "--version"}) {
    EXPECT_NE(help.find(option), std::string::npos) << option;
  }
  EXPECT_EQ(VersionText(), std::string("drevik ") + DREVIK_TEST_VERSION + "\n");
}

class ChooseDataFolderTest : public ::testing::Test {
 protected:
  ~ChooseDataFolderTest() override { UseDataFolder({}); }

  test::TempCwd cwd_;
};

TEST_F(ChooseDataFolderTest, WithoutOptionsTheFilesStayInTheCurrentDirectory) {
  EXPECT_EQ(ChooseDataFolder(Parse({})), std::nullopt);
  EXPECT_EQ(DataFile("drevik.ini"), fs::path("drevik.ini"));
  EXPECT_TRUE(fs::is_empty(cwd_.Dir()));
}

TEST_F(ChooseDataFolderTest, ANamedFolderIsMadeAndUsed) {
  EXPECT_EQ(ChooseDataFolder(Parse({"--data-dir", "a/b"})), std::nullopt);
  EXPECT_TRUE(fs::is_directory("a/b"));
  EXPECT_EQ(DataFile("drevik.re"), cwd_.Dir() / "a/b/drevik.re");
}

TEST_F(ChooseDataFolderTest, TheStandardFolderFollowsTheEnvironment) {
  const test::ScopedVariable xdg("XDG_DATA_HOME", (cwd_.Dir() / "data").c_str());
  EXPECT_EQ(ChooseDataFolder(Parse({"--user-data"})), std::nullopt);
  EXPECT_TRUE(fs::is_directory("data/drevik"));
  EXPECT_EQ(DataFile("drevik.ini"), cwd_.Dir() / "data/drevik/drevik.ini");
}

TEST_F(ChooseDataFolderTest, AFolderThatCannotBeMadeIsReportedAndNotUsed) {
  test::WriteText("games", "");
  EXPECT_EQ(ChooseDataFolder(Parse({"--data-dir", "games"})),
            "Не удалось создать каталог для файлов игры \"games\": там уже есть файл с этим "
            "именем.");
  EXPECT_EQ(DataFile("drevik.ini"), fs::path("drevik.ini"));
}

}  // namespace
}  // namespace drevik
