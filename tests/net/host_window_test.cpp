// The host's window at a table with friends: the real program in this process, its widgets
// offscreen, its table on 127.0.0.1, the friends scripted table_bot processes playing through
// the protocol, the host's seat played by the robot at the window's controls.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <array>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "app/program.h"
#include "card/frame_pacer.h"
#include "game/flow/flow.h"
#include "game/table/chair.h"
#include "game/text/state_text.h"
#include "game/view/seat_view.h"
#include "history/history_db.h"
#include "history/history_load.h"
#include "net/event_json.h"
#include "net/message.h"
#include "net/open_table.h"
#include "tests/e2e/robot.h"
#include "tests/net/table_game.h"
#include "tests/temp_cwd.h"
#include "ui/host_dialog.h"
#include "ui/main_window.h"
#include "ui/play_menu.h"

namespace drevik::net {
namespace {

constexpr std::uint32_t kSeed = 20261229;
// The port spin box's value for any free port.
constexpr int kAnyPort = 1023;

// Each friend's scripted program, started once the table listens.
struct Friends {
  std::vector<std::unique_ptr<Bot>> bots;
  QStringList names;
  int dropAtTrick = -1;  // the first friend's, if any

  void Start(quint16 port, const QString& dir) {
    for (int i = 0; i < names.size(); ++i) {
      bots.push_back(std::make_unique<Bot>(port, names[i], 11 + i,
                                           dir + QStringLiteral("/wire%1").arg(i),
                                           i == 0 ? dropAtTrick : -1));
    }
  }
};

// The cards a view lets its seat see.
std::set<int> KnownCards(const SeatView& view) {
  std::set<int> known;
  for (const CardList* list :
       {&view.Hand, &view.Desk, &view.Prikup, &view.ShownPrikup, &view.Played, &view.LastTrick}) {
    for (const Card& k : *list) {
      known.insert(k.Num);
    }
  }
  return known;
}

// The window's events on one friend's wire: each decision's come just before its view, and name
// no card the seat has not seen in the deal's views up to that one (its own hand, passed cards
// included, the open cards). Returns the number of events messages checked.
int CheckEvents(const QStringList& wire) {
  std::set<int> seen;  // in this deal's views so far
  std::optional<Events> coming;
  int checked = 0;
  for (const QString& text : wire) {
    const auto read = ReadHostMessage(text.toUtf8());
    const auto* message = std::get_if<HostMessage>(&read);
    if (const Events* events = message != nullptr ? std::get_if<Events>(message) : nullptr) {
      EXPECT_FALSE(coming.has_value()) << "two events messages with no view between";
      coming = *events;
      continue;
    }
    const View* view = message != nullptr ? std::get_if<View>(message) : nullptr;
    if (view == nullptr) {
      continue;
    }
    const std::set<int> known = KnownCards(view->Seen);
    seen.insert(known.begin(), known.end());
    if (coming) {
      EXPECT_EQ(coming->Step, view->Step);
      for (const Event& event : coming->Seen) {
        for (const int card : EventCards(event)) {
          EXPECT_TRUE(card == NoCard || seen.contains(card))
              << "card " << card << " in an event of step " << view->Step << ": "
              << Write(HostMessage{*coming}).toStdString() << "\nview " << text.toStdString();
        }
      }
      ++checked;
      coming.reset();
    }
    if (view->Seen.Waiting == Wait::Deal) {
      seen.clear();
    }
  }
  return checked;
}

// The seats' items in the dialog.
constexpr int kFriend = 0;
constexpr int kClassic = 1;

// The host's choices, made in the dialog's real widgets once it asks: the seats' items, the
// test's password, and the port (any free one, or the one given).
void ChooseInDialog(Program& program, const std::array<int, 2>& seats, int port, bool takeUpSaved) {
  HostDialog& dialog = program.hostDialog();
  dialog.findChild<QComboBox*>(QStringLiteral("seat1"))->setCurrentIndex(seats[0]);
  dialog.findChild<QComboBox*>(QStringLiteral("seat2"))->setCurrentIndex(seats[1]);
  auto* saved = dialog.findChild<QCheckBox*>(QStringLiteral("takeUpSaved"));
  ASSERT_EQ(!saved->isHidden(), takeUpSaved);
  saved->setChecked(takeUpSaved);
  dialog.findChild<QLineEdit*>(QStringLiteral("password"))->setText(kGamePassword);
  dialog.findChild<QSpinBox*>(QStringLiteral("port"))->setValue(port);
  dialog.findChild<QPushButton*>(QStringLiteral("openTable"))->click();
}

// Watches the window each robot tick: answers the host dialog, starts the friends once the
// table listens.
struct HostWatch {
  Friends& friends;
  QString dir;
  std::array<int, 2> seats{kFriend, kFriend};
  int port = kAnyPort;
  bool takeUpSaved = false;
  bool chosen = false;

