// The statistics window on a real database: its filters, its export and a file it cannot
// read, which it leaves as it is.
#include "history/statistics_window.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDateTime>
#include <QLabel>
#include <QMessageBox>
#include <QSignalSpy>
#include <fstream>

#include "history/history_db.h"
#include "tests/history/sample_deals.h"
#include "tests/temp_cwd.h"

namespace drevik::test {
namespace {

constexpr std::int64_t Day = 86400;
// Noon of 1 June 2026, local time: the first game's day.
const std::int64_t June1 = QDateTime(QDate(2026, 6, 1), QTime(12, 0)).toSecsSinceEpoch();

// Two classic games in June, a strong one in July.
void WriteHistory() {
  HistoryOpening opening;
  auto db = HistoryDb::OpenForWriting(HistoryFile, opening);
  const struct {
    std::int64_t day;
    Opponents against;
    int deals;
  } games[] = {{0, Opponents::Classic, 2}, {10, Opponents::Classic, 3}, {40, Opponents::Strong, 4}};
  for (const auto& game : games) {
    for (int row = 1; row <= game.deals; ++row) {
      DealRecord deal = SampleDeal("Аня", row, row % 3, 100, true);
      deal.When = June1 + game.day * Day + row;
      deal.Against = game.against;
      ASSERT_EQ(db->AddDeal(deal), std::nullopt);
    }
    db->AddGame(SampleGame("Аня", game.deals, true, 100, 100));
  }
}

class StatisticsWindowTest : public ::testing::Test {
 protected:
  // Waits for the count after what changed it.
  void Counted(const std::function<void()>& change) {
    QSignalSpy shown(&window_, &StatisticsWindow::shown);
    change();
    ASSERT_TRUE(shown.wait(30000));
  }
  std::string Text(const char* name) {
    return window_.findChild<QLabel*>(QString::fromLatin1(name))->text().toStdString();
  }
  template <class W>
  W* Child(const char* name) {
    return window_.findChild<W*>(QString::fromLatin1(name));
  }

  TempCwd cwd_;
  StatisticsWindow window_{HistoryFile};
};

TEST_F(StatisticsWindowTest, FiltersKeepThePeriodAndTheOpponentsAsked) {
  WriteHistory();
  Counted([&] { window_.Open("Аня"); });
  EXPECT_EQ(Text("gamesClassic"), "2 (2)");
  EXPECT_EQ(Text("gamesStrong"), "1 (1)");
  EXPECT_EQ(Text("deals"), "9");
  Counted([&] { Child<QComboBox>("opponentsChoice")->setCurrentIndex(2); });
  EXPECT_EQ(Text("gamesClassic"), "0 (0)");
  EXPECT_EQ(Text("deals"), "4");
  Counted([&] { Child<QComboBox>("opponentsChoice")->setCurrentIndex(0); });
  Child<QDateEdit>("fromDate")->setDate(QDate(2026, 6, 5));
  Child<QDateEdit>("toDate")->setDate(QDate(2026, 7, 11));
  Counted([&] { Child<QCheckBox>("periodCheck")->setChecked(true); });
  EXPECT_EQ(Text("gamesClassic"), "1 (1)");
  EXPECT_EQ(Text("gamesStrong"), "1 (1)");
  EXPECT_EQ(Text("deals"), "7");
  // The last day counts whole.
  Counted([&] { Child<QDateEdit>("toDate")->setDate(QDate(2026, 6, 11)); });
  EXPECT_EQ(Text("deals"), "3");
}

TEST_F(StatisticsWindowTest, DealsAreExportedOneALine) {
  WriteHistory();
  Counted([&] { window_.Open("Аня"); });
  ASSERT_TRUE(window_.ExportTo("deals.csv"));
  std::ifstream csv("deals.csv");
  std::vector<std::string> lines;
  for (std::string line; std::getline(csv, line);)
    lines.push_back(line);
  ASSERT_EQ(lines.size(), 10u);
  EXPECT_EQ(lines[0].substr(0, 20), "game,deal,time,rules");
  EXPECT_EQ(lines[1].substr(0, 4), "1,1,");
  EXPECT_EQ(lines[9].substr(0, 4), "3,4,");
  EXPECT_NE(lines[9].find(",strong,"), std::string::npos) << lines[9];
}

TEST_F(StatisticsWindowTest, ExportToADirectoryIsRefusedWithAMessage) {
  WriteHistory();
  Counted([&] { window_.Open("Аня"); });
  std::filesystem::create_directory("deals.csv");
  EXPECT_FALSE(window_.ExportTo("deals.csv"));
  auto* box = window_.findChild<QMessageBox*>();
  ASSERT_NE(box, nullptr);
  EXPECT_NE(box->text().toStdString().find("каталог"), std::string::npos)
      << box->text().toStdString();
  box->close();
  EXPECT_TRUE(std::filesystem::is_directory("deals.csv"));
}

TEST_F(StatisticsWindowTest, AnUnreadableHistoryIsSaidAndLeftAsItIs) {
  const std::string garbage(5000, '\x42');
  std::ofstream(HistoryFile, std::ios::binary) << garbage;
  Counted([&] { window_.Open("Аня"); });
  EXPECT_NE(Text("status").find(HistoryFile), std::string::npos) << Text("status");
  EXPECT_EQ(Text("deals"), "0");
  EXPECT_EQ(std::filesystem::file_size(HistoryFile), garbage.size());
  EXPECT_FALSE(std::filesystem::exists(HistoryAside));
}

}  // namespace
}  // namespace drevik::test
