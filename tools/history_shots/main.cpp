// history_shots DATABASE MEMBER PREFIX: the statistics window of the member, as the screen
// shows it, in PREFIX-numbers.png (the rating chart beside the numbers) and
// PREFIX-game.png (the last game's standings). The language is the desktop's; the scale
// the screen's (QT_SCALE_FACTOR=2 for twice).
#include <QApplication>
#include <QTabWidget>
#include <QTimer>
#include <QTranslator>
#include <cstdio>

#include "history/statistics_window.h"
#include "ui/language.h"
#include "ui/qt_translations.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc != 4) {
    std::fprintf(stderr, "usage: history_shots DATABASE MEMBER PREFIX\n");
    return 2;
  }
  QTranslator gameTexts, qtTexts;
  drevik::InstallTranslations(drevik::DesktopLanguage(), {&gameTexts, &qtTexts});
  drevik::StatisticsWindow window(argv[1]);
  const QString prefix = QString::fromLocal8Bit(argv[3]);
  int failures = 0;
  QObject::connect(&window, &drevik::StatisticsWindow::shown, &window, [&] {
    // A few frames for the window manager to place and paint the window.
    QTimer::singleShot(500, &window, [&] {
      auto* charts = window.findChild<QTabWidget*>(QStringLiteral("charts"));
      failures += !window.grab().save(prefix + QStringLiteral("-numbers.png"));
      charts->setCurrentIndex(1);
      QTimer::singleShot(300, &window, [&] {
        failures += !window.grab().save(prefix + QStringLiteral("-game.png"));
        QApplication::quit();
      });
    });
  });
  window.Open(argv[2]);
  QApplication::exec();
  return failures == 0 ? 0 : 1;
}
