// drevik-table: one table of Thousand hosted for friends over the network, without a screen,
// for a small always-on machine or a server with a public address. Prints where it listens,
// then its log; stops cleanly on SIGTERM or SIGINT, its game saved after every decision.
#include <sys/socket.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QSocketNotifier>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "game/flow/flow.h"
#include "game/model/random.h"
#include "net/discovery.h"
#include "net/host_session.h"
#include "net/host_table.h"
#include "net/table_key.h"
#include "net/table_listener.h"
#include "tools/table/table_options.h"

namespace {

using namespace drevik;
using namespace drevik::net;

// The friends a table can hold beside its seats: connections still on their way in.
constexpr int kPendingConnections = 3;

void Log(const QString& line) {
  std::fprintf(stderr, "%s\n", qPrintable(line));
  std::fflush(stderr);
}

// The table's id, made at its first hosting and kept in the data folder.
QString TableIdIn(const QDir& dir, QString* error) {
  QFile file(dir.filePath(QStringLiteral("table-id")));
  if (file.open(QIODevice::ReadOnly)) {
    const QString id = QString::fromLatin1(file.readLine()).trimmed();
    if (IsTableId(id)) {
      return id;
    }
    *error = QStringLiteral("%1 holds no table id").arg(file.fileName());
    return {};
  }
  const QString id = NewTableId();
  if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly) ||
      file.write((id + '\n').toLatin1()) < 0 || !file.flush()) {
    *error = QStringLiteral("cannot write %1: %2").arg(file.fileName(), file.errorString());
    return {};
  }
  return id;
}

// SIGTERM and SIGINT quit the loop through a pipe, so that the game is left saved.
int quit_pipe[2];
void Quit(int) {
  (void)!write(quit_pipe[1], "q", 1);
}

}  // namespace

// Over the size limits as first written; left whole for its next change to split.
// NOLINTNEXTLINE(readability-function-size)
int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QString error;
  const auto options = tools::ParseTableOptions(app.arguments(), &error);
  if (!options && error.isEmpty()) {
    std::fputs(tools::kTableUsage, stdout);
    return 0;
  }
  if (!options) {
    std::fprintf(stderr, "drevik-table: %s\n%s", qPrintable(error), tools::kTableUsage);
    return 2;
  }
  const QDir dir(options->DataDir.isEmpty() ? QDir::currentPath() : options->DataDir);
  if (!dir.exists() && !QDir().mkpath(dir.path())) {
    Log(QStringLiteral("drevik-table: cannot make %1").arg(dir.path()));
    return 1;
  }
  const QString tableId = TableIdIn(dir, &error);
  if (tableId.isEmpty()) {
    Log(QStringLiteral("drevik-table: %1").arg(error));
    return 1;
  }

  HostTable::Setup seats{.TableName = options->Name};
  GameState game;
  game.Rules = IntToRules(options->Rules);
  game.Chance = Random(
      options->Seed.value_or(static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch())));
  game.Players.People = 0;
  int friends = 0;
  for (int seat = 0; seat < kSeats; ++seat) {
    switch (options->Seats[seat]) {
      case tools::SeatRole::Friend:
        seats.ForFriend[seat] = true;
        game.Players.People |= static_cast<std::uint8_t>(1 << seat);
        ++friends;
        break;
      case tools::SeatRole::Classic:
        seats.Names[seat] = QStringLiteral("Классик");
        break;
      case tools::SeatRole::Strong:
        game.Players.Kinds[seat] = game.Players.Chosen[seat] = PlayerKind::Strong;
        seats.Names[seat] = QStringLiteral("Сильный");
        break;
    }
  }
  const std::filesystem::path savePath =
      std::filesystem::path(dir.filePath(QStringLiteral("table-game.json")).toStdString());
  qint64 step = 0;
  if (const auto saved = HostSession::Load(savePath, &error)) {
    game = saved->Game;
    step = saved->Step;
    for (int seat = 0; seat < kSeats; ++seat) {
      if (seats.ForFriend[seat]) {
        seats.Names[seat] = saved->Names[seat];
      }
    }
    Log(QStringLiteral("the table's game taken up at decision %1").arg(step));
  } else if (!error.isEmpty()) {
    Log(QStringLiteral("drevik-table: %1").arg(error));
    return 1;
  }

  HostTable table(seats);
  TableListener listener(tableId, TableKey(options->Password, tableId),
                         friends + kPendingConnections);
  HostSession session(table, game, step,
                      {savePath, options->AbsentSeconds, options->Journal.toStdString()});
  QObject::connect(&listener, &TableListener::Logged, Log);
  QObject::connect(&table, &HostTable::Logged, Log);
  QObject::connect(&session, &HostSession::Logged, Log);
  QObject::connect(&listener, &TableListener::Joined, &table, &HostTable::Take);
  QObject::connect(&session, &HostSession::Changed, [&] {
    if (PhaseOf(session.Game()) == Phase::GameOver) {
      const auto& standings = session.Game().Standings;
      Log(QStringLiteral("game over at decision %1: %2 %3 %4")
              .arg(session.Step())
              .arg(standings[0].Score)
              .arg(standings[1].Score)
              .arg(standings[2].Score));
    }
  });
  const QHostAddress address = options->Listen == QStringLiteral("any")
                                   ? QHostAddress(QHostAddress::Any)
                                   : QHostAddress(options->Listen);
  if (!listener.Listen(address, options->Port)) {
    Log(QStringLiteral("drevik-table: cannot listen on %1 port %2: %3")
            .arg(options->Listen)
            .arg(options->Port)
            .arg(listener.ErrorText()));
    return 1;
  }
  if (pipe(quit_pipe) != 0) {
    return 1;
  }
  QSocketNotifier quit(quit_pipe[0], QSocketNotifier::Read);
  QObject::connect(&quit, &QSocketNotifier::activated, [&] {
    table.CloseAll();
    app.quit();
  });
  std::signal(SIGTERM, Quit);
  std::signal(SIGINT, Quit);

  // Announced on the local network while the Avahi daemon runs; the address alone works without.
  std::unique_ptr<TableAnnouncer> announcer;
  if (options->Announce) {
    announcer = std::make_unique<TableAnnouncer>(options->Name, listener.Port(), tableId,
                                                 table.FreeSeats());
    QObject::connect(announcer.get(), &TableAnnouncer::Announced, [](const QString& name) {
      Log(QStringLiteral("announced on the local network as %1").arg(name));
    });
    QObject::connect(announcer.get(), &TableAnnouncer::Unavailable, Log);
    QObject::connect(&table, &HostTable::SeatsChanged,
                     [&] { announcer->SetFreeSeats(table.FreeSeats()); });
  }

  std::printf("drevik-table: table %s (id %s) on %s port %d\n", qPrintable(options->Name),
              qPrintable(tableId), qPrintable(options->Listen), listener.Port());
  std::fflush(stdout);
  session.Start();
  return app.exec();
}
