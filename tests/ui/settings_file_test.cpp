#include "ui/settings_file.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/file_size_limit.h"
#include "tests/idle_pipe.h"
#include "tests/temp_cwd.h"
#include "ui/ini_file.h"

namespace drevik {
namespace {

namespace fs = std::filesystem;

// The names in a directory, sorted.
std::vector<std::string> Names(const fs::path& dir) {
  std::vector<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(dir)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

constexpr fs::perms ReadOnly =
    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;

// Each test works in a fresh current directory of its own.
class SettingsFileTest : public ::testing::Test {
 protected:
  void WriteFile(const std::string& text) { test::WriteText(file_, text); }
  std::string ReadFile() const { return test::ReadText(file_); }
  Settings ReadWith(const std::string& key, const std::string& value) {
    WriteFile("[Settings]\n" + key + "=" + value + "\n");
    return ReadSettings(file_);
  }

  test::TempCwd dir_;
  fs::path file_ = dir_.Dir() / SettingsFileName;
};

TEST_F(SettingsFileTest, NoFileGivesEveryDefault) {
  const Settings s = ReadSettings(file_);
  EXPECT_EQ(s.TableColour, 0u);
  EXPECT_EQ(s.HighlightColour, 13434794u);
  EXPECT_EQ(s.CardBack, 1);
  EXPECT_TRUE(s.HighlightPlayable);
  EXPECT_EQ(s.MessageColour, 0u);
  EXPECT_EQ(s.TalkColour, 0u);
  EXPECT_EQ(s.TableBackground, 0);
  EXPECT_EQ(s.AnimationStep, 20);
  EXPECT_EQ(RulesToInt(s.Rules), 367);
  EXPECT_EQ(s.Left, 100);
  EXPECT_EQ(s.Top, 50);
  EXPECT_EQ(s.Width, 600);
  EXPECT_EQ(s.Height, 450);
  EXPECT_EQ(s.State, WindowState::Normal);
  EXPECT_FALSE(fs::exists(file_)) << "reading never creates the file";
}

TEST_F(SettingsFileTest, SpeedOutsideItsRangeBecomesTwenty) {
  const struct {
    const char* written;
    int read;
  } cases[] = {{"3", 20}, {"51", 20}, {"5", 5},     {"50", 50},
               {"0", 20}, {"-7", 20}, {"0x14", 20}, {"0x1E", 30}};
  for (const auto& c : cases) {
    EXPECT_EQ(ReadWith("ASpeed", c.written).AnimationStep, c.read) << c.written;
  }
}

TEST_F(SettingsFileTest, TheOpponentsAreReadByTheirNumberAndAnyOtherValueKeepsTheClassicOnes) {
  const struct {
    const char* written;
    PlayerKind read;
  } cases[] = {
      {"1", PlayerKind::Strong},    {"0x1", PlayerKind::Strong}, {"0", PlayerKind::Classic},
      {"2", PlayerKind::Master},    {"3", PlayerKind::Novice},   {"0x3", PlayerKind::Novice},
      {"4", PlayerKind::Classic},   {"-1", PlayerKind::Classic}, {"", PlayerKind::Classic},
      {"yes", PlayerKind::Classic}, {"256", PlayerKind::Classic}};
  for (const auto& c : cases) {
    EXPECT_EQ(ReadWith("Opponents", c.written).Opponents, c.read) << c.written;
  }
}

TEST_F(SettingsFileTest, TheOpponentsKeyIsWrittenOnceOthersThanTheClassicOnesWereChosen) {
  Settings s;
  ASSERT_TRUE(WriteSettings(file_, s));
  EXPECT_EQ(ReadFile().find("Opponents"), std::string::npos) << "a file as before";
  const struct {
    PlayerKind kind;
    const char* line;
  } rounds[] = {{PlayerKind::Strong, "Opponents=1\n"},
                {PlayerKind::Master, "Opponents=2\n"},
                {PlayerKind::Novice, "Opponents=3\n"},
                {PlayerKind::Classic, "Opponents=0\n"}};
  for (const auto& r : rounds) {
    s.Opponents = r.kind;
    ASSERT_TRUE(WriteSettings(file_, s));
    EXPECT_NE(ReadFile().find(r.line), std::string::npos) << r.line;
    EXPECT_EQ(ReadSettings(file_).Opponents, r.kind) << r.line;
  }
}

TEST_F(SettingsFileTest, ThePaceIsReadOnlyFromValuesTheDialogOffers) {
  const struct {
    const char* written;
    int pause;
  } cases[] = {{"", 0},     {"0", 0},   {"100", 100},  {"1500", 1500}, {"1600", 0},
               {"-100", 0}, {"150", 0}, {"0x64", 100}, {"soon", 0}};
  for (const auto& c : cases)
    EXPECT_EQ(ReadWith("CardPause", c.written).CardPauseMs, c.pause) << c.written;
  const struct {
    const char* written;
    bool itself;
  } takes[] = {{"1", true}, {"0", false}, {"2", false}, {"", false}, {"yes", false}};
  for (const auto& c : takes)
    EXPECT_EQ(ReadWith("TakeTrick", c.written).TakeTrickItself, c.itself) << c.written;
  EXPECT_EQ(ReadSettings(file_).CardPauseMs, 0) << "no key: the pace as always";
}

TEST_F(SettingsFileTest, ThePaceKeysAreWrittenOnceChosenAndKept) {
  Settings s;
  ASSERT_TRUE(WriteSettings(file_, s));
  EXPECT_EQ(ReadFile().find("CardPause"), std::string::npos) << "a file as before";
  EXPECT_EQ(ReadFile().find("TakeTrick"), std::string::npos);
  s.CardPauseMs = 700;
  s.TakeTrickItself = true;
  ASSERT_TRUE(WriteSettings(file_, s));
  EXPECT_NE(ReadFile().find("CardPause=700\n"), std::string::npos);
  EXPECT_NE(ReadFile().find("TakeTrick=1\n"), std::string::npos);
  EXPECT_EQ(ReadSettings(file_), s);
  s.CardPauseMs = 0;
  s.TakeTrickItself = false;
  ASSERT_TRUE(WriteSettings(file_, s));
  EXPECT_NE(ReadFile().find("CardPause=0\n"), std::string::npos) << "turned off, still said";
  EXPECT_NE(ReadFile().find("TakeTrick=0\n"), std::string::npos);
  EXPECT_EQ(ReadSettings(file_), s);
}

TEST_F(SettingsFileTest, TheLanguageKeyRoundTripsAndAFileWithoutItFollowsTheDesktop) {
  WriteFile("[Settings]\nASpeed=30\n");
  Settings s = ReadSettings(file_);
  EXPECT_EQ(s.Language, std::nullopt);
  ASSERT_TRUE(WriteSettings(file_, s));
  EXPECT_EQ(ReadFile().find("Language"), std::string::npos) << "a file as before";
  EXPECT_EQ(ReadSettings(file_).Language, std::nullopt);
  for (Language language : {Language::English, Language::Russian}) {
    s.Language = language;
    ASSERT_TRUE(WriteSettings(file_, s));
    EXPECT_EQ(ReadSettings(file_).Language, language) << ReadFile();
  }
  EXPECT_NE(ReadFile().find("Language=ru\n"), std::string::npos) << ReadFile();
  EXPECT_NE(ReadFile().find("ASpeed=30\n"), std::string::npos) << "the rest stays";
}

TEST_F(SettingsFileTest, OnlyTheTwoCodesChooseALanguage) {
  const struct {
    const char* written;
    LanguageChoice read;
  } cases[] = {{"en", Language::English}, {"ru", Language::Russian}, {"EN", std::nullopt},
               {"de", std::nullopt},      {"", std::nullopt},        {"1", std::nullopt}};
  for (const auto& c : cases) {
    EXPECT_EQ(ReadWith("Language", c.written).Language, c.read) << c.written;
  }
}

TEST(DesktopLanguage, EnglishOnlyWhereTheLocaleSaysSo) {
  const struct {
    const char* language;
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    Language speaks;
  } cases[] = {
      {"", "", "", "", Language::Russian},
      {"", "", "", "C", Language::Russian},
      {"", "", "", "C.UTF-8", Language::Russian},
      {"", "", "", "POSIX", Language::Russian},
      {"en", "", "", "C", Language::Russian},  // the C locale ignores LANGUAGE
      {"", "", "", "en_US.UTF-8", Language::English},
      {"", "", "", "en_GB", Language::English},
      {"", "", "", "ru_RU.UTF-8", Language::Russian},
      {"", "", "", "de_DE.UTF-8", Language::Russian},
      {"en_GB:ru", "", "", "ru_RU.UTF-8", Language::English},
      {"ru:en", "", "", "en_US.UTF-8", Language::Russian},
      {"", "ru_RU.UTF-8", "", "en_US.UTF-8", Language::Russian},
      {"", "", "en_US.UTF-8", "ru_RU.UTF-8", Language::English},
      {"", "C", "", "en_US.UTF-8", Language::Russian},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DesktopLanguage(c.language, c.lcAll, c.lcMessages, c.lang), c.speaks)
        << c.language << " | " << c.lcAll << " | " << c.lcMessages << " | " << c.lang;
  }
}

TEST_F(SettingsFileTest, IntegersAreDecimalOrHexadecimal) {
  const struct {
    const char* written;
    int rules;
  } cases[] = {{"0x16F", 367},   {"0X16f", 367},    {"367", 367},
               {" 1024 ", 1024}, {"0x10400", 1024}, {"+5", 5}};
  for (const auto& c : cases) {
    EXPECT_EQ(RulesToInt(ReadWith("Rules", c.written).Rules), c.rules) << c.written;
  }
}

TEST_F(SettingsFileTest, GarbageFallsBackToTheDefault) {
  for (const char* garbage : {"", "abc", "12abc", "0x", "0xZZ", "1.5", "--3", "99999999999",
                              "2147483648", "0x100000000", "\xd0\xa4"}) {
    const Settings s = [&] {
      WriteFile(std::string("[Settings]\nASpeed=") + garbage + "\nRules=" + garbage +
                "\nHotColor=" + garbage + "\nHoTHotCards=" + garbage + "\nBGround=" + garbage +
                "\n[Position]\nLeft=" + garbage + "\nState=" + garbage + "\n");
      return ReadSettings(file_);
    }();
    EXPECT_EQ(s, Settings{}) << garbage;
  }
}

TEST_F(SettingsFileTest, ColoursKeepAllThirtyTwoBits) {
  EXPECT_EQ(ReadWith("DeskColor", "0x80000005").TableColour, 0x80000005u);
  EXPECT_EQ(ReadWith("DeskColor", "-2147483643").TableColour, 0x80000005u);
  EXPECT_EQ(ReadWith("DFColor", "255").TalkColour, 255u);
}

TEST_F(SettingsFileTest, BackAndBackgroundOutOfRangeFallBackWithoutFailing) {
  const struct {
    const char* key;
    const char* written;
    int back;
    int background;
  } cases[] = {
      {"BGround", "3", 3, 0},   {"BGround", "4", 1, 0},
      {"BGround", "-1", 1, 0},  {"BGround", "258", 2, 0},  // only the lowest 8 bits count
      {"DeskTop", "7", 1, 7},   {"DeskTop", "8", 1, 0},
      {"DeskTop", "255", 1, 0}, {"DeskTop", "261", 1, 5},
  };
  for (const auto& c : cases) {
    const Settings s = ReadWith(c.key, c.written);
    EXPECT_EQ(s.CardBack, c.back) << c.key << "=" << c.written;
    EXPECT_EQ(s.TableBackground, c.background) << c.key << "=" << c.written;
  }
}

TEST_F(SettingsFileTest, NamesIgnoreLetterCaseAndStateTwoMeansMaximised) {
  WriteFile("[settings]\r\nhothotcards=0\r\n[POSITION]\r\nstate=2\r\nWIDTH=800\r\n");
  const Settings s = ReadSettings(file_);
  EXPECT_FALSE(s.HighlightPlayable);
  EXPECT_EQ(s.State, WindowState::Maximized);
  EXPECT_EQ(s.Width, 800);
  for (const char* state : {"0", "1", "3", "x"}) {
    WriteFile(std::string("[Position]\nState=") + state + "\n");
    EXPECT_EQ(ReadSettings(file_).State, WindowState::Normal) << state;
  }
}

TEST_F(SettingsFileTest, AByteOrderMarkBeforeTheFirstSectionIsIgnored) {
  // Some editors put one at the start of a text file they save.
  WriteFile("\xEF\xBB\xBF[Settings]\nASpeed=45\n");
  EXPECT_EQ(ReadSettings(file_).AnimationStep, 45);
  Settings s;
  s.AnimationStep = 30;
  ASSERT_TRUE(WriteSettings(file_, s));
  const std::string text = ReadFile();
  EXPECT_EQ(text.find("[Settings]"), text.rfind("[Settings]")) << text;
  EXPECT_EQ(ReadSettings(file_).AnimationStep, 30);
}

TEST_F(SettingsFileTest, WritesEveryKeyInOrderAndReadsItBack) {
  Settings s;
  s.TableColour = 0x008000;
  s.HighlightColour = 0xFF;
  s.CardBack = 3;
  s.HighlightPlayable = false;
  s.MessageColour = 0xFF0000;
  s.TalkColour = 0x00FFFF;
  s.TableBackground = 6;
  s.AnimationStep = 35;
  s.Rules = IntToRules(1024);
  s.Left = 7;
  s.Top = -3;
  s.Width = 700;
  s.Height = 500;
  ASSERT_TRUE(WriteSettings(file_, s));
  EXPECT_EQ(ReadFile(),
            "[Settings]\nBGround=3\nDeskColor=32768\nHotColor=255\nMyWords=16711680\n"
            "DFColor=65535\nDeskTop=6\nHoTHotCards=0\nASpeed=35\nRules=1024\n\n"
            "[Position]\nLeft=7\nTop=-3\nWidth=700\nHeight=500\nState=0\n");
  EXPECT_EQ(ReadSettings(file_), s);
  EXPECT_EQ(Names(dir_.Dir()), std::vector<std::string>{SettingsFileName});
}

TEST_F(SettingsFileTest, MaximisedCloseWritesStateTwoAndKeepsEarlierBounds) {
  Settings normal;
  normal.Left = 30;
  normal.Width = 640;
  ASSERT_TRUE(WriteSettings(file_, normal));

  Settings maximised = normal;
  maximised.Left = 0;
  maximised.Width = 1920;
  maximised.State = WindowState::Maximized;
  ASSERT_TRUE(WriteSettings(file_, maximised));

  const std::string text = ReadFile();
  EXPECT_NE(text.find("State=2"), std::string::npos);
  EXPECT_NE(text.find("Left=30"), std::string::npos);
  EXPECT_EQ(text.find("1920"), std::string::npos);
  const Settings back = ReadSettings(file_);
  EXPECT_EQ(back.State, WindowState::Maximized);
  EXPECT_EQ(back.Left, 30);
  EXPECT_EQ(back.Width, 640);
}

TEST_F(SettingsFileTest, MaximisedCloseWithoutAFileWritesNoBounds) {
  Settings s;
  s.State = WindowState::Maximized;
  ASSERT_TRUE(WriteSettings(file_, s));
  const std::string text = ReadFile();
  EXPECT_EQ(text.find("Left="), std::string::npos);
  EXPECT_EQ(text.find("Height="), std::string::npos);
  EXPECT_NE(text.find("[Position]\nState=2\n"), std::string::npos);
}

TEST_F(SettingsFileTest, MinimisedCloseComesBackNormal) {
  Settings s;
  s.State = WindowState::Minimized;
  ASSERT_TRUE(WriteSettings(file_, s));
  EXPECT_NE(ReadFile().find("State=1"), std::string::npos);
  EXPECT_EQ(ReadSettings(file_).State, WindowState::Normal);
}

TEST_F(SettingsFileTest, WritingKeepsWhatElseTheFileHolds) {
  WriteFile("; my notes\n[Extra]\nFoo=bar\n\n[Settings]\nASpeed=0x10\nMine=1\n");
  ASSERT_TRUE(WriteSettings(file_, Settings{}));
  const IniFile ini = IniFile::Parse(ReadFile());
  EXPECT_EQ(ini.ReadString("Extra", "Foo"), "bar");
  EXPECT_EQ(ini.ReadInteger("Settings", "Mine"), 1);
  EXPECT_EQ(ini.ReadInteger("Settings", "ASpeed"), 20);
  EXPECT_EQ(ReadFile().rfind("; my notes\n", 0), 0u);
}

TEST_F(SettingsFileTest, AFileThatCannotBeWrittenFailsAndLeavesTheOldOneWhole) {
  Settings old;
  old.AnimationStep = 45;
  ASSERT_TRUE(WriteSettings(file_, old));
  const std::string before = ReadFile();
  Settings changed;
  changed.AnimationStep = 5;
  {
    // A full disk makes the write fail even for root.
    test::FileSizeLimit limit(before.size() / 2);
    EXPECT_FALSE(WriteSettings(file_, changed));
  }
  EXPECT_EQ(ReadFile(), before);
  EXPECT_EQ(Names(dir_.Dir()), std::vector<std::string>{SettingsFileName});
}

TEST_F(SettingsFileTest, AMissingDirectoryFailsQuietly) {
  EXPECT_FALSE(WriteSettings(dir_.Dir() / "absent" / SettingsFileName, Settings{}));
}

TEST_F(SettingsFileTest, TwoByteOrderMarksHideNothingAndStayWhereTheyAre) {
  const std::string marks = "\xEF\xBB\xBF\xEF\xBB\xBF";
  WriteFile(marks + "[Settings]\nASpeed=45\n");
  EXPECT_EQ(ReadSettings(file_).AnimationStep, 45);
  Settings s;
  s.AnimationStep = 30;
  ASSERT_TRUE(WriteSettings(file_, s));
  const std::string text = ReadFile();
  EXPECT_EQ(text.rfind(marks + "[Settings]\nASpeed=30\nBGround=1\n", 0), 0u) << text;
  EXPECT_EQ(text.find("[Settings]"), text.rfind("[Settings]")) << text;
  EXPECT_EQ(ReadSettings(file_).AnimationStep, 30);
}

TEST(IniFile, ParseWriteParseIsStable) {
  const char* const texts[] = {
      "\xEF\xBB\xBF\xEF\xBB\xBF[a]\n",  // the fuzzer's smallest case
      "\xEF\xBB\xBF\xEF\xBB\xBF[Settings]\r\nASpeed=45\r\n",
      "[a]\n[b]\nx=1",
      "x=1\r\r\n[a]\r\n\r\n",
      "",
      "\n\n[]\n=\n[ a ]\n",
  };
  for (const char* text : texts) {
    const std::string once = IniFile::Parse(text).Text();
    EXPECT_EQ(IniFile::Parse(once).Text(), once) << text;
    IniFile ini = IniFile::Parse(text);
    PutSettings(ini, Settings{});
    const std::string written = ini.Text();
    EXPECT_EQ(IniFile::Parse(written).Text(), written) << text;
    EXPECT_EQ(SettingsOf(IniFile::Parse(written)), Settings{}) << text;
  }
}

TEST_F(SettingsFileTest, LineEndingsAreKept) {
  const struct {
    const char* before;
    const char* after;
  } cases[] = {
      {"[Settings]\r\nASpeed=45\r\n; mine\r\n",
       "[Settings]\r\nASpeed=30\r\n; mine\r\nBGround=1\r\n"},
      {"[Settings]\nASpeed=45\r\r\n", "[Settings]\nASpeed=30\r\r\nBGround=1\n"},
  };
  Settings s;
  s.AnimationStep = 30;
  for (const auto& c : cases) {
    WriteFile(c.before);
    ASSERT_TRUE(WriteSettings(file_, s));
    const std::string text = ReadFile();
    EXPECT_EQ(text.rfind(c.after, 0), 0u) << text;
    ASSERT_TRUE(WriteSettings(file_, s));
    EXPECT_EQ(ReadFile(), text) << "a second save changes nothing";
  }
}

TEST_F(SettingsFileTest, ANewSectionInACrlfFileHasCrlfLines) {
  WriteFile("[Settings]\r\nASpeed=45\r\n");
  ASSERT_TRUE(WriteSettings(file_, Settings{}));
  const std::string text = ReadFile();
  EXPECT_NE(text.find("\r\n\r\n[Position]\r\nLeft=100\r\n"), std::string::npos) << text;
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), std::count(text.begin(), text.end(), '\r'))
      << text;
}

