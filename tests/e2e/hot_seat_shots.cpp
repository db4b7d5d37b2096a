// Saves pictures of a game for three at one screen («Игра → Играть за всех»), to
// look at them: the whole screen at each change of seat, the curtain that hides
// the table and then the table from the next person's chair.
//   xvfb-run -a -s "-screen 0 1280x1024x24" hot_seat_shots DIR
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QTranslator>
#include <cstdio>

#include "app/program.h"
#include "tests/e2e/robot.h"
#include "tests/e2e/screen_shots.h"
#include "ui/main_window.h"
#include "ui/pass_turn_curtain.h"
#include "ui/play_menu.h"
#include "ui/qt_translations.h"

namespace {

using namespace drevik;
using test::LetSettle;
using test::SaveScreen;

const char* WaitName(Wait wait) {
  switch (wait) {
    case Wait::Deal:
      return "deal";
    case Wait::ThrowIn:
      return "throw-in";
    case Wait::Bid:
      return "bid";
    case Wait::Pass:
      return "pass";
    case Wait::TakeCards:
      return "take";
    case Wait::Contract:
      return "contract";
    case Wait::Card:
      return "card";
    case Wait::Marriage:
      return "marriage";
    case Wait::NextTrick:
      return "next";
  }
  return "?";
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: hot_seat_shots DIR\n");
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
  Program program(7);
  program.playMenu().playForAllAction()->trigger();
  bool shooting = false, ok = true;
  int count = 0, lastChair = -1;
  bool curtainShot = false;
  test::Robot::Plan plan;
  plan.bid = false;
  plan.dealsToFinish = 1;
  plan.watch = [&](Program& p) {
    if (shooting || !p.mainWindow().HasCards() || p.game().Sheet.size() > 0)
      return;
    shooting = true;
    if (p.passTurnCurtain().Covering()) {
      if (!curtainShot) {
        LetSettle(300);
        ok &= SaveScreen(dir, count, QStringLiteral("curtain"));
        curtainShot = true;
      }
    } else {
      curtainShot = false;
      if (p.chair() != lastChair && p.game().Waiting != Wait::Deal) {
        LetSettle(900);
        lastChair = p.chair();
        ok &= SaveScreen(
            dir, count, QStringLiteral("seat%1-%2").arg(lastChair).arg(WaitName(p.game().Waiting)));
      }
    }
    shooting = false;
  };
  plan.pauseWhen = [&](Program&) { return shooting; };
  plan.closeWhen = [](Program& p) { return p.game().Waiting == Wait::Deal; };
  test::Robot robot(program, std::move(plan));
  program.Start();
  const int code = QApplication::exec();
  std::printf("%d pictures, %d curtains passed\n", count, robot.curtainsPassed());
  return code != 0 ? code : ok && count > 0 ? 0 : 1;
}
