// Saves pictures of both chairs of a table played by two real windows, to look at them: this
// program as the host («Открыть стол…» on 127.0.0.1, the left seat a friend's, the right a
// classic player's) starts itself again as the friend («Сесть за стол…» at the table's port),
// two processes with a window each on one X server, each played by the robot's clicks. Each
// saves its own window at every new wait that asks its seat, until the first deal is scored.
//   xvfb-run -a -s "-screen 0 1280x1024x24" two_window_shots DIR
// (the friend's process is started as: two_window_shots DIR friend PORT)
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPixmap>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTranslator>
#include <cstdio>
#include <memory>
#include <set>

#include "app/friend_game.h"
#include "app/program.h"
#include "game/flow/flow.h"
#include "net/open_table.h"
#include "tests/e2e/robot.h"
#include "tests/e2e/screen_shots.h"
#include "ui/host_dialog.h"
#include "ui/join_dialog.h"
#include "ui/main_window.h"
#include "ui/play_menu.h"
#include "ui/qt_translations.h"

namespace {

using namespace drevik;
using test::LetSettle;

const QString kPassword = QStringLiteral("два окна");
constexpr int kAnyPort = 1023;  // the host dialog's «любой свободный»

// This process's own window, whatever covers it on the screen.
bool Save(Program& program, const QDir& dir, const QString& chair, int& count,
          const QString& what) {
  const QString path = dir.filePath(
      QStringLiteral("%1-%2-%3.png").arg(chair).arg(++count, 2, 10, QLatin1Char('0')).arg(what));
  const bool ok = program.mainWindow().grab().save(path);
  std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(path));
  std::fflush(stdout);
  return ok;
}

int RunHost(const QDir& dir, const QString& self) {
  Program program(5);
  program.HostTables({.Address = QHostAddress(QHostAddress::LocalHost), .OpenAtStart = true});
  QProcess friendProcess;
  bool chosen = false, started = false, shooting = false, ok = true;
  int count = 0;
  std::set<int> waits;
  test::Robot::Plan plan;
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
    net::OpenTable* table = p.openTable();
    if (!started && table != nullptr && table->Port() != 0) {
      started = true;
      friendProcess.setProcessChannelMode(QProcess::ForwardedChannels);
      friendProcess.start(self,
                          {dir.path(), QStringLiteral("friend"), QString::number(table->Port())});
    }
    if (shooting || !p.Hosting())
      return;
    const GameState& game = p.game();
    if (AskedSeat(game) == 0 && game.Waiting != Wait::Deal &&
        waits.insert(static_cast<int>(game.Waiting)).second) {
      shooting = true;
      LetSettle(700);
      ok &= Save(p, dir, QStringLiteral("host"), count,
                 QStringLiteral("wait%1").arg(static_cast<int>(game.Waiting)));
      shooting = false;
    }
  };
  plan.pauseWhen = [&](Program&) { return shooting; };
  plan.closeWhen = [&](Program& p) {
    return p.Hosting() && !p.game().Sheet.empty() && started &&
           friendProcess.state() == QProcess::NotRunning;
  };
  test::Robot robot(program, std::move(plan));
  program.Start();
  const int code = QApplication::exec();
  friendProcess.waitForFinished(5000);
  std::printf("host: %d pictures; friend exit %d\n", count, friendProcess.exitCode());
  return code != 0 ? code : ok && count > 0 && friendProcess.exitCode() == 0 ? 0 : 1;
}

int RunFriend(const QDir& dir, quint16 port) {
  Program program(6);
  bool asked = false, shooting = false, ok = true;
  int count = 0;
  std::set<int> waits;
  test::Robot::Plan plan;
  plan.name = "Гость";
  plan.dealsToFinish = 0;
  plan.watch = [&](Program& p) {
    if (!asked && QApplication::activeModalWidget() == nullptr && p.mainWindow().HasCards()) {
      asked = true;
      p.playMenu().joinAction()->trigger();
      JoinDialog& join = p.joinDialog();
      join.hostField()->setText(QStringLiteral("127.0.0.1"));
      join.portField()->setValue(port);
      join.passwordField()->setText(kPassword);
      join.joinButton()->click();
      return;
    }
    FriendGame* game = p.friendGame();
    if (shooting || game == nullptr || !game->HasView() || !game->Asked())
      return;
    const int wait = static_cast<int>(game->view().Waiting);
    if (wait != static_cast<int>(Wait::Deal) && waits.insert(wait).second) {
      shooting = true;
      LetSettle(700);
      ok &= Save(p, dir, QStringLiteral("friend"), count, QStringLiteral("wait%1").arg(wait));
      shooting = false;
    }
  };
  plan.pauseWhen = [&](Program& p) { return shooting || (asked && p.friendGame() == nullptr); };
  plan.closeWhen = [&](Program& p) {
    return p.friendGame() != nullptr && p.friendGame()->HasView() &&
           !p.friendGame()->view().Sheet.empty();
  };
  test::Robot robot(program, std::move(plan));
  program.Start();
  const int code = QApplication::exec();
  std::printf("friend: %d pictures\n", count);
  return code != 0 ? code : ok && count > 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc != 2 && argc != 4) {
    std::fprintf(stderr, "usage: two_window_shots DIR\n");
    return 2;
  }
  const QDir dir(QString::fromLocal8Bit(argv[1]));
  if (!dir.exists() && !QDir().mkpath(dir.path())) {
    std::fprintf(stderr, "cannot make %s\n", argv[1]);
    return 1;
  }
  QTranslator gameTexts;
  QTranslator qtTexts;
  InstallTranslations(DesktopLanguage(), {&gameTexts, &qtTexts});
  // Each chair's club and files in a folder of its own.
  QTemporaryDir files;
  QDir::setCurrent(files.path());
  if (argc == 4)
    return RunFriend(dir, static_cast<quint16>(QString::fromLocal8Bit(argv[3]).toUInt()));
  return RunHost(dir, QCoreApplication::applicationFilePath());
}
