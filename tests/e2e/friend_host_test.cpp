// A friend's window meets hosts that misbehave, or are not there: a scripted host on
// 127.0.0.1 (the real listener, TLS-PSK and WebSocket) sends what no table would. Each is
// refused with a reason in words; the friend is not left seated at a table that was never
// right, and the game put aside at the screen is exactly as it was.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QHostAddress>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QWebSocket>
#include <functional>
#include <string>
#include <vector>

#include "app/friend_game.h"
#include "app/program.h"
#include "card/frame_pacer.h"
#include "game/flow/flow.h"
#include "game/text/state_text.h"
#include "game/view/seat_view.h"
#include "game/view/view_text.h"
#include "net/message.h"
#include "net/reason.h"
#include "net/table_key.h"
#include "net/table_listener.h"
#include "tests/e2e/robot.h"
#include "tests/net/avahi_on_loopback.h"
#include "tests/net/table_game.h"
#include "tests/temp_cwd.h"
#include "ui/join_dialog.h"
#include "ui/main_window.h"
#include "ui/play_menu.h"

namespace drevik::test {
namespace {

const QString kId = QStringLiteral("00112233aabbccdd");
const QString kWord = QStringLiteral("слово");

// A deal just dealt, seats 0 and 1 people: the view of seat 1 as a host would send it.
QString DealtViewText(int seat) {
  GameState game;
  game.Chance = Random(11);
  game.Players.People = 0b011;
  Apply(game, 0, Decision::NewGame());
  Apply(game, 0, Decision::Deal());
  return QString::fromStdString(ViewText(ViewOf(game, seat)));
}

QString Json(const net::HostMessage& message) {
  return QString::fromUtf8(net::Write(message));
}

QString ViewJson(qint64 step, const QString& view) {
  return QStringLiteral(R"({"type":"view","version":2,"step":%1,"view":"%2"})").arg(step).arg(view);
}

// Seats every friend who says hello and sends each the script's messages in order.
class ScriptedHost {
 public:
  explicit ScriptedHost(std::vector<QString> script)
      : script_(std::move(script)), listener_(kId, net::TableKey(kWord, kId), 3) {
    QObject::connect(&listener_, &net::TableListener::Joined, &listener_, [this](QWebSocket* ws) {
      socket_.reset(ws);
      QObject::connect(ws, &QWebSocket::textMessageReceived, ws, [this](const QString&) {
        for (const QString& text : script_)
          socket_->sendTextMessage(text);
      });
    });
    listener_.Listen(QHostAddress::LocalHost, 0);
  }
  quint16 Port() const { return listener_.Port(); }

