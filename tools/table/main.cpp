// drevik-table: one table of Thousand hosted for friends over the network, without a screen,
// for a small always-on machine or a server with a public address. Prints where it listens,
// then its log; stops cleanly on SIGTERM or SIGINT, its game saved after every decision.
#include <sys/socket.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QHostAddress>
#include <QSocketNotifier>
#include <QTimer>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>

#include "game/flow/flow.h"
#include "game/model/random.h"
#include "net/discovery.h"
#include "net/host_session.h"
#include "net/host_table.h"
#include "net/protocol.h"
#include "net/table_key.h"
#include "net/table_listener.h"
#include "tools/table/table_options.h"

namespace {

using namespace drevik;
using namespace drevik::net;

void Log(const QString& line) {
  std::fprintf(stderr, "%s\n", qPrintable(line));
  std::fflush(stderr);
}

// SIGTERM and SIGINT quit the loop through a pipe, so that the game is left saved.
int quit_pipe[2];
void Quit(int) {
  (void)!write(quit_pipe[1], "q", 1);
}

// The exit status when no table is hosted: 0 after the usage asked for by --help, 2 for wrong
// options.
int NoTable(const QString& error) {
  if (error.isEmpty()) {
    std::fputs(tools::kTableUsage, stdout);
    return 0;
  }
  std::fprintf(stderr, "drevik-table: %s\n%s", qPrintable(error), tools::kTableUsage);
  return 2;
}

// The data folder, made if it is not there yet.
std::optional<QDir> DataDirOf(const tools::TableOptions& options) {
  const QDir dir(options.DataDir.isEmpty() ? QDir::currentPath() : options.DataDir);
  if (!dir.exists() && !QDir().mkpath(dir.path())) {
    Log(QStringLiteral("drevik-table: cannot make %1").arg(dir.path()));
    return std::nullopt;
  }
  return dir;
}

// Who sits where, and the new game they start unless a saved one is taken up.
struct Seating {
  HostTable::Setup Seats;
  GameState Game;
  int Friends = 0;
};

Seating SeatingOf(const tools::TableOptions& options) {
  Seating seating;
  seating.Seats.TableName = options.Name;
  GameState& game = seating.Game;
  game.Rules = IntToRules(options.Rules);
  game.Chance = Random(
      options.Seed.value_or(static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch())));
  game.Players.People = 0;
  for (int seat = 0; seat < kSeats; ++seat) {
    switch (options.Seats[seat]) {
      case tools::SeatRole::Friend:
        seating.Seats.ForFriend[seat] = true;
        game.Players.People |= static_cast<std::uint8_t>(1 << seat);
        ++seating.Friends;
        break;
      case tools::SeatRole::Classic:
        seating.Seats.Names[seat] = QStringLiteral("Классик");
        break;
      case tools::SeatRole::Strong:
        game.Players.Kinds[seat] = game.Players.Chosen[seat] = PlayerKind::Strong;
        seating.Seats.Names[seat] = QStringLiteral("Сильный");
        break;
    }
  }
  return seating;
}

// The decision the game goes on from: the saved game's, taken into the seating with its
// friends' names, or 0 without a saved game; nothing for a saved game that cannot be read.
std::optional<qint64> TakeUpSaved(const std::filesystem::path& savePath, Seating& seating) {
  QString error;
  const auto saved = HostSession::Load(savePath, &error);
  if (!saved) {
    if (error.isEmpty()) {
      return 0;
    }
    Log(QStringLiteral("drevik-table: %1").arg(error));
    return std::nullopt;
  }
  seating.Game = saved->Game;
  for (int seat = 0; seat < kSeats; ++seat) {
    if (seating.Seats.ForFriend[seat]) {
      seating.Seats.Names[seat] = saved->Names[seat];
    }
  }
  Log(QStringLiteral("the table's game taken up at decision %1").arg(saved->Step));
  return saved->Step;
}

// Every part's log lines, and each game's end with its scores.
void LogTable(const TableListener& listener, const HostTable& table, const HostSession& session) {
  QObject::connect(&listener, &TableListener::Logged, Log);
  QObject::connect(&table, &HostTable::Logged, Log);
  QObject::connect(&session, &HostSession::Logged, Log);
  QObject::connect(&session, &HostSession::Changed, [&session] {
    if (PhaseOf(session.Game()) == Phase::GameOver) {
      const auto& standings = session.Game().Standings;
      Log(QStringLiteral("game over at decision %1: %2 %3 %4")
              .arg(session.Step())
              .arg(standings[0].Score)
              .arg(standings[1].Score)
              .arg(standings[2].Score));
    }
  });
}

