// Saves the whole screen once the real program has started five times, each start logged in
// and closed by the robot, so that each window comes up where the start before left it; to see
// the window manager's frame around it. Prints each start's frame.
//   xvfb-run -a -s "-screen 0 1280x1024x24" sh -c 'openbox & sleep 1; window_shots DIR'
//   (QT_SCALE_FACTOR=2 for twice the scale)
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QWindow>
#include <cstdio>

#include "app/program.h"
#include "card/frame_pacer.h"
#include "tests/e2e/robot.h"
#include "ui/main_window.h"

namespace {

constexpr int Starts = 5;
// The window manager answers in its own time: the log-in's windows go and the main window gets
// the focus (its title bar lit) a moment after the log-in.
constexpr int SettleMs = 3000;
constexpr int AnswerAfterMs = 300;
// The window manager draws the frame of the window it has given the focus to a moment after.
constexpr int FrameDrawnMs = 500;

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: window_shots DIR\n");
    return 2;
  }
  const QDir dir(QString::fromLocal8Bit(argv[1]));
  if (!dir.exists() && !QDir().mkpath(dir.path())) {
    std::fprintf(stderr, "cannot make %s\n", argv[1]);
    return 1;
  }
  drevik::FramePacer::SetEnabled(false);
  bool ok = true;
  for (int start = 1; start <= Starts; ++start) {
    drevik::Program program(static_cast<std::uint32_t>(start));
    bool shot = false;
    drevik::test::Robot::Plan plan;
    plan.dealsToFinish = 0;
    QElapsedTimer loggedIn;
    const auto settling = [&](drevik::Program& p) {
      if (!p.mainWindow().HasCards() || QApplication::activeModalWidget() != nullptr)
        return false;
      if (!loggedIn.isValid())
        loggedIn.start();
      const bool focused = QGuiApplication::focusWindow() == p.mainWindow().windowHandle();
      return loggedIn.elapsed() < SettleMs && (!focused || loggedIn.elapsed() < FrameDrawnMs);
    };
    // A person answers a window a moment after it is on the screen; one closed within
    // milliseconds, before the window manager has done with it, may stay framed on the screen.
    const QWidget* seen = nullptr;
    QElapsedTimer seenFor;
    plan.pauseWhen = [&](drevik::Program& p) {
      const QWidget* modal = QApplication::activeModalWidget();
      if (modal == nullptr)
        return settling(p);
      if (modal != seen || modal->windowHandle() == nullptr ||
          !modal->windowHandle()->isExposed()) {
        seen = modal->windowHandle() != nullptr && modal->windowHandle()->isExposed() ? modal
                                                                                      : nullptr;
        seenFor.start();
        return true;
      }
      return seenFor.elapsed() < AnswerAfterMs;
    };
    plan.closeWhen = [&](drevik::Program& p) {
      if (!p.mainWindow().HasCards() || QApplication::activeModalWidget() != nullptr)
        return false;
      const QRect frame = p.mainWindow().frameGeometry();
      std::printf("start %d: frame %d,%d %dx%d\n", start, frame.x(), frame.y(), frame.width(),
                  frame.height());
      if (start == Starts) {
        QApplication::processEvents();
        const QString path = dir.filePath(QStringLiteral("window-after-five-starts.png"));
        shot = QGuiApplication::primaryScreen()->grabWindow(0).save(path);
        std::printf("%s %s\n", shot ? "wrote" : "FAILED", qPrintable(path));
        ok = ok && shot;
      }
      return true;
    };
    drevik::test::Robot robot(program, std::move(plan));
    program.Start();
    ok = QApplication::exec() == 0 && !robot.stuck() && ok;
  }
  return ok ? 0 : 1;
}
