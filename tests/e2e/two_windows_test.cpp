// Two real windows at one table, each in its own process: this test's program hosts
// («Открыть стол…» on 127.0.0.1, the left seat a friend's, the right a classic player's) and
// starts itself again as the friend («Сесть за стол…» at the table's port); each window is
// played by the robot's clicks. They play a deal to its score and agree on the standings.
#include <gtest/gtest.h>
#include <sys/prctl.h>

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <csignal>
#include <cstdio>

#include "app/friend_game.h"
#include "app/program.h"
#include "card/frame_pacer.h"
#include "game/table/chair.h"
#include "net/open_table.h"
#include "tests/e2e/robot.h"
#include "tests/temp_cwd.h"
#include "ui/host_dialog.h"
#include "ui/join_dialog.h"
#include "ui/main_window.h"
#include "ui/play_menu.h"

namespace drevik::test {
namespace {

const QString kPassword = QStringLiteral("два окна");
constexpr int kAnyPort = 1023;  // the host dialog's «любой свободный»
// Set in the friend's process: the table's port.
constexpr char kFriendPort[] = "DREVIK_TWO_WINDOWS_FRIEND_PORT";

// The friend's window, in the process the host's test starts: joins, plays the first deal to
// its score and prints the standings as its table shows them, its own seat first.
TEST(TwoWindowsFriend, JoinsAndPlaysTheFirstDeal) {
  if (!qEnvironmentVariableIsSet(kFriendPort))
    GTEST_SKIP() << "the friend's window runs in the host's test";
  FramePacer::SetEnabled(false);
  TempCwd cwd;
  const auto port = static_cast<quint16>(qEnvironmentVariableIntValue(kFriendPort));
  Program program(6);
  bool asked = false;
  Robot::Plan plan;
  plan.name = "Гость";
  plan.dealsToFinish = 0;
  plan.watch = [&](Program& p) {
    if (asked || QApplication::activeModalWidget() != nullptr || !p.mainWindow().HasCards())
      return;
    asked = true;
    p.playMenu().joinAction()->trigger();
    p.joinDialog().hostField()->setText(QStringLiteral("127.0.0.1"));
    p.joinDialog().portField()->setValue(port);
    p.joinDialog().passwordField()->setText(kPassword);
    p.joinDialog().joinButton()->click();
  };
  plan.pauseWhen = [&](Program& p) { return asked && p.friendGame() == nullptr; };
  plan.closeWhen = [](Program& p) {
    return p.friendGame() != nullptr && p.friendGame()->HasView() &&
           !p.friendGame()->view().Sheet.empty();
  };
  Robot robot(program, plan);
  program.Start();
  ASSERT_TRUE(QTest::qWaitFor([&] { return robot.closed(); }, 60'000));
  ASSERT_NE(program.friendGame(), nullptr);
  const GameState& shown = program.game();
  std::printf("seat %d standings %d %d %d\n", program.friendGame()->seat(), shown.Score(0).Score,
              shown.Score(1).Score, shown.Score(2).Score);
  std::fflush(stdout);
}

TEST(TwoWindows, AHostAndAFriendPlayADealInTheirOwnWindowsAndAgree) {
  if (qEnvironmentVariableIsSet(kFriendPort))
    GTEST_SKIP() << "this is the friend's process";
  FramePacer::SetEnabled(false);
  TempCwd cwd;
  Program program(5);
  program.HostTables({.Address = QHostAddress(QHostAddress::LocalHost), .OpenAtStart = true});
  QProcess guest;
  // The friend's window dies with the test, even one killed by a time limit.
  guest.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
  QString said;
  bool chosen = false, started = false;
  Robot::Plan plan;
  plan.name = "Хозяин";
  plan.dealsToFinish = 0;
  plan.watch = [&](Program& p) {
    if (!chosen && p.hostDialog().isVisible() && !p.hostDialog().ShowsTable()) {
      chosen = true;
      HostDialog& dialog = p.hostDialog();
      dialog.findChild<QComboBox*>(QStringLiteral("seat1"))->setCurrentIndex(0);
      dialog.findChild<QComboBox*>(QStringLiteral("seat2"))->setCurrentIndex(1);
      dialog.findChild<QLineEdit*>(QStringLiteral("password"))->setText(kPassword);
      dialog.findChild<QSpinBox*>(QStringLiteral("port"))->setValue(kAnyPort);
      dialog.findChild<QPushButton*>(QStringLiteral("openTable"))->click();
    }
    const net::OpenTable* table = p.openTable();
    if (!started && table != nullptr && table->Port() != 0) {
      started = true;
      QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
      environment.insert(QString::fromLatin1(kFriendPort), QString::number(table->Port()));
      guest.setProcessEnvironment(environment);
      guest.start(QCoreApplication::applicationFilePath(),
                  {QStringLiteral("--gtest_filter=TwoWindowsFriend.*")});
    }
  };
  plan.closeWhen = [&](Program& p) {
    return p.Hosting() && !p.game().Sheet.empty() && started &&
           guest.state() == QProcess::NotRunning;
  };
  Robot robot(program, plan);
  program.Start();
  ASSERT_TRUE(QTest::qWaitFor([&] { return robot.closed(); }, 90'000))
      << QString::fromUtf8(guest.readAllStandardOutput()).toStdString();
  const QString out = QString::fromUtf8(guest.readAllStandardOutput());
  EXPECT_EQ(guest.exitCode(), 0) << out.toStdString();
  const QString line = out.section(QStringLiteral("seat "), 1, 1).section('\n', 0, 0);
  const QStringList parts = line.split(' ');
  ASSERT_EQ(parts.size(), 5) << out.toStdString();
  const int seat = parts[0].toInt();
  EXPECT_EQ(seat, 1);
  // The friend's standings are turned to its chair: its own first.
  for (int at = 0; at < SeatCount; ++at) {
    EXPECT_EQ(parts[2 + TurnedSeat(at, seat)].toInt(), program.game().Score(at).Score)
        << "seat " << at;
  }
  EXPECT_EQ(program.game().Sheet.size(), 1u);
}

}  // namespace
}  // namespace drevik::test