TEST_F(SettingsFileTest, AReadOnlyFileIsNotWrittenAndSaysSo) {
  WriteFile("[Settings]\nASpeed=45\n");
  fs::permissions(file_, ReadOnly);
  EXPECT_EQ(ReadSettings(file_).AnimationStep, 45);
  const std::optional<std::string> trouble = SettingsFileTrouble(file_);
  ASSERT_TRUE(trouble.has_value());
  EXPECT_NE(trouble->find("только для чтения"), std::string::npos) << *trouble;
  EXPECT_FALSE(WriteSettings(file_, Settings{}));
  EXPECT_EQ(ReadFile(), "[Settings]\nASpeed=45\n");
  EXPECT_EQ(fs::status(file_).permissions(), ReadOnly);
}

TEST_F(SettingsFileTest, AWritableFileOrNoneIsNoTrouble) {
  EXPECT_EQ(SettingsFileTrouble(file_), std::nullopt);
  WriteFile("[Settings]\n");
  EXPECT_EQ(SettingsFileTrouble(file_), std::nullopt);
}

TEST_F(SettingsFileTest, ALinkedFileStaysLinked) {
  fs::create_directory(dir_.Dir() / "shared");
  test::WriteText(dir_.Dir() / "shared" / "drevik.ini", "[Settings]\nASpeed=45\n");
  fs::create_symlink("shared/drevik.ini", file_);
  EXPECT_EQ(ReadSettings(file_).AnimationStep, 45);
  Settings s;
  s.AnimationStep = 30;
  ASSERT_TRUE(WriteSettings(file_, s));
  EXPECT_TRUE(fs::is_symlink(file_));
  EXPECT_EQ(ReadSettings(dir_.Dir() / "shared" / "drevik.ini").AnimationStep, 30);
}

