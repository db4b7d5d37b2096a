// The main window under a real window manager, which puts a title bar and a border around it:
// run on an X server without one (xvfb-run); the tests start openbox there themselves.
#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <functional>
#include <string>

#include "game/model/game_state.h"
#include "game/table/table_view.h"
#include "tests/temp_cwd.h"
#include "tests/window_manager.h"
#include "ui/colour_choice.h"
#include "ui/main_window.h"

namespace drevik::test {
namespace {

class WindowManagerTest : public testing::Test {
 protected:
  static void SetUpTestSuite() { manager = new WindowManager; }

  static void TearDownTestSuite() {
    delete manager;
    manager = nullptr;
  }

  void SetUp() override {
    if (!manager->Managing())
      GTEST_SKIP() << "needs an X server and openbox (xvfb-run)";
  }

  // One start of the program as far as its window goes: shown where the settings file says,
  // logged in, and closed, which writes the settings file. The frame as it stood before closing.
  struct Start {
    GameState game;
    TableView view;
    ColourChoice colours;
    MainWindow form{game, view, colours};
    explicit Start(const std::function<void(MainWindow&)>& meanwhile = nullptr) {
      form.SetCommands({.Login = [](auto loggedIn) { loggedIn(true); }});
      form.ShowAsStored();
      EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
      (void)Framed(form);
      form.StartUp();
      QApplication::processEvents();
      if (meanwhile)
        meanwhile(form);
    }
  };

  static QRect FrameAfterStart(const std::function<void(MainWindow&)>& meanwhile = nullptr) {
    Start start(meanwhile);
    const QRect frame = start.form.frameGeometry();
    start.form.close();
    return frame;
  }

  inline static WindowManager* manager = nullptr;
  TempCwd dir;
};

std::string Text(const QRect& r) {
  return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) +
         "x" + std::to_string(r.height());
}

// Bounds that fit the screen at either scale: 640 x 512 at twice the scale.
constexpr QRect Fitting(30, 20, 580, 450);
const std::string FittingText = "[Position]\nLeft=30\nTop=20\nWidth=580\nHeight=450\n";

TEST_F(WindowManagerTest, TheWindowStaysWhereItWasOverFiveStarts) {
  for (const std::string& stored : {std::string(), FittingText}) {
    WriteText("drevik.ini", stored);
    const QRect first = FrameAfterStart();
    if (!stored.empty())
      EXPECT_EQ(first.topLeft(), Fitting.topLeft()) << "the frame stands where the file says";
    for (int start = 2; start <= 5; ++start) {
      const QRect frame = FrameAfterStart();
      EXPECT_EQ(Text(frame), Text(first)) << "start " << start << ":\n" << ReadText("drevik.ini");
    }
  }
}

TEST_F(WindowManagerTest, AWindowMovedAndResizedComesBackThere) {
  FrameAfterStart([&](MainWindow& form) {
    form.move(Fitting.topLeft());
    form.resize(Fitting.size());
    EXPECT_TRUE(QTest::qWaitFor([&] { return QRect(form.pos(), form.size()) == Fitting; }, 5000));
  });
  Start again;
  EXPECT_EQ(Text(QRect(again.form.pos(), again.form.size())), Text(Fitting));
}

// A title bar is where the window is moved from: never above the screen, where no mouse reaches.
TEST_F(WindowManagerTest, TheTitleBarIsAlwaysOnTheScreen) {
  for (const char* stored : {"Top=-20\n", "Top=0\n", "Top=-2000\nLeft=-2000\n", "Left=-300\n",
                             "Top=1000\n", "Top=-20\nWidth=1280\nHeight=1024\n"}) {
    WriteText("drevik.ini", std::string("[Position]\n") + stored);
    for (int start = 1; start <= 2; ++start) {
      Start shown;
      const QRect area = shown.form.screen()->availableGeometry();
      const QRect frame = shown.form.frameGeometry();
      EXPECT_TRUE(area.contains(frame)) << stored << "start " << start << ": " << Text(frame);
      shown.form.close();
    }
  }
}

// Maximised as the window manager does it: across the whole screen, to its bottom, to a pixel of
// the screen's (at twice the scale the frame's pixels may not halve). The inside is measured:
// the frame Qt reckons may still be the normal state's for a while.
bool Maximised(MainWindow& form) {
  return QTest::qWaitFor(
      [&] {
        const QRect area = form.screen()->availableGeometry();
        const QRect inside = form.geometry();
        return form.isMaximized() && inside.left() <= area.left() + 1 &&
               inside.right() >= area.right() - 1 && inside.bottom() >= area.bottom() - 1;
      },
      5000);
}

// The size before maximising, which the window manager's restore button gives back.
bool Restored(MainWindow& form) {
  form.showNormal();
  return QTest::qWaitFor(
      [&] { return !form.isMaximized() && form.size() != form.screen()->availableSize(); }, 5000);
}

// Maximised before it first showed, the window has no place of its own that the window manager
// saw: the restore gives its size, on the screen.
TEST_F(WindowManagerTest, RestoringAWindowMaximisedAtTheStartGivesTheStoredSize) {
  WriteText("drevik.ini", FittingText + "State=2\n");
  Start maximised;
  MainWindow& form = maximised.form;
  ASSERT_TRUE(Maximised(form));
  ASSERT_TRUE(Restored(form));
  // Waited for, bounded: the window manager answers in its own time.
  (void)QTest::qWaitFor([&] { return form.size() == Fitting.size(); }, 5000);
  EXPECT_EQ(Text(QRect(QPoint(), form.size())), Text(QRect(QPoint(), Fitting.size())));
  EXPECT_TRUE(form.screen()->availableGeometry().contains(form.frameGeometry()))
      << Text(form.frameGeometry());
}

TEST_F(WindowManagerTest, RestoringAWindowMaximisedMeanwhileGivesItsSizeBefore) {
  Start start;
  MainWindow& form = start.form;
  const QRect before(form.pos(), form.size());
  form.showMaximized();
  ASSERT_TRUE(Maximised(form));
  ASSERT_TRUE(Restored(form));
  (void)QTest::qWaitFor([&] { return QRect(form.pos(), form.size()) == before; }, 5000);
  EXPECT_EQ(Text(QRect(form.pos(), form.size())), Text(before));
}

}  // namespace
}  // namespace drevik::test