bool Listen(TableListener& listener, const tools::TableOptions& options) {
  const QHostAddress address = options.Listen == QStringLiteral("any")
                                   ? QHostAddress(QHostAddress::Any)
                                   : QHostAddress(options.Listen);
  if (!listener.Listen(address, options.Port)) {
    Log(QStringLiteral("drevik-table: cannot listen on %1 port %2: %3")
            .arg(options.Listen)
            .arg(options.Port)
            .arg(listener.ErrorText()));
    return false;
  }
  return true;
}

// The watch on the quit pipe that SIGTERM and SIGINT write to: the table is closed on purpose,
// so it takes nobody more, tells every friend so (they stop trying to come back) and quits the
// loop once the goodbyes have left. Nothing when the pipe cannot be made.
std::unique_ptr<QSocketNotifier> QuitOnSignals(QCoreApplication& app, TableListener& listener,
                                               HostTable& table) {
  if (pipe(quit_pipe) != 0) {
    return nullptr;
  }
  auto quit = std::make_unique<QSocketNotifier>(quit_pipe[0], QSocketNotifier::Read);
  QObject::connect(quit.get(), &QSocketNotifier::activated, [&app, &listener, &table] {
    listener.StopListening();
    table.CloseAll();
    QTimer::singleShot(HostTable::kClosingMs, &app, &QCoreApplication::quit);
  });
  std::signal(SIGTERM, Quit);
  std::signal(SIGINT, Quit);
  return quit;
}

// Announced on the local network while the Avahi daemon runs; the address alone works without.
std::unique_ptr<TableAnnouncer> Announce(const tools::TableOptions& options, const QString& tableId,
                                         const TableListener& listener, HostTable& table) {
  auto announcer =
      std::make_unique<TableAnnouncer>(options.Name, listener.Port(), tableId, table.FreeSeats());
  QObject::connect(announcer.get(), &TableAnnouncer::Announced, [](const QString& name) {
    Log(QStringLiteral("announced on the local network as %1").arg(name));
  });
  QObject::connect(announcer.get(), &TableAnnouncer::Unavailable, Log);
  QObject::connect(&table, &HostTable::SeatsChanged, [announcer = announcer.get(), &table] {
    announcer->SetFreeSeats(table.FreeSeats());
  });
  return announcer;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QString error;
  const auto options = tools::ParseTableOptions(app.arguments(), &error);
  if (!options) {
    return NoTable(error);
  }
  const auto dir = DataDirOf(*options);
  if (!dir) {
    return 1;
  }
  const QString tableId = KeptTableId(dir->path(), &error);
  if (tableId.isEmpty()) {
    Log(QStringLiteral("drevik-table: %1").arg(error));
    return 1;
  }

  Seating seating = SeatingOf(*options);
  const std::filesystem::path savePath =
      std::filesystem::path(dir->filePath(QStringLiteral("table-game.json")).toStdString());
  const auto step = TakeUpSaved(savePath, seating);
  if (!step) {
    return 1;
  }

  HostTable table(seating.Seats);
  TableListener listener(tableId, TableKey(options->Password, tableId),
                         seating.Friends + kPendingConnections);
  HostSession session(table, seating.Game, *step,
                      {savePath, options->AbsentSeconds, options->Journal.toStdString()});
  LogTable(listener, table, session);
  QObject::connect(&listener, &TableListener::Joined, &table, &HostTable::Take);
  if (!Listen(listener, *options)) {
    return 1;
  }
  const auto quit = QuitOnSignals(app, listener, table);
  if (!quit) {
    return 1;
  }
  const auto announcer = options->Announce ? Announce(*options, tableId, listener, table) : nullptr;

  std::printf("drevik-table: table %s (id %s) on %s port %d\n", qPrintable(options->Name),
              qPrintable(tableId), qPrintable(options->Listen), listener.Port());
  std::fflush(stdout);
  session.Start();
  return app.exec();
}
