#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <string>

#include "app/program.h"
#include "club/club_window.h"
#include "ui/about_dialog.h"
#include "ui/main_window.h"
#include "ui/score_sheet_dialog.h"
#include "ui/settings_dialog.h"

namespace drevik::test {
namespace {

// What is open when the next modal window shows, closed again at once.
struct SeenModal {
  std::string className;
  int clubMode = -1;
};

SeenModal TriggerAndSee(Program& program, QAction* item) {
  SeenModal seen;
  QTimer::singleShot(0, qApp, [&] {
    if (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
      seen.className = modal->metaObject()->className();
      seen.clubMode = static_cast<int>(program.clubWindow().mode());
      modal->reject();
    }
  });
  item->trigger();
  // A window opened without its own event loop is seen here.
  QApplication::processEvents();
  return seen;
}

TEST(ProgramMenus, EachCommandOpensItsWindow) {
  Program program(1);
  MainWindow& form = program.mainWindow();
  const struct {
    QAction* item;
    const char* window;
    int clubMode;
  } cases[] = {
      {form.scoreSheetAction(), "drevik::ScoreSheetDialog",
       -1},  // "Показать таблицу игры", also between games
      {form.clubAction(), "drevik::ClubWindow", 1},           // "Чемпионы" in its menu mode
      {form.settingsAction(), "drevik::SettingsDialog", -1},  // "Настройки..."
      {form.aboutAction(), "drevik::AboutDialog", -1},        // "О программе"
  };
  for (const auto& c : cases) {
    const SeenModal seen = TriggerAndSee(program, c.item);
    EXPECT_EQ(seen.className, c.window) << c.item->text().toStdString();
    if (c.clubMode >= 0) {
      EXPECT_EQ(seen.clubMode, c.clubMode);
    }
  }
}

TEST(ProgramMenus, WindowsOpenInTheMiddleOfTheMainWindow) {
  Program program(1);
  MainWindow& form = program.mainWindow();
  form.ShowAsStored();
  form.move(20, 30);
  QPoint centre;
  const auto seeCentre = [&] {
    QTimer::singleShot(0, qApp, [&] {
      if (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
        centre = modal->frameGeometry().center();
        modal->reject();
      }
    });
  };
  const QPoint middle = form.frameGeometry().center();
  const auto near = [&](const QPoint& at) { return (at - middle).manhattanLength() <= 2; };
  // The log-in at the start, then each window from the menus.
  seeCentre();
  QApplication::processEvents();
  EXPECT_TRUE(near(centre)) << "log-in at " << centre.x() << "," << centre.y();
  for (QAction* item : {form.clubAction(), form.settingsAction(), form.aboutAction()}) {
    centre = {};
    seeCentre();
    item->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(near(centre)) << item->text().toStdString() << " at " << centre.x() << ","
                              << centre.y() << ", the main window's middle " << middle.x() << ","
                              << middle.y();
  }
}

TEST(ProgramMenus, WithoutCardsNoGameOrDealStarts) {
  Program program(1);
  MainWindow& form = program.mainWindow();
  ASSERT_FALSE(form.HasCards());
  bool opened = false;
  QTimer::singleShot(0, qApp, [&] {
    if (QWidget* modal = QApplication::activeModalWidget()) {
      opened = true;
      static_cast<QDialog*>(modal)->reject();
    }
  });
  form.newGameAction()->trigger();
  form.dealButton()->click();
  QApplication::processEvents();
  EXPECT_FALSE(opened) << "\"Ноая игра\" would open the settings dialog";
  EXPECT_FALSE(form.dealButton()->isVisibleTo(&form));
  EXPECT_TRUE(program.game().Hand(Human).empty());
}

}  // namespace
}  // namespace drevik::test
