// Saves pictures of a friend's window at a table hosted elsewhere, to look at them:
// drevik-table and a scripted friend (table_bot) as their own processes on 127.0.0.1, this
// program joining through «Игра → Сесть за стол…» and playing one deal by the robot's clicks;
// the whole screen at each new wait of the friend's view, and once while the bot's seat
// counts down after it dropped.
//   xvfb-run -a -s "-screen 0 1280x1024x24" friend_shots DIR
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTranslator>
#include <cstdio>
#include <set>

#include "app/friend_game.h"
#include "app/program.h"
#include "tests/e2e/robot.h"
#include "tests/e2e/screen_shots.h"
#include "tests/net/table_game.h"
#include "ui/join_dialog.h"
#include "ui/main_window.h"
#include "ui/play_menu.h"
#include "ui/qt_translations.h"

namespace {

using namespace drevik;
using test::LetSettle;
using test::SaveScreen;

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: friend_shots DIR\n");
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
  QTemporaryDir tableDir;
  net::HeadlessTable host(tableDir.path(),
                          {"--name", "Стол Пети", "--seats", "friend,friend,classic", "--seed", "4",
                           "--absent-seconds", "20"});
  if (host.Port() == 0) {
    std::fprintf(stderr, "%s\n", qPrintable(host.Log()));
    return 1;
  }
  net::Bot bot(host.Port(), QStringLiteral("Вася"), 2, tableDir.filePath("wire"), 1);
  Program program(7);
  bool asked = false, shooting = false, ok = true, countdown = false;
  int count = 0;
  std::set<int> waits;
  test::Robot::Plan plan;
  plan.dealsToFinish = 0;
  plan.watch = [&](Program& p) {
    if (!asked && QApplication::activeModalWidget() == nullptr && p.mainWindow().HasCards()) {
      asked = true;
      p.playMenu().joinAction()->trigger();
      JoinDialog& join = p.joinDialog();
      join.hostField()->setText(QStringLiteral("127.0.0.1"));
      join.portField()->setValue(host.Port());
      join.passwordField()->setText(net::kGamePassword);
      LetSettle(1500);
      ok &= SaveScreen(dir, count, QStringLiteral("join-dialog"));
      join.joinButton()->click();
      return;
    }
    FriendGame* game = p.friendGame();
    if (shooting || game == nullptr || !game->HasView())
      return;
    shooting = true;
    const int wait = static_cast<int>(game->view().Waiting);
    if (!countdown && p.mainWindow().message2()->text().startsWith(QStringLiteral("Ждём"))) {
      countdown = true;
      LetSettle(600);
      ok &= SaveScreen(dir, count, QStringLiteral("countdown"));
    } else if (game->Asked() && waits.insert(wait).second) {
      LetSettle(600);
      ok &= SaveScreen(dir, count, QStringLiteral("wait%1").arg(wait));
    }
    shooting = false;
  };
  plan.pauseWhen = [&](Program& p) { return shooting || (asked && p.friendGame() == nullptr); };
  plan.closeWhen = [&](Program& p) {
    return p.friendGame() != nullptr && p.friendGame()->HasView() &&
           !p.friendGame()->view().Sheet.empty() && countdown;
  };
  test::Robot robot(program, std::move(plan));
  program.Start();
  const int code = QApplication::exec();
  std::printf("%d pictures\n", count);
  return code != 0 ? code : ok && count > 0 ? 0 : 1;
}
