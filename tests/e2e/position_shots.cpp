// Saves pictures of the real program's table drawn afresh from the game's state: a bid taken
// back with Ctrl+Z in the bidding dialog, and a deal taken up again after a restart in the
// middle of a trick.
//   xvfb-run -a -s "-screen 0 1280x1024x24" position_shots DIR
#include <QApplication>
#include <QDir>
#include <QTest>
#include <cstdio>
#include <string>

#include "app/program.h"
#include "card/frame_pacer.h"
#include "game/text/state_text.h"
#include "tests/e2e/robot.h"
#include "ui/bid_dialog.h"
#include "ui/main_window.h"

namespace {

using namespace drevik;

bool Save(QWidget& window, const QDir& dir, const char* name) {
  QApplication::processEvents();
  const QString path = dir.filePath(QString::fromLatin1(name) + QStringLiteral(".png"));
  const bool ok = window.grab().save(path);
  std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(path));
  return ok;
}

bool Settled(Program& p) {
  return QApplication::activeModalWidget() == nullptr &&
         StateText(p.shown()) == StateText(p.game());
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: position_shots DIR\n");
    return 2;
  }
  const QDir dir(QString::fromLocal8Bit(argv[1]));
  if (!dir.exists() && !QDir().mkpath(dir.path())) {
    std::fprintf(stderr, "cannot make %s\n", argv[1]);
    return 1;
  }
  FramePacer::SetEnabled(false);
  bool ok = true;
  {
    // The human bids, the computers answer; Ctrl+Z in the dialog asked again takes the bid back.
    Program program(20261215);
    int step = 0;
    std::string before;
    test::Robot::Plan plan;
    plan.dealsToFinish = 0;
    plan.closeWhen = [&step](Program&) { return step == 3; };
    plan.pauseWhen = [&step](Program&) { return step == 2; };
    plan.watch = [&](Program& p) {
      auto* dialog = qobject_cast<BidDialog*>(QApplication::activeModalWidget());
      if (step == 0 && dialog && p.game().Waiting == Wait::Bid) {
        before = StateText(p.game());
        step = 1;
      } else if (step == 1 && dialog && p.game().Waiting == Wait::Bid &&
                 StateText(p.game()) != before) {
        ok &= Save(p.mainWindow(), dir, "bid-before-undo");
        dialog->activateWindow();
        QApplication::setActiveWindow(dialog);
        QTest::keyClick(dialog, Qt::Key_Z, Qt::ControlModifier);
        step = 2;
      } else if (step == 2) {
        ok &= Save(p.mainWindow(), dir, "bid-undone");
        step = 3;
      }
    };
    test::Robot robot(program, std::move(plan));
    program.Start();
    ok &= QApplication::exec() == 0 && step == 3;
  }
  {
    // Closed in the third trick with a card on the desk, then started again.
    QDir().remove(QStringLiteral("drevik.sav"));
    Program program(20261215);
    test::Robot::Plan plan;
    plan.dealsToFinish = 0;
    plan.closeWhen = [&](Program& p) {
      const bool moment = Settled(p) && p.game().Waiting == Wait::Card && p.game().TrickNo >= 3 &&
                          !p.game().DeskCards.empty();
      if (moment)
        ok &= Save(p.mainWindow(), dir, "deal-before-restart");
      return moment;
    };
    test::Robot robot(program, std::move(plan));
    program.Start();
    ok &= QApplication::exec() == 0;
  }
  {
    Program program(20261215);
    test::Robot::Plan plan;
    plan.dealsToFinish = 0;
    plan.closeWhen = [&](Program& p) {
      const bool shown = p.mainWindow().HasCards() && Settled(p);
      if (shown)
        ok &= Save(p.mainWindow(), dir, "deal-resumed");
      return shown;
    };
    test::Robot robot(program, std::move(plan));
    program.Start();
    ok &= QApplication::exec() == 0;
  }
  return ok ? 0 : 1;
}
