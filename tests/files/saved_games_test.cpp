/*
 * Checks the text format of saved games and the file that holds them. The first group formats and
 * parses strings without touching the disk; the second goes through ReadSavedGames,
 * StoreSavedGame, RemoveSavedGame and SetAsideSavedGame in a temporary directory. A damaged file
 * met while reading or storing is first renamed to a free backup name; where that cannot be done,
 * it is left in place and nothing is stored. Storing and removing answer with an optional message,
 * empty when there is nothing to report. The tests compare those messages, the file's bytes and
 * the names left in the directory.
 */
#include "files/saved_games.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "files/data_folder.h"
#include "tests/file_size_limit.h"
#include "tests/temp_cwd.h"
#include "tests/where_permissions_bind.h"

namespace drevik {
namespace {

namespace fs = std::filesystem;
using test::ReadText;
using test::WriteText;

const std::string Ivan = "\xC8\xE2\xE0\xED";       // "Иван" in code page 1251
const std::string Maria = "\xCC\xE0\xF0\xE8\xFF";  // "Мария"
const std::string Header = std::string(SavedGamesTag) + "\n";

// The names in the current directory, sorted.
std::vector<std::string> FilesHere() {
  std::vector<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(".")) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// An absent message gives false, so it fails the check instead of being dereferenced.
bool Has(const std::optional<std::string>& message, const std::string& part) {
  return message && message->find(part) != std::string::npos;
}

// Every byte but NUL, in one name and one name each.
std::vector<SavedGame> EveryByte() {
  // Gives 256 games: 255 with a one-byte name and, last, one whose name holds all 255 bytes; a
  // later test takes that one with back(). The names have to differ, since a repeated name is a
  // fault when parsed. NUL is left out because a name holding it is refused.
  std::vector<SavedGame> games;
  std::string all;
  for (int byte = 1; byte <= 255; ++byte) {
    all += static_cast<char>(byte);
    games.push_back({std::string(1, static_cast<char>(byte)), "state " + std::to_string(byte)});
  }
  games.push_back({all, "all"});
  return games;
}

class SavedGamesTest : public ::testing::Test {
 protected:
  test::TempCwd cwd_;
};

TEST(SavedGamesTextTest, NamesAreWrittenAsPrintableTextAndStatesAsTheyAre) {
  // A line is the name, a space, the key, a space and the state, with "-" for an empty key. In a
  // name the space becomes %20 and the percent sign %25, or they would read as a separator and an
  // escape. The state runs to the newline, so its double spaces and "\r" are kept as they are.
  const std::vector<SavedGame> games = {
      {Ivan, "v1 deal 3; sheet=[120,-40]"}, {"Bob", ""}, {"a b%c", "x  y\r"}};
  EXPECT_EQ(FormatSavedGames(games), Header +
                                         "%C8%E2%E0%ED - v1 deal 3; sheet=[120,-40]\n"
                                         "Bob - \n"
                                         "a%20b%25c - x  y\r\n");
  EXPECT_EQ(FormatSavedGames({{"Bob", "1", "00ff00ff00ff00ff"}}),
            Header + "Bob 00ff00ff00ff00ff 1\n");
  EXPECT_EQ(FormatSavedGames({}), Header);
}

TEST(SavedGamesTextTest, EveryByteOfANameRoundTrips) {
  const std::vector<SavedGame> games = EveryByte();
  const std::string text = FormatSavedGames(games);
  const ParsedSavedGames parsed = ParseSavedGames(text);
  ASSERT_FALSE(parsed.fault) << *parsed.fault;
  EXPECT_EQ(parsed.games, games);
  // The names are printable ASCII: the file survives any editor and any locale.
  for (std::size_t line = text.find('\n') + 1; line < text.size();
       line = text.find('\n', line) + 1) {
    for (std::size_t i = line; text[i] != ' '; ++i) {
      // Both bounds matter: where char is signed, bytes from 0x80 up are negative and fail the
      // first; where it is unsigned, they fail the second.
      EXPECT_TRUE(text[i] > ' ' && text[i] < 0x7F) << "byte " << int(text[i]) << " at " << i;
    }
  }
}

TEST(SavedGamesTextTest, OnlyWhatIsWrittenIsRead) {
  const struct {
    const char* what;
    std::string text;
    std::string fault;
  } cases[] = {
      {"no tag", "Bob 1\n", "в первой строке нет метки \"drevik-sav 2\""},
      {"a later version", "drevik-sav 3\nBob - 1\n", "в первой строке нет метки"},
      {"the tag with a space after it", "drevik-sav 2 \n", "в первой строке нет метки"},
      {"no key", Header + "Bob 1\n", "в строке 2 неверно записан ключ члена клуба"},
      {"a short key", Header + "Bob 00ff 1\n", "в строке 2 неверно записан ключ"},
      {"an upper-case key", Header + "Bob 00FF00FF00FF00FF 1\n", "в строке 2 неверно записан ключ"},
      {"no separator", Header + "Bob\n", "в строке 2 нет пробела между именем и игрой"},
      {"an escape cut short", Header + "Bo%4 1\n", "в строке 2 неверно записано имя"},
      {"an escape at the end", Header + "Bob% 1\n", "в строке 2 неверно записано имя"},
      {"not hex", Header + "%G0 1\n", "в строке 2 неверно записано имя"},
      {"lower-case hex", Header + "%c8 1\n", "в строке 2 неверно записано имя"},
      {"an escaped letter", Header + "%41 1\n", "в строке 2 неверно записано имя"},
      {"an escaped NUL", Header + "%00 1\n", "в строке 2 неверно записано имя"},
      {"a raw Cyrillic byte", Header + Ivan + " 1\n", "в строке 2 неверно записано имя"},
      {"a raw tab", Header + "a\tb 1\n", "в строке 2 неверно записано имя"},
      {"a name twice", Header + "Bob - 1\nAnn - 2\nBob - 3\n", "в строке 4 имя повторяется"},
      {"a line cut short", Header + "Bob - 1\nAnn - 2", "он обрывается посреди строки 3"},
      {"a line too long", Header + "Bob " + std::string(MaxSavedGameLine, 'x') + "\n",
       "строка 2 длиннее 65536 байт"},
  };
  for (const auto& c : cases) {
    const ParsedSavedGames parsed = ParseSavedGames(c.text);
    // One bad line empties the whole result: in "a name twice" the good lines of Bob and Ann are
    // dropped as well.
    EXPECT_TRUE(parsed.games.empty()) << c.what;
    EXPECT_TRUE(Has(parsed.fault, c.fault)) << c.what << ": " << parsed.fault.value_or("read");
  }
}

// A file written before the members' keys reads with its games their names'.
TEST(SavedGamesTextTest, AFileWithoutKeysIsRead) {
  // Under this tag no key field is expected, so the state starts after the first space and "a b"
  // is all state.
  const ParsedSavedGames parsed =
      ParseSavedGames(std::string(KeylessSavedGamesTag) + "\n%C8%E2%E0%ED a b\nBob 1\n");
  ASSERT_FALSE(parsed.fault) << *parsed.fault;
  EXPECT_EQ(parsed.games, (std::vector<SavedGame>{{Ivan, "a b", ""}, {"Bob", "1", ""}}));
  // The game has no key, so the name alone decides and the member's key does not count against it.
  EXPECT_TRUE(BelongsTo(parsed.games[1], "Bob", "00ff00ff00ff00ff"));
}

// A game is its member's by the name and the key; one saved without a key by the name.
TEST(SavedGamesTextTest, AGameBelongsToTheMemberOfItsNameAndKey) {
  const SavedGame keyed{"Bob", "1", "00ff00ff00ff00ff"};
  EXPECT_TRUE(BelongsTo(keyed, "Bob", "00ff00ff00ff00ff"));
  EXPECT_FALSE(BelongsTo(keyed, "Bob", "1111111111111111")) << "a later Bob";
  EXPECT_FALSE(BelongsTo(keyed, "Ann", "00ff00ff00ff00ff"));
}

TEST(SavedGamesTextTest, TheLongestLineIsRead) {
  // "Bob - " takes 6 bytes, so 65530 more make a line of exactly 65536, the longest allowed; the
  // newline is not counted.
  const SavedGame game{"Bob", std::string(MaxSavedGameLine - 6, 'x')};
  const ParsedSavedGames parsed = ParseSavedGames(FormatSavedGames({game}));
  ASSERT_FALSE(parsed.fault) << *parsed.fault;
  EXPECT_EQ(parsed.games, std::vector<SavedGame>{game});
}

TEST_F(SavedGamesTest, AMissingFileHoldsNoGamesAndIsNotCreated) {
  // A missing file is a normal start: writable stays true, so that a first game can be stored.
  const SavedGames saved = ReadSavedGames();
  EXPECT_TRUE(saved.games.empty());
  EXPECT_FALSE(saved.message);
  EXPECT_TRUE(saved.writable);
  EXPECT_TRUE(FilesHere().empty());
  EXPECT_FALSE(RemoveSavedGame("Bob")) << "nothing to remove";
  EXPECT_TRUE(FilesHere().empty());
}

TEST_F(SavedGamesTest, AnEmptyFileHoldsNoGames) {
  // An empty file lacks the tag but is not treated as damaged, so it is not renamed.
  WriteText(SavedGamesFile, "");
  const SavedGames saved = ReadSavedGames();
  EXPECT_TRUE(saved.games.empty());
  EXPECT_FALSE(saved.message);
  EXPECT_EQ(FilesHere(), std::vector<std::string>{SavedGamesFile});
}

TEST_F(SavedGamesTest, EveryByteOfANameRoundTripsThroughTheFile) {
  const std::vector<SavedGame> games = {{EveryByte().back()}, {Ivan, "1"}, {"\x01", "2"}};
  for (const SavedGame& game : games) {
    // A store with nothing to report returns an empty optional, hence EXPECT_FALSE for success
    // here and below.
    EXPECT_FALSE(StoreSavedGame(game));
  }
  const SavedGames saved = ReadSavedGames();
  EXPECT_FALSE(saved.message);
  EXPECT_EQ(saved.games, games);
  EXPECT_EQ(FilesHere(), std::vector<std::string>{SavedGamesFile}) << "no temporary file is left";
}

TEST_F(SavedGamesTest, StoringReplacesTheMembersEntryAndKeepsTheOthers) {
  ASSERT_FALSE(StoreSavedGame({Ivan, "ivan 1"}));
  ASSERT_FALSE(StoreSavedGame({Maria, "maria 1"}));
  ASSERT_FALSE(StoreSavedGame({"Bob", "bob 1"}));
  // The new entry takes the old one's place: Maria stays second and does not move to the end.
  EXPECT_FALSE(StoreSavedGame({Maria, "maria 2"}));
  EXPECT_EQ(ReadSavedGames().games,
            (std::vector<SavedGame>{{Ivan, "ivan 1"}, {Maria, "maria 2"}, {"Bob", "bob 1"}}));
  EXPECT_EQ(ReadText(SavedGamesFile),
            Header + "%C8%E2%E0%ED - ivan 1\n%CC%E0%F0%E8%FF - maria 2\nBob - bob 1\n");
  // Bob's stored entry has no key and the new one has: the name alone picks the entry to replace,
  // and the key is rewritten with it.
  EXPECT_FALSE(StoreSavedGame({"Bob", "bob 2", "00ff00ff00ff00ff"}));
  EXPECT_EQ(ReadSavedGames().games.back(), (SavedGame{"Bob", "bob 2", "00ff00ff00ff00ff"}))
      << "the member's key with the game";
}

TEST_F(SavedGamesTest, RemovingTakesOutOnlyTheMembersEntry) {
  ASSERT_FALSE(StoreSavedGame({Ivan, "ivan"}));
  ASSERT_FALSE(StoreSavedGame({Maria, "maria"}));
  ASSERT_FALSE(StoreSavedGame({"Bob", "bob"}));
  EXPECT_FALSE(RemoveSavedGame(Maria));
  EXPECT_EQ(ReadSavedGames().games, (std::vector<SavedGame>{{Ivan, "ivan"}, {"Bob", "bob"}}));
  // Names are compared byte by byte: 0xE8 and 0xC8 are the two cases of one letter and count as
  // different. Nothing matches, and that is not an error.
  EXPECT_FALSE(RemoveSavedGame("\xE8\xE2\xE0\xED")) << "another name: \"иван\", not \"Иван\"";
  EXPECT_FALSE(RemoveSavedGame(Ivan));
  EXPECT_FALSE(RemoveSavedGame("Bob"));
  EXPECT_EQ(ReadText(SavedGamesFile), Header) << "the last removed leaves the tag";
}

TEST_F(SavedGamesTest, WhatCannotBeAGameLineIsNotStoredAndTouchesNothing) {
  ASSERT_FALSE(StoreSavedGame({"Bob", "bob"}));
  const std::string before = ReadText(SavedGamesFile);
  // The explicit length 3 keeps the bytes after the NUL, where a plain literal would stop at "A".
  // A newline in a state would end the game's line early. In the last case "Ann - " and 65533
  // bytes make 65539.
  const struct {
    SavedGame game;
    std::string why;
  } cases[] = {
      {{std::string("A\0B", 3), "1"}, "в имени нулевой байт"},
      {{"Ann", "one\ntwo"}, "в её записи перевод строки"},
      {{"Ann", std::string(MaxSavedGameLine - 3, 'x')}, "её строка длиннее 65536 байт"},
  };
  for (const auto& c : cases) {
    const std::optional<std::string> message = StoreSavedGame(c.game);
    EXPECT_TRUE(Has(message, "Игра не сохранена в \"drevik.sav\": " + c.why))
        << message.value_or("stored");
  }
  EXPECT_EQ(ReadText(SavedGamesFile), before);
  // 6 + 65531 = 65537, one byte too many; the state on the next line is one byte shorter and gives
  // 65536.
  EXPECT_TRUE(StoreSavedGame({"Ann", std::string(MaxSavedGameLine - 5, 'x')}));
  EXPECT_FALSE(StoreSavedGame({"Ann", std::string(MaxSavedGameLine - 6, 'x')})) << "just fits";
}

// Damaged files of every kind: a message, the old bytes kept as the backup, no games;
// the next game is stored in a new file.
TEST_F(SavedGamesTest, ADamagedFileIsKeptAsTheBackupAndReadsAsNoGames) {
  const struct {
    const char* what;
    std::string bytes;
    std::string fault;
  } cases[] = {
      {"bad tag", "drevik-sav 9\nBob 1\n", "в первой строке нет метки"},
      {"bad escape", Header + "Bob - 1\n%ZZ - 2\n", "в строке 3 неверно записано имя"},
      {"no separator", Header + "Bob\n", "в строке 2 нет пробела"},
      {"cut short", Header + "Bob - 1\nAnn - 2 and th", "обрывается посреди строки 3"},
      {"binary junk", std::string("\x00\xFF\x7F\n\n", 5), "в первой строке нет метки"},
      {"line too long", Header + std::string(MaxSavedGameLine + 1, 'x') + "\n", "длиннее"},
  };
  for (const auto& c : cases) {
    // Frees the first backup name. Otherwise the second case's file would go to "drevik.sav.bak.2"
    // and the checks on the first name would fail.
    fs::remove(SavedGamesBackup);
    WriteText(SavedGamesFile, c.bytes);
    const SavedGames saved = ReadSavedGames();
    EXPECT_TRUE(saved.games.empty()) << c.what;
    EXPECT_TRUE(saved.writable) << c.what;
    EXPECT_TRUE(Has(saved.message, "Файл сохранённых игр \"drevik.sav\" повреждён: "))
        << c.what << ": " << saved.message.value_or("read");
    EXPECT_TRUE(Has(saved.message, c.fault)) << c.what << ": " << *saved.message;
    EXPECT_TRUE(Has(saved.message, "Он переименован в \"drevik.sav.bak\"")) << *saved.message;
    EXPECT_EQ(ReadText(SavedGamesBackup), c.bytes) << c.what;
    EXPECT_EQ(FilesHere(), std::vector<std::string>{SavedGamesBackup}) << c.what;

    // The rename left no file in place, so this read finds a missing file and not a damaged one.
    EXPECT_FALSE(ReadSavedGames().message) << c.what << ": said once";
    EXPECT_FALSE(StoreSavedGame({"Bob", "new"})) << c.what;
    EXPECT_EQ(ReadSavedGames().games, (std::vector<SavedGame>{{"Bob", "new"}})) << c.what;
    EXPECT_EQ(ReadText(SavedGamesBackup), c.bytes) << c.what;
  }
}

TEST_F(SavedGamesTest, StoringOverADamagedFileKeepsItAndSaysSo) {
  const std::string damaged = Header + "Bob\n";
  WriteText(SavedGamesFile, damaged);
  // Here a message does not mean failure: the damaged file is renamed, Ann's game is stored in a
  // new one, and the message tells of the damage. A caller cannot take a non-empty result as "not
  // stored".
  const std::optional<std::string> message = StoreSavedGame({"Ann", "ann"});
  EXPECT_TRUE(Has(message, "повреждён")) << message.value_or("none");
  EXPECT_EQ(ReadText(SavedGamesBackup), damaged);
  EXPECT_EQ(ReadSavedGames().games, (std::vector<SavedGame>{{"Ann", "ann"}}));
}

TEST_F(SavedGamesTest, ATooLargeFileIsKeptAsTheBackupUnread) {
  WriteText(SavedGamesFile, Header);
  // Growing the file to 16777217 bytes puts it one over the limit of 16777216. The backup is
  // checked by its size, which a rename keeps.
  fs::resize_file(SavedGamesFile, MaxSavedGamesSize + 1);
  const SavedGames saved = ReadSavedGames();
  EXPECT_TRUE(saved.games.empty());
  EXPECT_TRUE(Has(saved.message,
                  "Файл сохранённых игр \"drevik.sav\" не прочитан: в нём 16777217 "
                  "байт, а больше 16777216 не бывает."))
      << saved.message.value_or("read");
  EXPECT_EQ(fs::file_size(SavedGamesBackup), MaxSavedGamesSize + 1);
  EXPECT_FALSE(fs::exists(SavedGamesFile));
}

TEST_F(SavedGamesTest, AnUnreadableFileIsKeptAsTheBackup) {
  // Mode bits do not stop root, who could read a file of mode 0, so these checks hold only for an
  // ordinary user. Renaming needs rights on the folder and not on the file, so the file can be set
  // aside though it cannot be read.
  test::WherePermissionsBind([&] {
    WriteText(SavedGamesFile, Header + "Bob 1\n");
    fs::permissions(SavedGamesFile, fs::perms::none);
    const SavedGames saved = ReadSavedGames();
    EXPECT_TRUE(Has(saved.message,
                    "Не удалось прочитать файл сохранённых игр \"drevik.sav\": "
                    "отказано в доступе. Он переименован в \"drevik.sav.bak\""))
        << saved.message.value_or("read");
    // The mode travels with the rename, so the backup stays unreadable until the test gives the
    // right back.
    fs::permissions(SavedGamesBackup, fs::perms::owner_read);
    EXPECT_EQ(ReadText(SavedGamesBackup), Header + "Bob 1\n");
  });
}

// Each damaged file goes to the next free backup, never over an older one; with every backup
// taken (a directory among them) it stays where it is and nothing is written over it.
TEST_F(SavedGamesTest, DamagedFilesAreNumberedAndNeverWrittenOver) {
  // Fills names 1 to 4 of the 5. The first is "drevik.sav.bak" without a number; the second ends
  // in ".2".
  for (int n = 1; n < MaxSavedBackups; ++n) {
    const std::string damaged = Header + "Bob" + std::to_string(n) + "\n";
    WriteText(SavedGamesFile, damaged);
    const SavedGames saved = ReadSavedGames();
    EXPECT_TRUE(saved.writable);
    EXPECT_TRUE(Has(saved.message, "переименован в \"" + SavedGamesBackupName(n) + "\""))
        << saved.message.value_or("read");
    EXPECT_EQ(ReadText(SavedGamesBackupName(n)), damaged);
  }
  EXPECT_EQ(SavedGamesBackupName(2), "drevik.sav.bak.2");
  fs::create_directory(SavedGamesBackupName(MaxSavedBackups));
  WriteText(fs::path(SavedGamesBackupName(MaxSavedBackups)) / "older", "kept");
  const std::string damaged = Header + "Bob\n";
  WriteText(SavedGamesFile, damaged);
  const SavedGames saved = ReadSavedGames();
  EXPECT_TRUE(saved.games.empty());
  EXPECT_FALSE(saved.writable);
  EXPECT_TRUE(Has(saved.message,
                  "повреждён: в строке 2 нет пробела между именем и игрой. "
                  "Переименовать его в копию не удалось: все 5 копий, от \"drevik.sav.bak\" до "
                  "\"drevik.sav.bak.5\", уже заняты."))
      << saved.message.value_or("read");
  EXPECT_TRUE(Has(saved.message, "Он останется как есть, и игры сохраняться не будут."));
  // With no free name the damaged bytes cannot be kept elsewhere, so storing and removing refuse
  // and leave the file alone.
  EXPECT_TRUE(Has(StoreSavedGame({"Ann", "ann"}), "повреждён"));
  EXPECT_TRUE(Has(RemoveSavedGame("Bob"), "повреждён"));
  EXPECT_EQ(ReadText(SavedGamesFile), damaged);
  EXPECT_EQ(ReadText(SavedGamesBackupName(1)), Header + "Bob1\n") << "the oldest kept";
  EXPECT_EQ(ReadText(fs::path(SavedGamesBackupName(MaxSavedBackups)) / "older"), "kept");
}

// A member's game that cannot be taken up is kept in the next free backup as a file of that
// one game, which reads back, and leaves the others; with no backup free it stays.
TEST_F(SavedGamesTest, AGameThatCannotBeTakenUpIsKeptAsideAlone) {
  // The state is cut short but its line is well formed, and the parser does not judge states. The
  // reason for setting the game aside therefore comes from the caller and is put into the message.
  const SavedGame damaged{"Bob", "drevik4 hands=", "00ff00ff00ff00ff"};
  ASSERT_FALSE(StoreSavedGame({"Ann", "ann"}));
  ASSERT_FALSE(StoreSavedGame(damaged));
  WriteText(SavedGamesBackupName(1), "an older damaged file");
  const KeptAside aside = SetAsideSavedGame(damaged, "её запись повреждена");
  EXPECT_TRUE(aside.kept);
  EXPECT_EQ(aside.message,
            "Сохранённую игру не удалось продолжить: её запись повреждена. Она отложена в файл "
            "\"drevik.sav.bak.2\", начинается новая игра.");
  EXPECT_EQ(ReadText(SavedGamesBackupName(1)), "an older damaged file");
  EXPECT_EQ(ParseSavedGames(ReadText(SavedGamesBackupName(2))).games,
            std::vector<SavedGame>{damaged});
  EXPECT_EQ(ReadSavedGames().games, (std::vector<SavedGame>{{"Ann", "ann"}}));

  ASSERT_FALSE(StoreSavedGame(damaged));
  // Names 1 and 2 are still taken from the first half, so filling 3 to 5 leaves none free. The
  // game then has to stay in drevik.sav, or it would be lost.
  for (int n = 3; n <= MaxSavedBackups; ++n)
    WriteText(SavedGamesBackupName(n), "taken");
  const KeptAside full = SetAsideSavedGame(damaged, "её запись повреждена");
  EXPECT_FALSE(full.kept);
  EXPECT_TRUE(Has(full.message, "Отложить её не удалось: все 5 копий")) << full.message;
  EXPECT_TRUE(Has(full.message, "сохраняться она не будет")) << full.message;
  EXPECT_EQ(ReadSavedGames().games.back(), damaged) << "left where it was";
}

TEST_F(SavedGamesTest, ADirectoryInTheFilesPlaceIsLeftAlone) {
  // Unlike a damaged file, a directory is not renamed to a backup: it stays, and writable turns
  // false.
  fs::create_directory(SavedGamesFile);
  const SavedGames saved = ReadSavedGames();
  EXPECT_FALSE(saved.writable);
  EXPECT_TRUE(Has(saved.message,
                  "Не удалось прочитать файл сохранённых игр \"drevik.sav\": это "
                  "каталог, а не файл. Он останется как есть"))
      << saved.message.value_or("read");
  EXPECT_TRUE(Has(StoreSavedGame({"Ann", "ann"}), "это каталог, а не файл"));
  EXPECT_TRUE(fs::is_directory(SavedGamesFile));
  EXPECT_EQ(FilesHere(), std::vector<std::string>{SavedGamesFile});
}

TEST_F(SavedGamesTest, AReadOnlyFolderGivesAMessageAndLosesNothing) {
  test::WherePermissionsBind([&] {
    ASSERT_FALSE(StoreSavedGame({"Bob", "bob"}));
    const std::string before = ReadText(SavedGamesFile);
    // Mode 0500 lets the folder be listed and its files read, but no name in it can be created,
    // renamed or removed. The mode of drevik.sav is not changed, so the failure comes from the
    // folder.
    fs::permissions(".", fs::perms::owner_read | fs::perms::owner_exec);
    const std::optional<std::string> stored = StoreSavedGame({"Ann", "ann"});
    EXPECT_TRUE(Has(stored,
                    "Не удалось записать файл сохранённых игр \"drevik.sav\": отказано в "
                    "доступе. Прежний файл не тронут."))
        << stored.value_or("stored");
    EXPECT_TRUE(Has(RemoveSavedGame("Bob"), "отказано в доступе"));
    EXPECT_EQ(ReadText(SavedGamesFile), before);

    fs::permissions(".", fs::perms::owner_all);
    WriteText(SavedGamesFile, "junk");
    // With the folder closed again the junk cannot be renamed to a backup, so it stays and
    // writable is false.
    fs::permissions(".", fs::perms::owner_read | fs::perms::owner_exec);
    const SavedGames saved = ReadSavedGames();
    EXPECT_FALSE(saved.writable);
    EXPECT_TRUE(Has(saved.message, "не удалось: отказано в доступе")) << saved.message.value_or("");
    EXPECT_EQ(ReadText(SavedGamesFile), "junk");
  });
}

TEST_F(SavedGamesTest, AFullDiskGivesAMessageAndLosesNothing) {
  ASSERT_FALSE(StoreSavedGame({"Bob", "bob"}));
  const std::string before = ReadText(SavedGamesFile);
  std::optional<std::string> stored;
  {
    // The old file has 23 bytes, 13 for the tag line and 10 for Bob's, so the limit is 33. Ann's
    // line would add 107 and make 130, so the write breaks off.
    const test::FileSizeLimit full(before.size() + 10);
    stored = StoreSavedGame({"Ann", std::string(100, 'x')});
  }
  EXPECT_TRUE(Has(stored,
                  "Не удалось записать файл сохранённых игр \"drevik.sav\": файл слишком "
                  "велик. Прежний файл не тронут."))
      << stored.value_or("stored");
  EXPECT_EQ(ReadText(SavedGamesFile), before);
  EXPECT_EQ(FilesHere(), std::vector<std::string>{SavedGamesFile});
}

TEST_F(SavedGamesTest, AReadOnlyFileIsLeftAsItIs) {
  ASSERT_FALSE(StoreSavedGame({"Bob", "bob"}));
  fs::permissions(SavedGamesFile, fs::perms::owner_read);
  const std::optional<std::string> stored = StoreSavedGame({"Ann", "ann"});
  EXPECT_TRUE(Has(stored,
                  "Файл сохранённых игр \"drevik.sav\" только для чтения: игра в нём не "
                  "сохранена."))
      << stored.value_or("stored");
  EXPECT_EQ(ReadSavedGames().games, (std::vector<SavedGame>{{"Bob", "bob"}}));
}

TEST_F(SavedGamesTest, TheFileAndItsBackupLiveInTheFolderOfThePlayersFiles) {
  fs::create_directory("data");
  WriteText("data/drevik.sav", "junk");
  UseDataFolder("data");
  const SavedGames saved = ReadSavedGames();
  const std::optional<std::string> stored = StoreSavedGame({"Bob", "bob"});
  // The folder setting lives outside the fixture and would carry over to later tests, so it is
  // reset before the checks, which name "data/" themselves.
  UseDataFolder({});
  EXPECT_TRUE(Has(saved.message, "повреждён")) << saved.message.value_or("read");
  EXPECT_FALSE(stored) << *stored;
  EXPECT_EQ(ReadText("data/drevik.sav.bak"), "junk");
  EXPECT_EQ(ReadText("data/drevik.sav"), Header + "Bob - bob\n");
  EXPECT_EQ(FilesHere(), std::vector<std::string>{"data"});
}

}  // namespace
}  // namespace drevik
