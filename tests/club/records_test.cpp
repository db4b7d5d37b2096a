#include "club/records.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "club/record.h"
#include "common/cp1251.h"
#include "tests/club/bytes.h"
#include "tests/file_size_limit.h"
#include "tests/idle_pipe.h"
#include "tests/where_permissions_bind.h"

namespace drevik {
namespace {

using test::Bytes;
using test::Hex;
using test::ReadBytes;
using test::WriteBytes;

std::string Cp(const std::string& utf8) {
  return *ToCp1251(utf8).Bytes;
}

Bytes Packed(const MemberRecord& r) {
  const RecordBytes b = PackRecord(r);
  return {b.begin(), b.end()};
}

// "Иван", password "Пароль", as a new member.
const Bytes IvanNew = Hex("04 C8 E2 E0 ED 00*16  06 CF E0 F0 EE EB FC 00*4  00*12");

// "Ёж", password "ёЖ1": result -250 after 3 games, rating -83.
const Bytes YozhLosing =
    Hex("02 A8 E6 00*18  03 B8 C6 31 00*7  06 FF FF FF  03 00 00 00  AD FF FF FF");

TEST(ClubRecord, NewMemberIsFortyFourBytesWithZeroPadding) {
  EXPECT_EQ(Packed(NewMember(Cp("Иван"), Cp("Пароль"))), IvanNew);
}

TEST(ClubRecord, LongNameAndPasswordKeepTheirFirstCharacters) {
  const MemberRecord r = NewMember(Cp("АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШ"), Cp("0123456789AB"));
  EXPECT_EQ(Packed(r), Hex("14 C0 C1 C2 C3 C4 C5 C6 C7 C8 C9 CA CB CC CD CE CF D0 D1 D2 D3"
                           "0A 30 31 32 33 34 35 36 37 38 39  00*12"));
  EXPECT_EQ(FromCp1251(Text(r.Name)), "АБВГДЕЖЗИЙКЛМНОПРСТУ");
  EXPECT_EQ(Text(r.Password), "0123456789");
}

TEST(ClubRecord, NumbersAreLittleEndianTwosComplement) {
  struct Case {
    std::int32_t value;
    const char* bytes;
  };
  const Case cases[] = {
      {0, "00 00 00 00"},
      {1000, "E8 03 00 00"},
      {-1, "FF FF FF FF"},
      {-250, "06 FF FF FF"},
      {std::numeric_limits<std::int32_t>::min(), "00 00 00 80"},
      {std::numeric_limits<std::int32_t>::max(), "FF FF FF 7F"},
  };
  for (const Case& c : cases) {
    MemberRecord r;
    r.Result = c.value;
    r.Games = c.value;
    r.Rating = c.value;
    const Bytes packed = Packed(r);
    const Bytes number = Hex(c.bytes);
    for (std::size_t at : {32u, 36u, 40u}) {
      EXPECT_EQ(Bytes(packed.begin() + at, packed.begin() + at + 4), number) << c.value;
    }
    RecordBytes raw{};
    std::copy(packed.begin(), packed.end(), raw.begin());
    EXPECT_EQ(UnpackRecord(raw), r) << c.value;
  }
}

TEST(ClubRecord, OverLongLengthBytesAreClamped) {
  Bytes raw = Hex("FF 41*20  0B 42*10  00*12");
  RecordBytes bytes{};
  std::copy(raw.begin(), raw.end(), bytes.begin());
  const MemberRecord r = UnpackRecord(bytes);
  EXPECT_EQ(r.Name.Length, 20);
  EXPECT_EQ(r.Password.Length, 10);
  EXPECT_EQ(Text(r.Name), std::string(20, 'A'));
  EXPECT_EQ(Text(r.Password), std::string(10, 'B'));
}

TEST(ClubRecord, ExactComparisonKeepsCaseAndIgnoresUnusedBytes) {
  const MemberRecord ivan = NewMember(Cp("Иван"), Cp("Пароль"));
  MemberRecord sameWithJunk = ivan;
  sameWithJunk.Name.Chars[15] = 'x';
  sameWithJunk.Password.Chars[9] = 'y';
  sameWithJunk.Result = 5;
  EXPECT_TRUE(SameMember(ivan, sameWithJunk));
  EXPECT_FALSE(SameMember(ivan, NewMember(Cp("Иван"), Cp("пароль"))));
  EXPECT_FALSE(SameMember(ivan, NewMember(Cp("иван"), Cp("Пароль"))));
  EXPECT_FALSE(SameMember(ivan, NewMember(Cp("Иван"), Cp("Парол"))));
}

// The names in the current directory, sorted.
std::vector<std::string> Names() {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(".")) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

bool Has(const std::optional<std::string>& message, const std::string& text) {
  return message && message->find(text) != std::string::npos;
}

class RecordsFileTest : public ::testing::Test {
 protected:
  test::TempCwd cwd_;
  ClubTable table_;
};

TEST_F(RecordsFileTest, MissingFileIsCreatedEmpty) {
  EXPECT_EQ(table_.Load(), std::nullopt);
  EXPECT_TRUE(table_.Records.empty());
  ASSERT_TRUE(std::filesystem::exists(RecordsFile));
  EXPECT_EQ(std::filesystem::file_size(RecordsFile), 0u);
}

TEST_F(RecordsFileTest, TwoRecordsLoadInFileOrder) {
  WriteBytes(RecordsFile, test::Concat(IvanNew, YozhLosing));
  EXPECT_EQ(table_.Load(), std::nullopt);
  ASSERT_EQ(table_.Records.size(), 2u);
  EXPECT_EQ(FromCp1251(Text(table_.Records[0].Name)), "Иван");
  EXPECT_EQ(FromCp1251(Text(table_.Records[0].Password)), "Пароль");
  const MemberRecord& yozh = table_.Records[1];
  EXPECT_EQ(FromCp1251(Text(yozh.Name)), "Ёж");
  EXPECT_EQ(FromCp1251(Text(yozh.Password)), "ёЖ1");
  EXPECT_EQ(yozh.Result, -250);
  EXPECT_EQ(yozh.Games, 3);
  EXPECT_EQ(yozh.Rating, -83);
}

TEST_F(RecordsFileTest, SaveWritesTableOrderAndUnusedBytesAsRead) {
  const Bytes junk = Hex("03 41 42 43 58*17  02 61 62 59*8  01 00 00 00  02 00 00 00  03 00 00 00");
  WriteBytes(RecordsFile, test::Concat(junk, IvanNew));
  ASSERT_EQ(table_.Load(), std::nullopt);
  std::swap(table_.Records[0], table_.Records[1]);
  EXPECT_EQ(table_.Save(), std::nullopt);
  EXPECT_EQ(ReadBytes(RecordsFile), test::Concat(IvanNew, junk));
  EXPECT_EQ(Names(), std::vector<std::string>{RecordsFile}) << "no temporary file, no backup";
}

TEST_F(RecordsFileTest, NewMemberIsWrittenAsFortyFourBytes) {
  ASSERT_EQ(table_.Load(), std::nullopt);
  table_.Records.push_back(NewMember(Cp("Иван"), Cp("Пароль")));
  EXPECT_EQ(table_.Save(), std::nullopt);
  EXPECT_EQ(ReadBytes(RecordsFile), IvanNew);
}

TEST_F(RecordsFileTest, OverLongLengthInFileIsClampedAndWrittenBackValid) {
  WriteBytes(RecordsFile, Hex("FF 41*20  0B 42*10  00*12"));
  ASSERT_EQ(table_.Load(), std::nullopt);
  ASSERT_EQ(table_.Records.size(), 1u);
  EXPECT_EQ(Text(table_.Records[0].Name), std::string(20, 'A'));
  ASSERT_EQ(table_.Save(), std::nullopt);
  EXPECT_EQ(ReadBytes(RecordsFile), Hex("14 41*20  0A 42*10  00*12"));
}

TEST_F(RecordsFileTest, TruncatedFileKeepsWholeRecordsAndBacksUpBeforeRewrite) {
  const Bytes original = test::Concat(test::Concat(IvanNew, YozhLosing), Hex("05 41 42 43"));
  WriteBytes(RecordsFile, original);

  const std::optional<std::string> message = table_.Load();
  ASSERT_TRUE(message.has_value());
  EXPECT_NE(message->find("4 байт из 44"), std::string::npos) << *message;
  EXPECT_NE(message->find("Прочитано членов клуба: 2"), std::string::npos) << *message;
  EXPECT_NE(message->find("drevik.re.bak"), std::string::npos) << *message;
  ASSERT_EQ(table_.Records.size(), 2u);
  EXPECT_EQ(ReadBytes(RecordsFile), original) << "reading alone changes nothing";
  EXPECT_FALSE(std::filesystem::exists(RecordsBackup));

  ASSERT_EQ(table_.Save(), std::nullopt);
  EXPECT_EQ(ReadBytes(RecordsBackup), original);
  EXPECT_EQ(ReadBytes(RecordsFile), test::Concat(IvanNew, YozhLosing));

  // The backup is taken once: later writes leave it alone.
  table_.Records.pop_back();
  ASSERT_EQ(table_.Save(), std::nullopt);
  EXPECT_EQ(ReadBytes(RecordsBackup), original);
  EXPECT_EQ(ReadBytes(RecordsFile), IvanNew);
}

TEST_F(RecordsFileTest, UnreadableFileIsReportedAndNeverOverwritten) {
  std::filesystem::create_directory(RecordsFile);
  const std::optional<std::string> message = table_.Load();
  ASSERT_TRUE(message.has_value());
  EXPECT_NE(message->find("Не удалось прочитать"), std::string::npos) << *message;
  EXPECT_TRUE(table_.Records.empty());

  table_.Records.push_back(NewMember(Cp("Иван"), Cp("Пароль")));
  const std::optional<std::string> saved = table_.Save();
  ASSERT_TRUE(saved.has_value());
  EXPECT_NE(saved->find("не записан"), std::string::npos) << *saved;
  EXPECT_TRUE(std::filesystem::is_directory(RecordsFile));
  EXPECT_EQ(Names(), std::vector<std::string>{RecordsFile});
}

TEST_F(RecordsFileTest, WriteFailingHalfWayLeavesOldFileIntact) {
  const Bytes original = test::Concat(IvanNew, YozhLosing);
  WriteBytes(RecordsFile, original);
  ASSERT_EQ(table_.Load(), std::nullopt);
  table_.Records.push_back(NewMember(Cp("Третий"), Cp("3")));

  std::optional<std::string> message;
  {
    test::FileSizeLimit limit(2 * RecordSize + RecordSize / 2);
    message = table_.Save();
  }
  ASSERT_TRUE(message.has_value());
  EXPECT_NE(message->find("Прежний файл не тронут"), std::string::npos) << *message;
  EXPECT_EQ(ReadBytes(RecordsFile), original);
  EXPECT_EQ(Names(), std::vector<std::string>{RecordsFile});
  EXPECT_TRUE(table_.Unsaved());

  ASSERT_EQ(table_.Save(), std::nullopt) << "with room again the write succeeds";
  EXPECT_FALSE(table_.Unsaved());
  EXPECT_EQ(std::filesystem::file_size(RecordsFile), 3 * RecordSize);
}

TEST_F(RecordsFileTest, StaleTemporaryFileDoesNotDisturbAWrite) {
  WriteBytes("drevik.re.tmp", Hex("EE*100"));
  table_.Records.push_back(NewMember(Cp("Иван"), Cp("Пароль")));
  ASSERT_EQ(table_.Save(), std::nullopt);
  EXPECT_EQ(ReadBytes(RecordsFile), IvanNew);
  EXPECT_EQ(ReadBytes("drevik.re.tmp"), Hex("EE*100")) << "not ours to touch";
}

TEST_F(RecordsFileTest, APlantedTemporaryLinkLeavesItsTargetUntouched) {
  WriteBytes("letter", Hex("AA*10"));
  std::filesystem::create_symlink("letter", "drevik.re.tmp");
  ASSERT_EQ(table_.Load(), std::nullopt);
  table_.Records.push_back(NewMember(Cp("Иван"), Cp("Пароль")));
  ASSERT_EQ(table_.Save(), std::nullopt);
  EXPECT_EQ(ReadBytes("letter"), Hex("AA*10"));
  EXPECT_EQ(ReadBytes(RecordsFile), IvanNew);
}

TEST_F(RecordsFileTest, APlantedBackupLinkLeavesItsTargetUntouched) {
  WriteBytes("letter", Hex("AA*10"));
  std::filesystem::create_symlink("letter", RecordsBackup);
  const Bytes truncated = test::Concat(IvanNew, Hex("01 02"));
  WriteBytes(RecordsFile, truncated);
  ASSERT_TRUE(table_.Load().has_value());
  ASSERT_EQ(table_.Save(), std::nullopt);
  EXPECT_EQ(ReadBytes("letter"), Hex("AA*10"));
  EXPECT_FALSE(std::filesystem::is_symlink(RecordsBackup));
  EXPECT_EQ(ReadBytes(RecordsBackup), truncated);
  EXPECT_EQ(ReadBytes(RecordsFile), IvanNew);
}

TEST_F(RecordsFileTest, ALinkedClubStaysLinkedAndIsUpdated) {
  std::filesystem::create_directory("shared");
  WriteBytes("shared/club.re", YozhLosing);
  std::filesystem::create_symlink("shared/club.re", RecordsFile);
  ASSERT_EQ(table_.Load(), std::nullopt);
  ASSERT_EQ(table_.Records.size(), 1u);
  table_.Records.push_back(NewMember(Cp("Иван"), Cp("Пароль")));
  ASSERT_EQ(table_.Save(), std::nullopt);
  EXPECT_TRUE(std::filesystem::is_symlink(RecordsFile));
  EXPECT_EQ(ReadBytes("shared/club.re"), test::Concat(YozhLosing, IvanNew));
  EXPECT_EQ(Names(), (std::vector<std::string>{RecordsFile, "shared"}));
}

TEST_F(RecordsFileTest, AReadOnlyClubIsNotWrittenAndSaysSoOnce) {
  WriteBytes(RecordsFile, YozhLosing);
  std::filesystem::permissions(RecordsFile, std::filesystem::perms::owner_read |
                                                std::filesystem::perms::group_read |
                                                std::filesystem::perms::others_read);
  ASSERT_EQ(table_.Load(), std::nullopt);
  table_.Records.push_back(NewMember(Cp("Иван"), Cp("Пароль")));
  const std::optional<std::string> first = table_.Save();
  EXPECT_TRUE(Has(first, "только для чтения")) << first.value_or("");
  EXPECT_TRUE(table_.Unsaved());
  EXPECT_EQ(table_.Save(), std::nullopt) << "said once";
  EXPECT_TRUE(table_.Unsaved());
  EXPECT_EQ(ReadBytes(RecordsFile), YozhLosing);
  EXPECT_EQ(std::filesystem::status(RecordsFile).permissions(),
            std::filesystem::perms::owner_read | std::filesystem::perms::group_read |
                std::filesystem::perms::others_read);
  EXPECT_EQ(table_.Records.size(), 2u) << "the club keeps its member for this session";
}

TEST_F(RecordsFileTest, ANamedPipeIsReportedAtOnceAndLeftAlone) {
  test::IdlePipe pipe(RecordsFile);
  const std::optional<std::string> message = table_.Load();
  EXPECT_FALSE(pipe.ReaderWaited()) << "the start waited for a writer";
  EXPECT_TRUE(Has(message, "именованный канал")) << message.value_or("");
  table_.Records.push_back(NewMember(Cp("Иван"), Cp("Пароль")));
  EXPECT_TRUE(Has(table_.Save(), "не записан"));
  EXPECT_EQ(table_.Save(), std::nullopt) << "said once";
  EXPECT_TRUE(table_.Unsaved());
  EXPECT_TRUE(std::filesystem::is_fifo(RecordsFile));
  EXPECT_EQ(Names(), std::vector<std::string>{RecordsFile});
}

TEST_F(RecordsFileTest, AFileOfMoreThanTheMostMembersIsNeitherReadNorWritten) {
  const auto size = static_cast<std::uintmax_t>((MaxMembers + 1) * RecordSize);
  WriteBytes(RecordsFile, IvanNew);
  std::filesystem::resize_file(RecordsFile, size);
  const std::optional<std::string> message = table_.Load();
  EXPECT_TRUE(Has(message, "не прочитан")) << message.value_or("");
  EXPECT_TRUE(Has(message, std::to_string(size))) << message.value_or("");
  EXPECT_TRUE(table_.Records.empty());
  table_.Records.push_back(NewMember(Cp("Иван"), Cp("Пароль")));
  EXPECT_TRUE(Has(table_.Save(), "не записан"));
  EXPECT_EQ(std::filesystem::file_size(RecordsFile), size);
  EXPECT_EQ(Names(), std::vector<std::string>{RecordsFile});
}

TEST_F(RecordsFileTest, TheMostMembersAreRead) {
  WriteBytes(RecordsFile, IvanNew);
  std::filesystem::resize_file(RecordsFile, MaxMembers * RecordSize);
  EXPECT_EQ(table_.Load(), std::nullopt);
  EXPECT_EQ(table_.Records.size(), MaxMembers);
}

TEST_F(RecordsFileTest, AFullClubRefusesTheNextMemberAndStillReadsItself) {
  WriteBytes(RecordsFile, IvanNew);
  std::filesystem::resize_file(RecordsFile, MaxMembers * RecordSize);
  ASSERT_EQ(table_.Load(), std::nullopt);
  const std::optional<std::string> refused = table_.Join(NewMember(Cp("Петр"), Cp("сыр")));
  EXPECT_TRUE(Has(refused, std::to_string(MaxMembers))) << refused.value_or("");
  EXPECT_EQ(table_.Records.size(), MaxMembers);
  table_.Remove(0);
  EXPECT_EQ(table_.Join(NewMember(Cp("Петр"), Cp("сыр"))), std::nullopt) << "room again";
  ASSERT_EQ(table_.Save(), std::nullopt);
  ClubTable again;
  EXPECT_EQ(again.Load(), std::nullopt) << "the club reads itself at the next start";
  EXPECT_EQ(again.Records.size(), MaxMembers);
}

TEST_F(RecordsFileTest, ANewClubFileIsThePlayersAloneAndAnOldOneKeepsItsMode) {
  const mode_t old = ::umask(022);
  ASSERT_EQ(table_.Load(), std::nullopt);
  EXPECT_EQ(std::filesystem::status(RecordsFile).permissions(),
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  ::umask(old);
  std::filesystem::permissions(RecordsFile, std::filesystem::perms::owner_read |
                                                std::filesystem::perms::owner_write |
                                                std::filesystem::perms::group_read);
  table_.Records.push_back(NewMember(Cp("Иван"), Cp("Пароль")));
  ASSERT_EQ(table_.Save(), std::nullopt);
  EXPECT_EQ(std::filesystem::status(RecordsFile).permissions(),
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                std::filesystem::perms::group_read);
}

TEST_F(RecordsFileTest, ReasonsAreRussian) {
  std::filesystem::create_directory(RecordsFile);
  const std::optional<std::string> message = table_.Load();
  EXPECT_TRUE(Has(message, ": это каталог, а не файл.")) << message.value_or("");
  EXPECT_FALSE(Has(message, "directory")) << *message;
}

TEST_F(RecordsFileTest, AReadOnlyDirectoryWithoutAClubSaysNoOldFileWasKept) {
  test::WherePermissionsBind([&] {
    std::filesystem::permissions(
        ".", std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    const std::optional<std::string> created = table_.Load();
    EXPECT_TRUE(Has(created, "Не удалось создать файл клуба \"drevik.re\": отказано в доступе."))
        << created.value_or("");
    table_.Records.push_back(NewMember(Cp("Иван"), Cp("Пароль")));
    const std::optional<std::string> saved = table_.Save();
    EXPECT_TRUE(Has(saved, "отказано в доступе")) << saved.value_or("");
    EXPECT_FALSE(Has(saved, "Прежний файл не тронут")) << *saved;
    EXPECT_FALSE(Has(saved, "Permission")) << *saved;
  });
}

TEST_F(RecordsFileTest, AVanishedDirectoryWithoutAClubSaysNoOldFileWasKept) {
  // The same for root, who writes in read-only directories: nothing can be made here.
  std::filesystem::create_directory("gone");
  std::filesystem::current_path("gone");
  std::filesystem::remove("../gone");
  EXPECT_TRUE(Has(table_.Load(), "нет такого файла или каталога"));
  table_.Records.push_back(NewMember(Cp("Иван"), Cp("Пароль")));
  const std::optional<std::string> saved = table_.Save();
  EXPECT_TRUE(Has(saved, "Не удалось записать файл клуба")) << saved.value_or("");
  EXPECT_FALSE(Has(saved, "Прежний файл не тронут")) << *saved;
}

TEST(ClubTableTest, CheckIfEstIgnoresCaseOfCyrillicLetters) {
  ClubTable table;
  EXPECT_FALSE(table.FindMember(Cp("Иван"))) << "empty club";
  table.Records.push_back(NewMember(Cp("Иван"), Cp("1")));
  table.Records.push_back(NewMember(Cp("ёлка"), Cp("2")));
  struct Case {
    const char* name;
    bool found;
  };
  const Case cases[] = {
      {"Иван", true}, {"иВАН", true},   {"ИВАН", true},   {"ЁЛКА", true},  {"Ёлка", true},
      {"Ива", false}, {"Иван ", false}, {" Иван", false}, {"елка", false}, {"", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(table.FindMember(Cp(c.name)), c.found) << c.name;
  }
}

TEST(ClubTableTest, SortIsTheExactExchangeProcedure) {
  ClubTable table;
  const std::pair<const char*, std::int32_t> members[] = {
      {"A", 10}, {"B", 30}, {"C", 20}, {"D", 30}, {"E", -5}, {"F", -40}, {"G", 0}};
  for (const auto& [name, rating] : members) {
    MemberRecord r = NewMember(name, "p");
    r.Rating = rating;
    table.Records.push_back(r);
  }
  table.SortByRating();
  std::string order;
  for (const MemberRecord& r : table.Records) {
    order += Text(r.Name);
  }
  // A stable sort would give BDCAGEF; the exchanges put D before B.
  EXPECT_EQ(order, "DBCAGEF");
}

TEST(ClubTableTest, PlayerRowIsTheLastExactMatch) {
  ClubTable table;
  const MemberRecord ivan = NewMember(Cp("Иван"), Cp("Пароль"));
  table.Records = {ivan, NewMember(Cp("Иван"), Cp("пароль")), ivan, NewMember("P", "q")};
  EXPECT_EQ(table.PlayerRow(ivan), 2u);
  EXPECT_EQ(table.PlayerRow(NewMember(Cp("Иван"), Cp("ПАРОЛЬ"))), std::nullopt);
}

TEST(ClubTableTest, StorePlayerReplacesEveryExactMatchOnly) {
  ClubTable table;
  const MemberRecord ivan = NewMember(Cp("Иван"), Cp("Пароль"));
  const MemberRecord otherCase = NewMember(Cp("Иван"), Cp("пароль"));
  table.Records = {ivan, otherCase, ivan};
  MemberRecord played = ivan;
  played.Result = 120;
  played.Games = 1;
  played.Rating = 120;
  table.StorePlayer(played);
  EXPECT_EQ(table.Records[0], played);
  EXPECT_EQ(table.Records[1], otherCase);
  EXPECT_EQ(table.Records[2], played);
}

TEST(ClubTableTest, RemoveMovesTheLastIntoThePlace) {
  struct Case {
    std::size_t removed;
    std::string left;
  };
  const Case cases[] = {{1, "ADC"}, {0, "DBC"}, {3, "ABC"}};
  for (const Case& c : cases) {
    ClubTable table;
    for (const char* name : {"A", "B", "C", "D"}) {
      table.Records.push_back(NewMember(name, "p"));
    }
    table.Remove(c.removed);
    std::string left;
    for (const MemberRecord& r : table.Records) {
      left += Text(r.Name);
    }
    EXPECT_EQ(left, c.left) << c.removed;
  }
}

}  // namespace
}  // namespace drevik