TEST_F(SettingsFileTest, APlantedTemporaryLinkLeavesItsTargetUntouched) {
  test::WriteText(dir_.Dir() / "letter", "dear");
  fs::create_symlink("letter", dir_.Dir() / "drevik.ini.tmp");
  ASSERT_TRUE(WriteSettings(file_, Settings{}));
  EXPECT_EQ(test::ReadText(dir_.Dir() / "letter"), "dear");
  EXPECT_EQ(ReadSettings(file_), Settings{});
}

TEST_F(SettingsFileTest, OddFilesAreNeitherReadNorWritten) {
  test::IdlePipe pipe(file_);
  EXPECT_EQ(ReadSettings(file_), Settings{});
  const std::optional<std::string> trouble = SettingsFileTrouble(file_);
  EXPECT_FALSE(WriteSettings(file_, Settings{}));
  EXPECT_FALSE(pipe.ReaderWaited()) << "reading waited for a writer";
  ASSERT_TRUE(trouble.has_value());
  EXPECT_NE(trouble->find("именованный канал"), std::string::npos) << *trouble;
  EXPECT_TRUE(fs::is_fifo(file_));
}

TEST_F(SettingsFileTest, ALargeFileIsNeitherReadNorWritten) {
  const std::string big = "[Settings]\nASpeed=45\n" + std::string(MaxSettingsFileSize, ';');
  WriteFile(big);
  EXPECT_EQ(ReadSettings(file_).AnimationStep, DefaultAnimationStep);
  const std::optional<std::string> trouble = SettingsFileTrouble(file_);
  ASSERT_TRUE(trouble.has_value());
  EXPECT_NE(trouble->find(std::to_string(big.size())), std::string::npos) << *trouble;
  EXPECT_FALSE(WriteSettings(file_, Settings{}));
  EXPECT_EQ(ReadFile(), big);
}

}  // namespace
}  // namespace drevik
