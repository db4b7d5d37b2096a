// The real program played by the robot through its windows: the history holds the rows the
// game's own score sheet and the club's file say it should, and the statistics window shows
// the numbers this test counts from them itself.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <filesystem>

#include "app/program.h"
#include "card/frame_pacer.h"
#include "club/club_window.h"
#include "club/password_dialog.h"
#include "club/record.h"
#include "club/records.h"
#include "files/data_folder.h"
#include "game/model/scoring.h"
#include "history/history_db.h"
#include "history/statistics_window.h"
#include "tests/club/modal_script.h"
#include "tests/e2e/robot.h"
#include "tests/history/sample_deals.h"
#include "tests/temp_cwd.h"
#include "ui/main_window.h"

namespace drevik::test {
namespace {

namespace fs = std::filesystem;
constexpr std::uint32_t Seed = 20261229;

// The null check comes first, as there may be no modal window at all.
bool InsideClubWindow(Program&) {
  return QApplication::activeModalWidget() != nullptr &&
         QApplication::activeModalWidget()->objectName() == QStringLiteral("clubWindow");
}

// False while any modal window is open, so a plan that closes on it never stops inside a dialog.
bool HumanToPlay(Program& program) {
  return QApplication::activeModalWidget() == nullptr && program.game().Waiting == Wait::Card;
}

// The standing a score-sheet cell stands for, as the sheet shows it: a barrel's cell shows
// the barrel.
std::int32_t ShownScore(const ScoreCell& cell) {
  // The range check relies on the barrel kinds being numbered in a row, from KindBarrel1 to
  // KindBarrel3.
  return cell.Kind >= KindBarrel1 && cell.Kind <= KindBarrel3 ? Barrel : cell.Value;
}

// Copies of what a run left, since the program and the robot are gone when Play returns. An exit
// code of -1 means that the event loop has not returned.
struct Played {
  ScoreSheet sheet;
  std::vector<std::string> log;
  bool stuck = false;
  int exitCode = -1;
};

// Runs one program from start to exit. The robot is attached before Start so that it is there from
// the first event, and exec blocks until the application quits. The sheet and the log are copied
// while both objects still live; the robot, declared later, is destroyed before the program it
// refers to.
Played Play(Robot::Plan plan) {
  Played out;
  Program program(Seed);
  Robot robot(program, std::move(plan));
  program.Start();
  out.exitCode = QApplication::exec();
  out.sheet = program.game().Sheet;
  out.log = robot.log();
  out.stuck = robot.stuck();
  return out;
}

// Each matching line gets a newline, so counting newlines counts messages, as the read-only test
// does. No match gives an empty string.
std::string Said(const std::vector<std::string>& log, const std::string& part) {
  std::string found;
  for (const std::string& line : log) {
    if (line.find(part) != std::string::npos)
      found += line + "\n";
  }
  return found;
}

class ProgramHistory : public ::testing::Test {
 protected:
  // The folder member is built before this body runs, so each test has its own working folder
  // before any program starts.
  ProgramHistory() { FramePacer::SetEnabled(false); }
  TempCwd cwd_;
};

TEST_F(ProgramHistory, AWholeGameLeavesItsDealsAndItsResultAndTheWindowCountsThem) {
  Robot::Plan plan;
  plan.closeWhen = InsideClubWindow;  // the won game's club window
  const Played played = Play(std::move(plan));
  ASSERT_FALSE(played.stuck);
  ASSERT_EQ(played.exitCode, 0);
  ASSERT_FALSE(played.sheet.empty());

  std::string why;
  auto db = HistoryDb::OpenForReading(HistoryFile, why);
  ASSERT_TRUE(db) << why;
  const MemberHistory history = db->Read("Тестер");
  ASSERT_EQ(history.Games.size(), 1u);
  const StoredGame& game = history.Games[0];
  // The pointers lead into history, which must stay alive and unchanged while they are used.
  // Thrown-in deals are left out because the history keeps them but the score sheet has no row for
  // them; with them in, the rows would no longer match by index.
  std::vector<const DealRecord*> scored;
  for (const DealRecord& deal : game.Deals) {
    if (!deal.ThrownIn)
      scored.push_back(&deal);
  }
  // Deal for deal what the score sheet shows.
  ASSERT_EQ(scored.size(), played.sheet.size());
  int declared = 0, made = 0;
  for (std::size_t row = 0; row < scored.size(); ++row) {
    const ScoreRow& sheetRow = played.sheet[row];
    const DealRecord& deal = *scored[row];
    EXPECT_EQ(deal.Declarer, sheetRow.Declarer) << row;
    EXPECT_EQ(deal.Contract, sheetRow.Contract) << row;
    for (int seat = 0; seat < SeatCount; ++seat) {
      // The sheet has its own order of columns, so a seat must go through ScoreColumn and can't be
      // used as the index.
      const ScoreCell& cell = sheetRow.Cells[ScoreColumn(seat)];
      EXPECT_EQ(deal.Seats[static_cast<std::size_t>(seat)].Score, ShownScore(cell)) << row;
      EXPECT_EQ(deal.Seats[static_cast<std::size_t>(seat)].Kind, cell.Kind) << row;
    }
    if (sheetRow.Declarer == Human) {
      ++declared;
      // Whether the contract was made is worked out from the standings alone, not from the record
      // under test. The deal counts as made when the standing rises over the row above, or over 0
      // in the first row: 120 then 220 adds one, 220 then 120 adds nothing. Both sides go through
      // ShownScore, so a barrel is compared as the sheet shows it.
      const std::int32_t before =
          row == 0 ? 0 : ShownScore(played.sheet[row - 1].Cells[ScoreColumn(Human)]);
      made += ShownScore(sheetRow.Cells[ScoreColumn(Human)]) > before ? 1 : 0;
    }
  }
  // The game's result and the rating after it are the club's.
  ClubTable club;
  ASSERT_EQ(club.Load(), std::nullopt);
  // A single record, so index 0 below is surely the player's.
  ASSERT_EQ(club.Records.size(), 1u);
  ASSERT_TRUE(game.Finish);
  EXPECT_EQ(game.Finish->Rating, club.Records[0].Rating);
  EXPECT_EQ(game.Finish->Result, club.Records[0].Result);
  const std::int32_t last = ShownScore(played.sheet.back().Cells[ScoreColumn(Human)]);
  // The win is judged from the last row of the sheet, apart from what the history says.
  EXPECT_EQ(game.Finish->Won, last >= GameTarget);

  // The statistics window, reading the same file, shows what was counted here.
  StatisticsWindow window(DataFile(HistoryFile));
  // The spy must exist before Open. Its wait runs the event loop for up to 30 seconds and returns
  // as soon as the signal comes.
  QSignalSpy shown(&window, &StatisticsWindow::shown);
  window.Open("Тестер");
  ASSERT_TRUE(shown.wait(30000));
  // Finds a label by its object name, which must be exactly the one the window gives it.
  const auto text = [&window](const char* name) {
    return window.findChild<QLabel*>(QString::fromLatin1(name))->text().toStdString();
  };
  // Games played, then games won in brackets: "1 (1)" after a win, "1 (0)" after a loss.
  EXPECT_EQ(text("gamesClassic"), "1 (" + std::to_string(game.Finish->Won ? 1 : 0) + ")");
  EXPECT_EQ(text("gamesStrong"), "0 (0)");
  // Counts thrown-in deals too, unlike the declarer's figures below.
  EXPECT_EQ(text("deals"), std::to_string(game.Deals.size()));
  // Only the part from the bracket on is compared: a label such as "35 (7)" gives "(7)". The
  // figure before it is not checked here.
  EXPECT_EQ(text("declarerPoints").substr(text("declarerPoints").find('(')),
            "(" + std::to_string(declared) + ")");
  const auto* contracts = window.findChild<QTableWidget*>(QStringLiteral("contractGrid"));
  int shownDeclared = 0, shownMade = 0;
  // Column 1 holds the contracts declared and column 2 those made. Summing over all rows makes the
  // check independent of how the window groups the contracts.
  for (int row = 0; row < contracts->rowCount(); ++row) {
    shownDeclared += contracts->item(row, 1)->text().toInt();
    shownMade += contracts->item(row, 2)->text().toInt();
  }
  EXPECT_EQ(shownDeclared, declared);
  EXPECT_EQ(shownMade, made);
}

TEST_F(ProgramHistory, AReadOnlyHistoryIsToldOnceAndTheGameGoesOn) {
  {
    // Makes a sound, empty history; the scope closes it before its permissions are changed.
    HistoryOpening opening;
    auto db = HistoryDb::OpenForWriting(HistoryFile, opening);
    ASSERT_TRUE(db);
  }
  fs::permissions(HistoryFile, fs::perms::owner_read);
  const auto size = fs::file_size(HistoryFile);
  Robot::Plan plan;
  plan.dealsToFinish = 3;
  plan.closeWhen = HumanToPlay;
  const Played played = Play(std::move(plan));
  ASSERT_FALSE(played.stuck);
  EXPECT_GE(played.sheet.size(), 3u);
  const std::string told = Said(played.log, "только для чтения");
  // At least three deals went unwritten, but the player is told once.
  EXPECT_EQ(std::count(told.begin(), told.end(), '\n'), 1) << told;
  EXPECT_EQ(fs::file_size(HistoryFile), size);
  EXPECT_FALSE(fs::exists(std::string(HistoryFile) + "-wal"));
}

TEST_F(ProgramHistory, ADamagedHistoryIsPutAsideWithAMessageAndANewOneWritten) {
  WriteText(HistoryFile, std::string(4096, 'x'));
  Robot::Plan plan;
  plan.dealsToFinish = 2;
  plan.closeWhen = HumanToPlay;
  const Played played = Play(std::move(plan));
  ASSERT_FALSE(played.stuck);
  EXPECT_NE(Said(played.log, HistoryAside), "");
  // The same size as the block of x's written above, so this is the damaged file and not the new
  // history.
  EXPECT_EQ(fs::file_size(HistoryAside), 4096u);
  std::string why;
  auto db = HistoryDb::OpenForReading(HistoryFile, why);
  ASSERT_TRUE(db) << why;
  ASSERT_EQ(db->Read("Тестер").Games.size(), 1u);
  EXPECT_GE(db->Read("Тестер").Games[0].Deals.size(), 2u);
}

// Ctrl+Z after a deal has ended takes its last card back: the deal is played again and the
// history keeps the replay in its place, one game with the score sheet's deals.
TEST_F(ProgramHistory, ADealTakenBackAfterItEndedIsKeptOnceAsReplayed) {
  bool tookBack = false;
  Robot::Plan plan;
  plan.dealsToFinish = 3;
  plan.closeWhen = HumanToPlay;
  plan.watch = [&tookBack](Program& program) {
    const GameState& game = program.game();
    // Relies on the undo action being the first in the play menu.
    auto* undo = program.mainWindow().findChild<QMenu*>(QStringLiteral("playMenu"))->actions()[0];
    // Acts only in the gap after the first deal: its row is on the sheet, the next deal has not
    // begun, no dialog is open and undo is offered. In any other state it returns and leaves the
    // matter to a later call.
    if (tookBack || QApplication::activeModalWidget() != nullptr || game.Sheet.size() != 1 ||
        game.Waiting != Wait::Deal || !undo->isEnabled())
      return;
    // Set before the trigger, so that a call arriving while the undo is being carried out does
    // nothing. It also keeps the replayed deal, which brings the sheet back to one row, from being
    // undone again.
    tookBack = true;
    undo->trigger();
  };
  const Played played = Play(std::move(plan));
  ASSERT_FALSE(played.stuck);
  ASSERT_TRUE(tookBack) << "the first deal could be taken back";
  std::string why;
  auto db = HistoryDb::OpenForReading(HistoryFile, why);
  ASSERT_TRUE(db) << why;
  const MemberHistory history = db->Read("Тестер");
  ASSERT_EQ(history.Games.size(), 1u);
  std::vector<const DealRecord*> scored;
  for (const DealRecord& deal : history.Games[0].Deals) {
    if (!deal.ThrownIn)
      scored.push_back(&deal);
  }
  // Were the first version kept beside its replay, the history would have one deal more than the
  // sheet.
  ASSERT_EQ(scored.size(), played.sheet.size());
  for (std::size_t row = 0; row < scored.size(); ++row) {
    // Rows must run 1, 2, 3 with no number missing or repeated.
    EXPECT_EQ(scored[row]->SheetRows, static_cast<int>(row) + 1);
    EXPECT_EQ(scored[row]->Seats[Human].Score,
              ShownScore(played.sheet[row].Cells[ScoreColumn(Human)]));
  }
}

// The history lives where the other files do: in the folder --data-dir or --user-data chose.
TEST_F(ProgramHistory, TheHistoryIsWrittenInTheDataFolder) {
  fs::create_directory("data");
  // The setting outlasts a single program, so it is made before Play builds one.
  UseDataFolder("data");
  Robot::Plan plan;
  plan.dealsToFinish = 1;
  plan.closeWhen = HumanToPlay;
  const Played played = Play(std::move(plan));
  // Put back before the first assertion that could end the test, or later tests would go on using
  // this folder. From here on the path to the history is spelled out in full.
  UseDataFolder({});
  ASSERT_FALSE(played.stuck);
  EXPECT_FALSE(fs::exists(HistoryFile));
  std::string why;
  auto db = HistoryDb::OpenForReading(fs::path("data") / HistoryFile, why);
  ASSERT_TRUE(db) << why;
  EXPECT_EQ(db->Members(), std::vector<std::string>{"Тестер"});
}

// The club window opens the statistics of the member chosen in it, and deleting the member
// there, after the password, deletes their history and no one else's.
TEST_F(ProgramHistory, TheClubShowsAMembersStatisticsAndDeletingTheMemberDeletesTheirHistory) {
  Robot::Plan plan;
  plan.dealsToFinish = 2;
  plan.closeWhen = HumanToPlay;
  // This run leaves the club file and the history that the second program below works on.
  ASSERT_FALSE(Play(std::move(plan)).stuck);
  {
    HistoryOpening opening;
    auto db = HistoryDb::OpenForWriting(HistoryFile, opening);
    // This member is in the history only, not in the club, so the grid below has one row while the
    // history holds two members.
    ASSERT_EQ(db->AddDeal(SampleDeal("Другой", 1, 0, 100, true)), std::nullopt);
  }
  Program program(Seed);
  ModalScript script;
  bool statisticsShown = false;
  // The club window comes twice: first to show the statistics and ask for the deletion, then,
  // after the password, to be closed.
  script
      .On<ClubWindow>([&](ClubWindow* club) {
        auto* grid = club->findChild<QTableWidget*>(QStringLiteral("memberGrid"));
        // A failed ASSERT leaves only this step, not the test. The flag set near the end of the
        // step shows that it got that far.
        ASSERT_EQ(grid->rowCount(), 1);
        grid->selectRow(0);
        // Set up before the click, so that the signal can't come before there is anyone to count
        // it.
        QSignalSpy shown(&program.statisticsWindow(), &StatisticsWindow::shown);
        club->findChild<QPushButton*>(QStringLiteral("statisticsButton"))->click();
        ASSERT_TRUE(shown.wait(30000));
        // Its own window over the club's, so that it takes clicks while the club asks.
        EXPECT_TRUE(program.statisticsWindow().isVisible());
        EXPECT_EQ(program.statisticsWindow().parentWidget(), club);
        EXPECT_EQ(program.statisticsWindow().Shown().History.Games.size(), 1u);
        statisticsShown = true;
        program.statisticsWindow().close();
        club->findChild<QPushButton*>(QStringLiteral("deleteButton"))->click();
      })
      .On<PasswordDialog>([](PasswordDialog* dialog) {
        dialog->findChild<QLineEdit*>(QStringLiteral("passwordEdit"))->setText("qwe");
        dialog->findChild<QPushButton*>(QStringLiteral("okButton"))->click();
      })
      .On<ClubWindow>([](ClubWindow* club) {
        club->findChild<QPushButton*>(QStringLiteral("closeButton"))->click();
      });
  script.Start();
  program.clubWindow().Open(ClubMode::LogIn);
  // Runs the event loop until the club window is hidden, for 30 seconds at most, so a step that
  // gets stuck fails the test instead of hanging it.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !program.clubWindow().isVisible(); }, 30000));
  EXPECT_TRUE(statisticsShown);
  // The writer is done with what it was handed once the program goes.
  program.historyWriter().Flush();
  std::string why;
  auto db = HistoryDb::OpenForReading(HistoryFile, why);
  ASSERT_TRUE(db) << why;
  // The player's history went with the member, and the other one stayed.
  EXPECT_EQ(db->Members(), std::vector<std::string>{"Другой"});
}

}  // namespace
}  // namespace drevik::test
