#pragma once

#include <QGuiApplication>
#include <QProcess>
#include <QTest>
#include <QWidget>

namespace drevik::test {

// The window manager's frame is drawn a moment after the window maps: waits, bounded, for it.
inline bool Framed(const QWidget& window, int waitMs = 5000) {
  return QTest::qWaitFor([&] { return window.frameGeometry() != window.geometry(); }, waitMs);
}

// openbox run on the X server the tests run on (xvfb-run gives one without a window manager),
// for a test suite's cases; nothing on another platform.
class WindowManager {
 public:
  WindowManager() {
    if (QGuiApplication::platformName() != QStringLiteral("xcb"))
      return;
    process_.setProgram(QStringLiteral("openbox"));
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.start();
    process_.waitForStarted(5000);
    // Running once a window mapped gets its frame; one mapped before it ran never does.
    for (int tries = 0; tries < 10 && !managing_ && process_.state() == QProcess::Running;
         ++tries) {
      QWidget probe;
      probe.resize(100, 100);
      probe.show();
      managing_ = Framed(probe, 1000);
    }
  }
  ~WindowManager() {
    if (process_.state() == QProcess::NotRunning)
      return;
    process_.terminate();
    process_.waitForFinished(5000);
  }
  WindowManager(const WindowManager&) = delete;
  WindowManager& operator=(const WindowManager&) = delete;

  // It frames the windows.
  bool Managing() const { return managing_; }

 private:
  QProcess process_;
  bool managing_ = false;
};

}  // namespace drevik::test
