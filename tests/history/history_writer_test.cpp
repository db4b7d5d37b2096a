/*
 * Hands deals, results and deletions to a HistoryWriter and then reads the file back through
 * HistoryDb. Each test keeps its writer in an inner scope: the scope's end destroys the writer,
 * and only then are the file and the messages looked at. The cases are a new file, a read-only one
 * and a damaged one, and the last two must bring one message however many deals follow.
 */
#include "history/history_writer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <mutex>

#include "history/history_db.h"
#include "tests/history/sample_deals.h"
#include "tests/temp_cwd.h"

namespace drevik::test {
namespace {

// The sink holds a pointer to this object, so it must be declared before the writer and outlive
// it. The lock lets the sink be called from another thread; the tests read the messages without it
// because the writer is gone by then.
struct Told {
  std::mutex mutex;
  std::vector<std::string> messages;
  HistoryWriter::Told Sink() {
    return [this](const std::string& message) {
      const std::lock_guard lock(mutex);
      messages.push_back(message);
    };
  }
};

TEST(HistoryWriter, WritesWhatIsHandedOverInOrder) {
  TempCwd cwd;
  Told told;
  {
    HistoryWriter writer(HistoryFile, told.Sink());
    for (int row = 1; row <= 3; ++row)
      writer.Add(SampleDeal("Аня", row, row % 3, 100 + 5 * row, row != 2));
    writer.Add(SampleGame("Аня", 3, true, 500, 500));
    writer.Add(SampleDeal("Боря", 1, 0, 100, true));
    // Order matters here: were the deletion carried out before the deal above it, this member
    // would still be listed at the end.
    writer.DeleteMember("Боря");
    // Handed over just before the writer goes: written all the same.
    writer.Add(SampleDeal("Вера", 1, 0, 100, true));
  }
  EXPECT_TRUE(told.messages.empty());
  std::string why;
  auto db = HistoryDb::OpenForReading(HistoryFile, why);
  ASSERT_TRUE(db) << why;
  const MemberHistory history = db->Read("Аня");
  ASSERT_EQ(history.Games.size(), 1u);
  EXPECT_EQ(history.Games[0].Deals.size(), 3u);
  EXPECT_TRUE(history.Games[0].Finish);
  EXPECT_EQ(db->Members(), (std::vector<std::string>{"Аня", "Вера"}));
}

TEST(HistoryWriter, ReadOnlyFileIsToldOnceAndLeftAlone) {
  TempCwd cwd;
  {
    HistoryWriter writer(HistoryFile, {});
    writer.Add(SampleDeal("Аня", 1, 0, 100, true));
  }
  std::filesystem::permissions(HistoryFile, std::filesystem::perms::owner_read);
  const auto size = std::filesystem::file_size(HistoryFile);
  Told told;
  {
    HistoryWriter writer(HistoryFile, told.Sink());
    // Five deals that can't be written, yet one message.
    for (int row = 2; row <= 6; ++row)
      writer.Add(SampleDeal("Аня", row, 0, 100, true));
    writer.Flush();
  }
  ASSERT_EQ(told.messages.size(), 1u);
  EXPECT_NE(told.messages[0].find("только для чтения"), std::string::npos) << told.messages[0];
  EXPECT_EQ(std::filesystem::file_size(HistoryFile), size);
}

TEST(HistoryWriter, DamagedFileIsToldOnceAndANewHistoryWritten) {
  TempCwd cwd;
  { std::ofstream(HistoryFile, std::ios::binary) << std::string(3000, '\x13'); }
  Told told;
  {
    HistoryWriter writer(HistoryFile, told.Sink());
    writer.Add(SampleDeal("Аня", 1, 0, 100, true));
    writer.Add(SampleDeal("Аня", 2, 0, 100, true));
  }
  ASSERT_EQ(told.messages.size(), 1u);
  EXPECT_NE(told.messages[0].find(HistoryAside), std::string::npos) << told.messages[0];
  // The size shows that the damaged file itself was moved, not a new one.
  EXPECT_EQ(std::filesystem::file_size(HistoryAside), 3000u);
  std::string why;
  EXPECT_EQ(HistoryDb::OpenForReading(HistoryFile, why)->Read("Аня").Games[0].Deals.size(), 2u);
}

}  // namespace
}  // namespace drevik::test
