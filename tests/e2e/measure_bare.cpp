// Measures a bare Qt window as drevik_measure measures the program: the time from
// the start of the process to the window shown, looked at every 2 ms as the robot looks.
//   xvfb-run -a -s "-screen 0 1280x1024x24" drevik_measure_bare
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdio>

#include "tests/e2e/process_age.h"

int main(int argc, char** argv) {
  const auto mainEntered = std::chrono::steady_clock::now();
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("Drevik"));
  window.resize(351, 211);
  QTimer look;
  look.setInterval(2);
  QObject::connect(&look, &QTimer::timeout, [&] {
    if (!window.isVisible())
      return;
    std::printf(
        "start to window: %.0f ms since process start (%.0f ms since main)\n",
        drevik::test::ProcessAgeMs(),
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - mainEntered)
            .count());
    QApplication::quit();
  });
  look.start();
  window.show();
  return QApplication::exec();
}
