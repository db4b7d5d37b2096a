// Discovery on the local network against a real avahi-daemon, started by the test on a private
// D-Bus system bus and confined to the loopback interface; and the words a friend reads when
// no daemon runs, where the address alone still seats them.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <optional>

#include "net/discovery.h"
#include "net/protocol.h"
#include "tests/net/table_game.h"

namespace drevik::net {
namespace {

// Sets an environment variable for this process and the programs it starts, until the end of
// the scope.
class ScopedEnvironment {
 public:
  ScopedEnvironment(const char* name, const QByteArray& value)
      : name_(name), old_(qgetenv(name)), had_(qEnvironmentVariableIsSet(name)) {
    qputenv(name, value);
  }
  ~ScopedEnvironment() {
    if (had_) {
      qputenv(name_, old_);
    } else {
      qunsetenv(name_);
    }
  }

 private:
  const char* name_;
  QByteArray old_;
  bool had_;
};

// A D-Bus system bus of the test's own and an avahi-daemon on it that uses only the loopback
// interface. The daemon must run as root (it keeps its pid file in /run) and alone on the
// machine (it binds the mDNS port): elsewhere the test is skipped, saying why.
class AvahiOnLoopback {
 public:
  AvahiOnLoopback() {
    if (geteuid() != 0) {
      skip_ = "avahi-daemon needs root here";
      return;
    }
    if (QProcess::execute(QStringLiteral("avahi-daemon"), {"--check"}) == 0) {
      skip_ = "an avahi-daemon already runs on this machine";
      return;
    }
    const QString bus = dir_.filePath(QStringLiteral("bus"));
    Write(QStringLiteral("bus.conf"),
          "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
          " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
          "<busconfig><type>system</type><listen>unix:path=" +
              bus.toUtf8() +
              "</listen><auth>EXTERNAL</auth><policy context=\"default\">"
              "<allow user=\"*\"/><allow own=\"*\"/><allow send_destination=\"*\"/>"
              "<allow receive_sender=\"*\"/></policy></busconfig>\n");
    Write(QStringLiteral("avahi.conf"),
          "[server]\nuse-ipv4=yes\nuse-ipv6=no\nallow-interfaces=lo\nenable-dbus=yes\n"
          "[wide-area]\nenable-wide-area=no\n"
          "[publish]\npublish-hinfo=no\npublish-workstation=no\npublish-domain=no\n");
    environment_.emplace("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=" + bus.toUtf8());
    DieWithTest(dbus_);
    DieWithTest(avahi_);
    dbus_.start(QStringLiteral("dbus-daemon"),
                {"--nofork", "--config-file", dir_.filePath(QStringLiteral("bus.conf"))});
    if (!Await([&] { return QFile::exists(bus); }, 10'000)) {
      skip_ = "the private D-Bus did not start";
      return;
    }
    avahi_.setProcessChannelMode(QProcess::MergedChannels);
    avahi_.start(QStringLiteral("avahi-daemon"), {"-f", dir_.filePath(QStringLiteral("avahi.conf")),
                                                  "--no-drop-root", "--no-chroot", "--no-rlimits"});
    started_ = Await(
                   [&] {
                     log_ += QString::fromUtf8(avahi_.readAll());
                     return log_.contains(QStringLiteral("Server startup complete")) ||
                            avahi_.state() == QProcess::NotRunning;
                   },
                   10'000) &&
               avahi_.state() == QProcess::Running;
    // Another test program's daemon started at the same moment.
    if (!started_ && log_.contains(QStringLiteral("already running"))) {
      skip_ = "another avahi-daemon started beside this one";
    }
  }
  ~AvahiOnLoopback() {
    for (QProcess* process : {&avahi_, &dbus_}) {
      process->terminate();
      process->waitForFinished(5000);
    }
  }
  const char* Skip() const { return skip_; }
  bool Started() const { return started_; }
  const QString& Log() const { return log_; }

 private:
  void Write(const QString& name, const QByteArray& text) {
    QFile file(dir_.filePath(name));
    if (file.open(QIODevice::WriteOnly)) {
      file.write(text);
    }
  }

  QTemporaryDir dir_;
  std::optional<ScopedEnvironment> environment_;
  QProcess dbus_;
  QProcess avahi_;
  QString log_;
  const char* skip_ = nullptr;
  bool started_ = false;
};

class Discovery : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { EnsureApplication(); }
  QTemporaryDir dir_;
};

TEST_F(Discovery, ATableIsFoundWithItsAddressPortIdAndFreeSeatsAndLostWhenItCloses) {
  AvahiOnLoopback avahi;
  if (avahi.Skip() != nullptr) {
    GTEST_SKIP() << avahi.Skip();
  }
  ASSERT_TRUE(avahi.Started()) << avahi.Log().toStdString();
  const QString name = QStringLiteral("Стол Пети");
  auto host = std::make_unique<HeadlessTable>(
      dir_.path(), QStringList{"--name", name, "--seats", "friend,friend,classic"}, 0, true);
  ASSERT_TRUE(host->AwaitLog(QStringLiteral("announced on the local network as ") + name))
      << host->Log().toStdString();
  QFile id(dir_.filePath(QStringLiteral("table-id")));
  ASSERT_TRUE(id.open(QIODevice::ReadOnly));
  const QString tableId = QString::fromLatin1(id.readAll()).trimmed();

  TableFinder finder;
  std::vector<FoundTable> found;
  QString lost;
  QObject::connect(&finder, &TableFinder::Found,
                   [&](const FoundTable& table) { found.push_back(table); });
  QObject::connect(&finder, &TableFinder::Lost, [&](const QString& gone) { lost = gone; });
  ASSERT_TRUE(Await([&] { return !found.empty(); }, 15'000));
  EXPECT_EQ(found.back(), (FoundTable{name, QStringLiteral("127.0.0.1"), host->Port(), tableId, 2,
                                      kProtocolVersion}));

  // A friend sits down at the address found: one seat is left, and the table says so.
  Friend vasya(found.back().Port, QStringLiteral("Вася"), kGamePassword, found.back().TableId);
  ASSERT_TRUE(vasya.Await<Welcome>()) << vasya.Failure().toStdString();
  ASSERT_TRUE(Await([&] { return found.back().FreeSeats == 1; }, 15'000));

  host.reset();
  EXPECT_TRUE(Await([&] { return lost == name; }, 15'000));
}

TEST_F(Discovery, WithoutTheDaemonTheFinderSaysSoAndTheAddressAloneSeatsAFriend) {
  ScopedEnvironment nowhere("DBUS_SYSTEM_BUS_ADDRESS",
                            "unix:path=" + dir_.filePath(QStringLiteral("no-bus")).toUtf8());
  TableFinder finder;
  QString why;
  QObject::connect(&finder, &TableFinder::Unavailable, [&](const QString& text) { why = text; });
  ASSERT_TRUE(Await([&] { return !why.isEmpty(); }));
  EXPECT_EQ(why, QStringLiteral("Поиск столов в локальной сети не работает: служба Avahi "
                                "(avahi-daemon) не запущена. Введите адрес стола."));

  HeadlessTable host(dir_.path(), {"--seats", "friend,classic,classic"}, 0, true);
  ASSERT_TRUE(host.AwaitLog(why)) << host.Log().toStdString();
  Friend vasya(host.Port(), QStringLiteral("Вася"), kGamePassword);
  EXPECT_TRUE(vasya.Await<View>());
}

}  // namespace
}  // namespace drevik::net
