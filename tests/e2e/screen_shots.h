#pragma once

// What the picture tools share: a moment for the table to settle, and the whole screen saved.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QString>
#include <cstdio>

namespace drevik::test {

// Lets what moves arrive and what is shown settle for a moment.
inline void LetSettle(int ms) {
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < ms)
    QApplication::processEvents(QEventLoop::AllEvents, 20);
}

// The whole screen as DIR/NN-what.png, numbered by count; says where it went.
inline bool SaveScreen(const QDir& dir, int& count, const QString& what) {
  const QString path =
      dir.filePath(QStringLiteral("%1-%2.png").arg(++count, 2, 10, QLatin1Char('0')).arg(what));
  const bool ok = QGuiApplication::primaryScreen()->grabWindow(0).save(path);
  std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(path));
  return ok;
}

}  // namespace drevik::test
