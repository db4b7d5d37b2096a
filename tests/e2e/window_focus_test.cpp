// The keyboard after the log-in, under a real window manager that the tests start (openbox, on
// the X server they run on: xvfb-run gives one without a window manager). A key is typed as the
// X server hands a keyboard's keys out: to the window with the input focus, so that it reaches
// the program only when the window manager has given the focus to one of its windows.
#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>

#include "app/program.h"
#include "card/frame_pacer.h"
#include "game/text/state_text.h"
#include "tests/e2e/robot.h"
#include "tests/temp_cwd.h"
#include "tests/window_manager.h"
#include "ui/key_play.h"
#include "ui/main_window.h"

namespace drevik::test {
namespace {

constexpr xcb_keysym_t KeyRight = 0xff53;   // XK_Right
constexpr xcb_keysym_t KeyReturn = 0xff0d;  // XK_Return
// The window manager gives the focus in its own time: a key is typed again until it arrives.
constexpr int KeyEveryMs = 100;
constexpr int KeysWithinMs = 4000;
// The window manager loses the focus now and then, not each time: the log-in is repeated.
constexpr int LogIns = 10;

xcb_connection_t* Connection() {
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 != nullptr ? x11->connection() : nullptr;
}

xcb_keycode_t KeycodeOf(xcb_connection_t* c, xcb_keysym_t keysym) {
  const xcb_setup_t* setup = xcb_get_setup(c);
  const int count = setup->max_keycode - setup->min_keycode + 1;
  const std::unique_ptr<xcb_get_keyboard_mapping_reply_t, decltype(&std::free)> map(
      xcb_get_keyboard_mapping_reply(
          c, xcb_get_keyboard_mapping(c, setup->min_keycode, static_cast<std::uint8_t>(count)),
          nullptr),
      &std::free);
  if (map == nullptr)
    return 0;
  const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(map.get());
  const int perCode = map->keysyms_per_keycode;
  xcb_keycode_t code = 0;
  for (int i = 0; i < count * perCode && code == 0; ++i) {
    if (syms[i] == keysym)
      code = static_cast<xcb_keycode_t>(setup->min_keycode + i / perCode);
  }
  return code;
}

// Presses and releases the key as a keyboard does: the X server sends it to the focus window
// (to the window under the pointer when that lies within it), whoever made that window; a
// key for the window manager's own window or for none never reaches the program.
void TypeKey(const QWidget& window, xcb_keysym_t keysym) {
  xcb_connection_t* c = Connection();
  const xcb_keycode_t code = KeycodeOf(c, keysym);
  ASSERT_NE(code, 0) << "no key for the keysym";
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
  for (const std::uint8_t type : {XCB_KEY_PRESS, XCB_KEY_RELEASE}) {
    xcb_key_press_event_t key{};
    key.response_type = type;
    key.detail = code;
    key.time = XCB_CURRENT_TIME;
    key.root = root;
    key.event = static_cast<xcb_window_t>(window.winId());
    key.same_screen = 1;
    xcb_send_event(c, 0, XCB_SEND_EVENT_DEST_ITEM_FOCUS, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char*>(&key));
  }
  xcb_flush(c);
}

bool Settled(Program& p) {
  return QApplication::activeModalWidget() == nullptr &&
         StateText(p.shown()) == StateText(p.game());
}

class WindowFocusTest : public testing::Test {
 protected:
  WindowFocusTest() { FramePacer::SetEnabled(false); }

  static void SetUpTestSuite() { manager = new WindowManager; }

  static void TearDownTestSuite() {
    delete manager;
    manager = nullptr;
  }

  void SetUp() override {
    if (!manager->Managing() || Connection() == nullptr)
      GTEST_SKIP() << "needs an X server and openbox (xvfb-run)";
  }

  // Logs in through the real club window; once the table is settled with nothing in front of
  // it, types key until arrived holds or the time is up, and closes. Whether it arrived.
  static bool KeyArrivesAfterTheLogIn(xcb_keysym_t key,
                                      const std::function<bool(Program&)>& arrived) {
    Program program(20261215);
    bool typed = false, done = false;
    QElapsedTimer since, lastKey;
    Robot::Plan plan;
    plan.dealsToFinish = 0;
    // Once logged in the robot only looks: the keys are the test's.
    plan.pauseWhen = [](Program& p) {
      return p.mainWindow().HasCards() && QApplication::activeModalWidget() == nullptr;
    };
    plan.watch = [&](Program& p) {
      if (done)
        return;
      if (typed && (arrived(p) || since.elapsed() > KeysWithinMs)) {
        done = true;
        p.mainWindow().close();
        return;
      }
      if (!p.mainWindow().HasCards() || !Settled(p))
        return;
      if (!typed) {
        typed = true;
        since.start();
      }
      if (!lastKey.isValid() || lastKey.elapsed() >= KeyEveryMs) {
        lastKey.start();
        TypeKey(p.mainWindow(), key);
      }
    };
    Robot robot(program, std::move(plan));
    program.Start();
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_FALSE(robot.stuck());
    return done && arrived(program);
  }

  inline static WindowManager* manager = nullptr;
  TempCwd dir;
};

// The password dialog and the club window close together as the member logs in; a game taken up
// opens nothing after them. The keys must reach the table without a click on the window.
TEST_F(WindowFocusTest, TheKeysReachAResumedGameWithoutAClick) {
  {
    Program program(20261215);
    Robot::Plan plan;
    plan.dealsToFinish = 0;
    plan.closeWhen = [](Program& p) {
      return Settled(p) && p.game().Waiting == Wait::Card && p.game().TrickNo >= 2;
    };
    Robot robot(program, std::move(plan));
    program.Start();
    ASSERT_EQ(QApplication::exec(), 0);
    ASSERT_FALSE(robot.stuck());
  }
  for (int logIn = 1; logIn <= LogIns; ++logIn) {
    ASSERT_TRUE(
        KeyArrivesAfterTheLogIn(KeyRight, [](Program& p) { return p.keyPlay().Focused() != 0; }))
        << "log-in " << logIn << ": the arrow key put the keyboard's focus on no card";
  }
}

// A new member's new game opens its settings after the log-in; once they are closed, Enter deals.
TEST_F(WindowFocusTest, TheKeysReachANewGameOnceItsSettingsAreClosed) {
  for (int logIn = 1; logIn <= LogIns; ++logIn) {
    const TempCwd fresh;
    ASSERT_TRUE(KeyArrivesAfterTheLogIn(
        KeyReturn,
        [](Program& p) { return p.game().Waiting != Wait::Deal || !p.game().Hand(Human).empty(); }))
        << "log-in " << logIn << ": Enter did not deal";
  }
}

}  // namespace
}  // namespace drevik::test