 private:
  std::vector<QString> script_;
  net::TableListener listener_;
  std::unique_ptr<QWebSocket> socket_;
};

// Logs in through the robot, then asks to join the table at port with the password.
struct Attempt {
  bool asked = false;
  std::string before;  // the game at the screen as the join was asked
};

void RunAttempt(Program& program, quint16 port, const QString& password, Attempt& attempt,
                const std::function<bool()>& done) {
  Robot::Plan plan;
  plan.dealsToFinish = 0;
  plan.watch = [&](Program& p) {
    if (attempt.asked || QApplication::activeModalWidget() != nullptr || !p.mainWindow().HasCards())
      return;
    attempt.asked = true;
    attempt.before = StateText(p.game());
    p.playMenu().joinAction()->trigger();
    JoinDialog& dialog = p.joinDialog();
    dialog.hostField()->setText(QStringLiteral("127.0.0.1"));
    dialog.portField()->setValue(port);
    dialog.passwordField()->setText(password);
    dialog.joinButton()->click();
  };
  plan.pauseWhen = [&](Program&) { return attempt.asked; };
  Robot robot(program, plan);
  program.Start();
  ASSERT_TRUE(net::Await(done, 20'000));
}

class FriendHost : public ::testing::Test {
 protected:
  void SetUp() override { FramePacer::SetEnabled(false); }
  TempCwd cwd_;
};

TEST_F(FriendHost, EachMisbehavingHostIsRefusedInWordsAndTheGameAtTheScreenStays) {
  const QString view = DealtViewText(1);
  QString impossible = view;
  impossible.replace(QStringLiteral("sizes=7,7,7"), QStringLiteral("sizes=7,9,7"));
  const net::Welcome welcome{1, QStringLiteral("Хозяин"), {"Хозяин", "Тестер", ""}};
  const struct {
    const char* what;
    std::vector<QString> script;
    QString said;  // what the friend is told, as part of the words
  } cases[] = {
      {"garbled", {QStringLiteral("{{ не json")}, net::ReasonText(net::Reason::NotJson)},
      {"a view before the welcome", {ViewJson(1, view)}, QStringLiteral("раньше, чем дал место")},
      {"another seat's view",
       {Json(welcome), ViewJson(1, DealtViewText(0))},
       QStringLiteral("чужого места")},
      {"a view with impossible values",
       {Json(welcome), ViewJson(1, impossible)},
       net::ReasonText(net::Reason::BadField)},
      {"an event with a card of no number",
       {Json(welcome), ViewJson(1, view),
        QStringLiteral(
            R"({"type":"events","version":2,"step":2,"events":[{"kind":"cardSwept","card":25,"winner":0}]})")},
       net::ReasonText(net::Reason::BadField)},
      {"an older view after a newer",
       {Json(welcome), ViewJson(5, view), ViewJson(4, view)},
       QStringLiteral("старше")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ScriptedHost host(c.script);
    Program program(3);
    Attempt attempt;
    QString told;
    RunAttempt(program, host.Port(), kWord, attempt, [&] {
      // Never seated, the dialog says why; seated first, a message box does.
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        told = box->text();
        box->accept();
      } else if (!program.joinDialog().statusLabel()->text().startsWith(
                     QStringLiteral("Подключаюсь")) &&
                 attempt.asked) {
        told = program.joinDialog().statusLabel()->text();
      }
      return !told.isEmpty() && program.friendGame() == nullptr;
    });
    EXPECT_TRUE(told.contains(c.said)) << told.toStdString();
    EXPECT_EQ(StateText(program.game()), attempt.before);
    EXPECT_FALSE(program.playMenu().leaveAction()->isEnabled());
  }
}

TEST_F(FriendHost, AWrongPasswordNobodyListeningAndAFullTableAreSaidInTheDialog) {
  QTemporaryDir dir;
  net::HeadlessTable table(dir.path(), {"--seats", "friend,classic,classic"});
  net::Bot bot(table.Port(), QStringLiteral("Вася"), 1, dir.filePath("wire"));
  ASSERT_TRUE(net::Await([&] { return table.Log().contains(QStringLiteral("Вася садится")); }));
  const ScriptedHost closed({});
  const struct {
    const char* what;
    quint16 port;
    QString password;
    QString said;
  } cases[] = {
      {"wrong password", table.Port(), QStringLiteral("не тот"),
       QStringLiteral("не принял пароль")},
      {"the table full", table.Port(), net::kGamePassword, net::ReasonText(net::Reason::TableFull)},
      {"nobody listening", 1, net::kGamePassword, QStringLiteral("никто не принимает")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Program program(3);
    Attempt attempt;
    RunAttempt(program, c.port, c.password, attempt,
               [&] { return attempt.asked && program.joinDialog().joinButton()->isEnabled(); });
    EXPECT_TRUE(program.joinDialog().statusLabel()->text().contains(c.said))
        << program.joinDialog().statusLabel()->text().toStdString();
    EXPECT_EQ(program.friendGame(), nullptr);
    EXPECT_EQ(StateText(program.game()), attempt.before);
    program.joinDialog().reject();
  }
}

// The join dialog lists a table announced on the local network (a real avahi-daemon on the
// loopback interface, started by the test where it can be) with its free seats; choosing it
// fills the address and the port, and the friend sits down there.
TEST_F(FriendHost, TheDialogListsATableFoundOnTheLocalNetworkAndSeatsTheFriendThere) {
  net::AvahiOnLoopback avahi;
  if (avahi.Skip() != nullptr)
    GTEST_SKIP() << avahi.Skip();
  ASSERT_TRUE(avahi.Started()) << avahi.Log().toStdString();
  QTemporaryDir dir;
  net::HeadlessTable table(dir.path(), {"--name", "Стол Пети", "--seats", "friend,friend,classic"},
                           0, true);
  ASSERT_TRUE(table.AwaitLog(QStringLiteral("announced on the local network as Стол Пети")))
      << table.Log().toStdString();
  Program program(3);
  bool opened = false, chosen = false;
  Robot::Plan plan;
  plan.dealsToFinish = 0;
  plan.watch = [&](Program& p) {
    if (!opened && QApplication::activeModalWidget() == nullptr && p.mainWindow().HasCards()) {
      opened = true;
      p.playMenu().joinAction()->trigger();
    }
    JoinDialog& dialog = p.joinDialog();
    if (!opened || chosen || dialog.tables()->count() == 0)
      return;
    chosen = true;
    EXPECT_EQ(dialog.tables()->item(0)->text(), QStringLiteral("Стол Пети — свободных мест: 2"));
    dialog.tables()->setCurrentRow(0);
    EXPECT_EQ(dialog.hostField()->text(), QStringLiteral("127.0.0.1"));
    EXPECT_EQ(dialog.portField()->value(), table.Port());
    dialog.passwordField()->setText(net::kGamePassword);
    dialog.joinButton()->click();
  };
  plan.pauseWhen = [&](Program&) { return opened; };
  Robot robot(program, plan);
  program.Start();
  ASSERT_TRUE(net::Await(
      [&] { return program.friendGame() != nullptr && program.friendGame()->HasView(); }, 20'000))
      << "chosen " << chosen << "; " << program.joinDialog().discoveryNote()->text().toStdString();
  EXPECT_EQ(program.friendGame()->TableName(), QStringLiteral("Стол Пети"));
}

}  // namespace
}  // namespace drevik::test