  void operator()(Program& program) {
    if (!chosen && program.hostDialog().isVisible() && !program.hostDialog().ShowsTable()) {
      chosen = true;
      ChooseInDialog(program, seats, port, takeUpSaved);
    }
    OpenTable* table = program.openTable();
    if (friends.bots.empty() && table != nullptr && table->Port() != 0) {
      friends.Start(table->Port(), dir);
    }
  }
};

class HostWindowTest : public ::testing::Test {
 protected:
  HostWindowTest() { FramePacer::SetEnabled(false); }

  static TableHosting Hosting(int absentSeconds = kDefaultAbsentSeconds) {
    return {.Address = QHostAddress(QHostAddress::LocalHost),
            .OpenAtStart = true,
            .AbsentSeconds = absentSeconds};
  }
  QString Dir() const { return QString::fromStdString(cwd_.Dir().string()); }

  test::TempCwd cwd_;
};

// The host passes at every bid and the friend plays at random: the classic player at the third
// seat wins the game, in some hundreds of decisions.
TEST_F(HostWindowTest, AFriendPlaysAWholeGameWithTheHostAndAComputerAndTheStandingsAgree) {
  Friends friends{.names = {QStringLiteral("Аня")}};
  auto owner = std::make_unique<Program>(kSeed);
  Program& program = *owner;
  program.HostTables(Hosting());
  int overTicks = 0;
  bool said = false;
  test::Robot::Plan plan;
  plan.name = "Хозяин";
  plan.bid = false;
  plan.dealsToFinish = 0;
  plan.maxTicks = 150'000;
  HostWatch host{friends, Dir(), {kFriend, kClassic}};
  plan.watch = [&](Program& p) {
    host(p);
    // The host's line to the table, once the game is under way.
    if (!said && p.Hosting() && p.openTable()->Session()->Step() > 20) {
      said = true;
      auto* line = p.mainWindow().findChild<QLineEdit*>(QStringLiteral("chatLine"));
      ASSERT_TRUE(line->isVisible());
      line->setText(QStringLiteral("Всем привет"));
      emit line->returnPressed();
    }
  };
  // At the game's end the robot stops, and closes the window a little after, so that the last
  // view has left.
  plan.pauseWhen = [&overTicks](Program& p) {
    return PhaseOf(p.game()) == Phase::GameOver && ++overTicks <= 100;
  };
  plan.closeWhen = [&overTicks](Program&) { return overTicks > 100; };
  test::Robot robot(program, plan);
  program.Start();
  QApplication::exec();
  ASSERT_FALSE(robot.stuck());
  ASSERT_EQ(PhaseOf(program.game()), Phase::GameOver) << StateText(program.game());
  const auto& standings = program.game().Standings;
  const QString final = QStringLiteral("final %1 %2 %3")
                            .arg(standings[0].Score)
                            .arg(standings[1].Score)
                            .arg(standings[2].Score);
  ASSERT_EQ(friends.bots.size(), 1u);
  for (auto& bot : friends.bots) {
    ASSERT_TRUE(bot->AwaitEnd());
    EXPECT_EQ(bot->Final(), final);
  }
  EXPECT_TRUE(ReadLines(Dir() + QStringLiteral("/wire0"))
                  .contains(QString::fromUtf8(
                      Write(HostMessage{ChatLine{0, QStringLiteral("Всем привет")}}))))
      << "the host's line reached the friend";
  EXPECT_GT(CheckEvents(ReadLines(Dir() + QStringLiteral("/wire0"))), 100);
  ASSERT_NE(program.openTable(), nullptr);
  const auto& names = program.openTable()->Table().Names();
  EXPECT_EQ(names[1], QStringLiteral("Аня"));
  EXPECT_EQ(program.mainWindow().leftName()->text(), names[1]) << "a friend's name over its score";
  EXPECT_EQ(program.mainWindow().rightName()->text(), QStringLiteral("Классик"));
  // The host's club kept the game, as one against people; its history is written by the time
  // the program has gone.
  owner.reset();
  const LoadedHistory kept = LoadHistory(HistoryFile, "Хозяин", {});
  ASSERT_FALSE(kept.Trouble) << *kept.Trouble;
  EXPECT_EQ(kept.Counted.Games[static_cast<std::size_t>(Opponents::People)].Played, 1);
  EXPECT_GE(kept.Counted.Deals, 3);
}

// The friend's connection cut in the middle of a trick: the host's table shows the countdown at
// the friend's seat, then that a computer plays it, and the game goes on; the friend comes back
// under the same name and takes the seat again.
TEST_F(HostWindowTest, AFriendCutOffMidTrickIsWaitedForThenPlayedForThenTakesTheSeatBack) {
  Friends friends{.names = {QStringLiteral("Аня")}, .dropAtTrick = 2};
  Program program(kSeed);
  program.HostTables(Hosting(1));
  std::set<QString> talk;
  std::vector<int> absences;  // each change of the friend's absence
  qint64 computerAt = -1, backAt = -1;
  test::Robot::Plan plan;
  plan.name = "Хозяин";
  plan.bid = false;
  plan.dealsToFinish = 0;
  plan.maxTicks = 60'000;
  HostWatch host{friends, Dir(), {kFriend, kClassic}};
  plan.watch = [&](Program& p) {
    host(p);
    HostSession* session = p.openTable() ? p.openTable()->Session() : nullptr;
    if (session == nullptr) {
      return;
    }
    const int absence = session->Absence(1);
    if (absences.empty() || absences.back() != absence) {
      absences.push_back(absence);
      if (absence == 0 && computerAt < 0) {
        computerAt = session->Step();
      } else if (absence < 0 && computerAt >= 0 && backAt < 0) {
        backAt = session->Step();
      }
    }
    if (const QString text = p.mainWindow().leftTalk()->text(); !text.isEmpty()) {
      talk.insert(text);
    }
    if (const QString text = p.mainWindow().status()->text(); text.startsWith("Решает")) {
      talk.insert(text);
    }
  };
  plan.closeWhen = [&](Program& p) {
    return backAt >= 0 && p.openTable()->Session()->Step() > backAt + 40;
  };
  test::Robot robot(program, plan);
  program.Start();
  QApplication::exec();
  ASSERT_FALSE(robot.stuck());
  EXPECT_EQ(absences, (std::vector<int>{-1, 1, 0, -1})) << "present, waited for, played for, back";
  EXPECT_TRUE(talk.contains(QStringLiteral("Ждём Аня… 0:01")));
  EXPECT_TRUE(talk.contains(QStringLiteral("Решает Аня…"))) << "the status line while she decides";
  EXPECT_TRUE(talk.contains(QStringLiteral("Аня: пока играет компьютер")));
  EXPECT_GT(backAt, computerAt) << "the computer played the seat meanwhile";
  EXPECT_FALSE(program.mainWindow().leftTalk()->text().endsWith(QStringLiteral("компьютер")))
      << "the line gone once the friend is back";
  ASSERT_NE(program.openTable(), nullptr);
  EXPECT_TRUE(program.openTable()->Table().Connected(1));
  EXPECT_EQ(program.openTable()->Table().Names()[1], QStringLiteral("Аня"));
}

// The host's window closed in the middle of a deal and the program started again: the table
// opened again takes the saved game up at the same position, and the friend, who kept trying,
// sits down again and plays on.
TEST_F(HostWindowTest, TheHostClosedMidDealAndOpeningTheTableAgainGoesOnFromTheSamePosition) {
  Friends friends{.names = {QStringLiteral("Аня")}};
  std::string closedAt;
  quint16 port = 0;
  qint64 step = 0;
  {
    Program program(kSeed);
    program.HostTables(Hosting());
    test::Robot::Plan plan;
    plan.name = "Хозяин";
    plan.bid = false;
    plan.dealsToFinish = 0;
    plan.maxTicks = 60'000;
    plan.watch = HostWatch{friends, Dir(), {kFriend, kClassic}};
    plan.closeWhen = [](Program& p) {
      return p.Hosting() && p.game().Waiting == Wait::Card && p.game().TrickNo >= 3 &&
             !p.game().Sheet.empty();
    };
    test::Robot robot(program, plan);
    program.Start();
    QApplication::exec();
    ASSERT_FALSE(robot.stuck());
    closedAt = StateText(program.game());
    port = program.openTable()->Port();
    step = program.openTable()->Session()->Step();
  }
  QString error;
  const auto saved = HostSession::Load(TableGameFile(QStringLiteral("Хозяин")), &error);
  ASSERT_TRUE(saved) << error.toStdString();
  EXPECT_EQ(StateText(saved->Game), closedAt) << "saved at the last decision";
  EXPECT_EQ(std::filesystem::status(TableGameFile(QStringLiteral("Хозяин"))).permissions(),
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write)
      << "every hand is in it: the owner's alone";
  EXPECT_EQ(saved->Step, step);

  Program program(kSeed + 1);
  program.HostTables(Hosting());
  std::string takenUp;
  test::Robot::Plan plan;
  plan.name = "Хозяин";
  plan.bid = false;
  plan.dealsToFinish = 0;
  plan.maxTicks = 60'000;
  HostWatch host{friends, Dir(), {kFriend, kClassic}, port, /*takeUpSaved=*/true};
  plan.watch = [&](Program& p) {
    host(p);
    if (takenUp.empty() && p.Hosting()) {
      takenUp = StateText(p.game());
    }
  };
  plan.closeWhen = [step](Program& p) {
    return p.Hosting() && p.openTable()->Table().Connected(1) &&
           p.openTable()->Session()->Step() > step + 40;
  };
  test::Robot robot(program, plan);
  program.Start();
  QApplication::exec();
  ASSERT_FALSE(robot.stuck());
  EXPECT_EQ(takenUp, closedAt) << "the same position";
  EXPECT_EQ(program.openTable()->Table().Names()[1], QStringLiteral("Аня"));
}

// «Закрыть стол» in the middle of a deal: the friend is told the host closed the table and stops
// trying to come back, the table is gone, and the member's own game, put aside mid-deal when the
// table opened, comes back as it was.
TEST_F(HostWindowTest, TheHostClosesTheTableMidDealAndGetsTheirOwnGameBack) {
  Friends friends{.names = {QStringLiteral("Аня")}};
  Program program(kSeed);
  program.HostTables({.Address = QHostAddress(QHostAddress::LocalHost)});
  std::string own;  // the member's game when the table opened
  bool closed = false;
  int ticksAfter = 0;
  test::Robot::Plan plan;
  plan.name = "Хозяин";
  plan.bid = false;
  plan.dealsToFinish = 0;
  plan.maxTicks = 60'000;
  HostWatch host{friends, Dir(), {kFriend, kClassic}};
  plan.watch = [&](Program& p) {
    const GameState& game = p.game();
    if (own.empty() && game.Waiting == Wait::Card && game.TrickNo >= 2 &&
        QApplication::activeModalWidget() == nullptr) {
      own = StateText(game);
      p.playMenu().openTableAction()->trigger();
    }
    host(p);
    if (!closed && p.Hosting() && p.openTable()->Session()->Step() > 30) {
      closed = true;
      p.playMenu().openTableAction()->trigger();
      ASSERT_TRUE(p.hostDialog().ShowsTable()) << "the open table's page";
      p.hostDialog().findChild<QPushButton*>(QStringLiteral("closeTable"))->click();
    }
  };
  // The own game is taken up at once; the goodbye has left well before.
  plan.pauseWhen = [&](Program&) { return closed && ++ticksAfter < 300; };
  plan.closeWhen = [&](Program&) { return closed; };
  test::Robot robot(program, plan);
  program.Start();
  QApplication::exec();
  ASSERT_FALSE(robot.stuck());
  ASSERT_TRUE(closed);
  EXPECT_FALSE(program.Hosting());
  EXPECT_EQ(program.openTable(), nullptr);
  EXPECT_EQ(StateText(program.game()), own) << "the member's own game, as it was";
  EXPECT_TRUE(program.playMenu().joinAction()->isEnabled());
  EXPECT_EQ(program.mainWindow().leftName()->text(), QStringLiteral("Левый"));
  ASSERT_EQ(friends.bots.size(), 1u);
  EXPECT_TRUE(ReadLines(Dir() + QStringLiteral("/wire0"))
                  .contains(QString::fromUtf8(Write(HostMessage{Goodbye{Reason::TableClosed}}))))
      << "the friend told why";
  // Told the table is closed for good, the friend stops at once instead of trying for two
  // minutes: the bot quits on its client's end.
  ASSERT_TRUE(friends.bots[0]->AwaitEnd(10'000)) << "the friend still trying";
  EXPECT_EQ(friends.bots[0]->ExitCode(), 1);
}

// A damaged saved game of the table: the dialog says so and where it was put aside, whole; the
// new table starts a new game and the bytes stay as they were.
TEST_F(HostWindowTest, ADamagedSavedTableGameIsSaidAndKeptAsideWhole) {
  const std::string garbage = "{\"version\": 1, \"step\": \"x\"}";
  const std::filesystem::path file = TableGameFile(QStringLiteral("Хозяин"));
  test::WriteText(file, garbage);
  Program program(kSeed);
  program.HostTables(Hosting());
  QString trouble;
  test::Robot::Plan plan;
  plan.name = "Хозяин";
  plan.dealsToFinish = 0;
  plan.maxTicks = 20'000;
  plan.closeWhen = [&](Program& p) {
    if (!p.hostDialog().isVisible())
      return false;
    trouble = p.hostDialog().findChild<QLabel*>(QStringLiteral("hostTrouble"))->text();
    return true;
  };
  test::Robot robot(program, plan);
  program.Start();
  QApplication::exec();
  ASSERT_FALSE(robot.stuck());
  EXPECT_TRUE(trouble.contains(QStringLiteral("повреждена"))) << trouble.toStdString();
  EXPECT_TRUE(trouble.contains(QString::fromStdString(file.string()) + ".damaged"))
      << trouble.toStdString();
  EXPECT_FALSE(std::filesystem::exists(file));
  EXPECT_EQ(test::ReadText(file.string() + ".damaged"), garbage);
}

}  // namespace
}  // namespace drevik::net
