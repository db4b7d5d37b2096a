// Measures the real program under a display: the time from the start of the
// process to the log-in window, and the resident memory once a deal is dealt.
// With a file name argument it also saves a picture of the deal in progress.
//   xvfb-run -a -s "-screen 0 1280x1024x24" drevik_measure [deal.png]
// scripts/measure-start runs it beside drevik_measure_bare, a bare Qt window measured alike.
#include <QApplication>
#include <QPixmap>
#include <QTranslator>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <string>

#include "app/program.h"
#include "club/club_window.h"
#include "tests/e2e/process_age.h"
#include "tests/e2e/robot.h"
#include "ui/bid_dialog.h"
#include "ui/main_window.h"
#include "ui/qt_translations.h"

namespace {

long ResidentKiB() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmRSS:", 0) == 0) {
      return std::stol(line.substr(6));
    }
  }
  return -1;
}

bool HumanToPlay(drevik::Program& program) {
  if (QApplication::activeModalWidget() != nullptr) {
    return false;
  }
  return program.game().Waiting == drevik::Wait::Card;
}

}  // namespace

int main(int argc, char** argv) {
  const auto mainEntered = std::chrono::steady_clock::now();
  QApplication app(argc, argv);
  const auto since = [&mainEntered] {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - mainEntered)
        .count();
  };
  const double appMade = since();
  // Speaking the desktop's language as the program does (no settings file in an empty
  // directory): LANG=en_US.UTF-8 for a picture in English.
  QTranslator gameTexts;
  QTranslator qtTexts;
  drevik::InstallTranslations(drevik::DesktopLanguage(), {&gameTexts, &qtTexts});
  const QString picture = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();

  double toLogin = -1, toLoginInMain = -1;
  long rssAfterDeal = -1;
  bool done = false;
  drevik::Program program(static_cast<std::uint32_t>(std::time(nullptr)));
  const double windowsMade = since();
  drevik::test::Robot::Plan plan;
  plan.dealsToFinish = 0;
  plan.watch = [&](drevik::Program& p) {
    QWidget* modal = QApplication::activeModalWidget();
    if (toLogin < 0 && qobject_cast<drevik::ClubWindow*>(modal) != nullptr && modal->isVisible()) {
      toLogin = drevik::test::ProcessAgeMs();
      toLoginInMain = since();
    }
    if (rssAfterDeal < 0 && qobject_cast<drevik::BidDialog*>(modal) != nullptr) {
      rssAfterDeal = ResidentKiB();
    }
    if (rssAfterDeal >= 0 && HumanToPlay(p)) {
      if (!picture.isEmpty()) {
        p.mainWindow().grab().save(picture);
      }
      done = true;
    }
  };
  plan.closeWhen = [&done](drevik::Program&) { return done; };
  drevik::test::Robot robot(program, std::move(plan));
  program.Start();
  const int code = QApplication::exec();
  std::printf("start to log-in window: %.0f ms since process start (%.0f ms since main)\n", toLogin,
              toLoginInMain);
  std::printf("  in main: the application made by %.0f ms, the program's windows by %.0f ms\n",
              appMade, windowsMade);
  std::printf("resident memory after a dealt deal: %.1f MiB\n",
              static_cast<double>(rssAfterDeal) / 1024.0);
  return code;
}
