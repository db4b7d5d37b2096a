// A table's host without a game, for the tests of the transport: listens on 127.0.0.1, seats
// friends, answers pings and passes chat on. Prints "port N" once it listens and its log on
// standard error.
//   table_host_program TABLE_ID PASSWORD FRIEND_SEATS CAPACITY
#include <QCoreApplication>
#include <QHostAddress>
#include <QTimer>
#include <cstdio>

#include "net/host_table.h"
#include "net/table_key.h"
#include "net/table_listener.h"

namespace {

// How long the host takes to answer a decision.
constexpr int kAnswerMs = 300;

}  // namespace

int main(int argc, char** argv) {
  using namespace drevik::net;
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() != 5 || !IsTableId(args[1])) {
    std::fprintf(stderr, "usage: table_host_program TABLE_ID PASSWORD FRIEND_SEATS CAPACITY\n");
    return 2;
  }
  HostTable::Setup setup{.TableName = QStringLiteral("Хозяин")};
  setup.Names[0] = setup.TableName;
  for (const QChar seat : args[3]) {
    if (seat == '1' || seat == '2') {
      setup.ForFriend[seat.digitValue()] = true;
    }
  }
  HostTable table(setup);
  TableListener listener(args[1], TableKey(args[2], args[1]), args[4].toInt());
  const auto log = [](const QString& line) {
    std::fprintf(stderr, "%s\n", qPrintable(line));
    std::fflush(stderr);
  };
  QObject::connect(&listener, &TableListener::Logged, log);
  QObject::connect(&table, &HostTable::Logged, log);
  QObject::connect(&listener, &TableListener::Joined, &table, &HostTable::Take);
  // No game here: each decision is logged and taken, a little later, as a window's game takes
  // it once its table has shown what came before.
  table.SetDecider([&](int seat, const drevik::Decision& decision, HostTable::Answer answer) {
    log(QStringLiteral("decision of seat %1: kind %2 value %3")
            .arg(seat)
            .arg(static_cast<int>(decision.What))
            .arg(decision.Value));
    QTimer::singleShot(kAnswerMs, &table, [answer] { answer(drevik::Refusal::None); });
  });
  if (!listener.Listen(QHostAddress::LocalHost, 0)) {
    log(listener.ErrorText());
    return 1;
  }
  std::printf("port %d\n", listener.Port());
  std::fflush(stdout);
  return app.exec();
}
