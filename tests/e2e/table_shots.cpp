// Saves pictures of the real program's table in the middle of a deal, to look
// at them: the table at its design size, one and a half times and twice as
// large, the last trick, an announcement, the hint, the deal's log and the rules.
//   [LANG=en_US.UTF-8] xvfb-run -a -s "-screen 0 1280x1024x24" table_shots DIR
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFrame>
#include <QPixmap>
#include <QTranslator>
#include <cmath>
#include <cstdio>
#include <vector>

#include "app/program.h"
#include "card/hot_card.h"
#include "tests/e2e/robot.h"
#include "ui/deal_log_window.h"
#include "ui/last_trick_view.h"
#include "ui/main_window.h"
#include "ui/play_menu.h"
#include "ui/qt_translations.h"
#include "ui/rules_window.h"
#include "ui/standings_strip.h"
#include "ui/table_notice.h"
#include "ui/table_scale.h"

namespace {

using namespace drevik;

// Lets the cards still moving arrive, a pause end and a new layout take place:
// returns once no card has moved for the given time.
void Settle(const MainWindow& window, int stillMs) {
  const auto cards = [&window] {
    std::vector<QRect> bounds;
    for (int num = 1; num <= CardCount; ++num)
      bounds.push_back(window.CardWidget(num)->geometry());
    return bounds;
  };
  std::vector<QRect> before = cards();
  QElapsedTimer clock, still;
  clock.start();
  still.start();
  while (clock.elapsed() < 10000 && still.elapsed() < stillMs) {
    QApplication::processEvents(QEventLoop::AllEvents, 20);
    if (std::vector<QRect> now = cards(); now != before) {
      before = std::move(now);
      still.restart();
    }
  }
}

bool Save(QWidget& window, const QDir& dir, const char* name) {
  QApplication::processEvents();
  const QString path = dir.filePath(QString::fromLatin1(name) + QStringLiteral(".png"));
  const bool ok = window.grab().save(path);
  std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(path));
  return ok;
}

// Sizes the main window so that its table is factor times its design size.
void SizeTable(MainWindow& window, double factor) {
  const QSize table(static_cast<int>(std::ceil(TableScale::DesignSize.width() * factor)),
                    static_cast<int>(std::ceil(TableScale::DesignSize.height() * factor)));
  for (int i = 0; i < 3 && window.tablePanel()->size() != table; ++i) {
    window.resize(window.size() + table - window.tablePanel()->size());
    QApplication::processEvents();
  }
}

bool Shoot(Program& p, const QDir& dir) {
  MainWindow& window = p.mainWindow();
  bool ok = true;
  Settle(window, 3000);
  for (const auto& [factor, name] :
       {std::pair{1.0, "table-1x"}, std::pair{1.5, "table-1.5x"}, std::pair{2.0, "table-2x"}}) {
    SizeTable(window, factor);
    Settle(window, 500);
    ok &= Save(window, dir, name);
  }
  p.playMenu().lastTrickAction()->trigger();
  ok &= Save(window, dir, "last-trick-2x");
  p.lastTrickView().hide();
  const Event contract = ContractDeclared{.Seat = RightSeat, .Contract = 120};
  p.tableNotice().Announce(*NoticeFor(contract), window.deskFrame()->geometry(),
                           p.standingsStrip().geometry().bottom() + 1);
  ok &= Save(window, dir, "notice-2x");
  p.tableNotice().hide();
  SizeTable(window, 1.0);
  Settle(window, 500);
  p.playMenu().hintAction()->trigger();
  ok &= Save(window, dir, "hint-1x");
  p.playMenu().dealLogAction()->trigger();
  ok &= Save(p.dealLogWindow(), dir, "deal-log");
  p.dealLogWindow().hide();
  p.playMenu().rulesAction()->trigger();
  ok &= Save(p.rulesWindow(), dir, "rules");
  p.rulesWindow().hide();
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: table_shots DIR\n");
    return 2;
  }
  const QDir dir(QString::fromLocal8Bit(argv[1]));
  if (!dir.exists() && !QDir().mkpath(dir.path())) {
    std::fprintf(stderr, "cannot make %s\n", argv[1]);
    return 1;
  }
  // The desktop's language, as the program speaks it: LANG=en_US.UTF-8 for English.
  QTranslator gameTexts;
  QTranslator qtTexts;
  InstallTranslations(DesktopLanguage(), {&gameTexts, &qtTexts});
  Program program(7);
  bool shooting = false, done = false, ok = true;
  test::Robot::Plan plan;
  plan.dealsToFinish = 0;
  // A card to play once a trick has been taken, with nothing moving or asking.
  plan.watch = [&](Program& p) {
    if (shooting || QApplication::activeModalWidget() != nullptr ||
        p.game().Waiting != Wait::Card || p.game().LastTrick.empty())
      return;
    shooting = true;
    ok = Shoot(p, dir);
    done = true;
  };
  plan.pauseWhen = [&](Program&) { return shooting && !done; };
  plan.closeWhen = [&done](Program&) { return done; };
  test::Robot robot(program, std::move(plan));
  program.Start();
  const int code = QApplication::exec();
  return code != 0 ? code : ok && done ? 0 : 1;
}
