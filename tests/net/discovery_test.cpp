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
#include "tests/net/avahi_on_loopback.h"
#include "tests/net/table_game.h"

namespace drevik::net {
namespace {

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
