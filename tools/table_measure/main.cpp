// drevik-table-measure: plays whole games at a real drevik-table on 127.0.0.1 with two friends
// in this process deciding at random, and prints what the table costs: each friend's decision
// round trip (from the decision sent to the view that answers it), the host's processor time
// and peak memory, and each seat's traffic.
//   drevik-table-measure [--games N] [--seed S] [--table PATH]
#include <unistd.h>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <cstdio>
#include <iterator>
#include <random>
#include <vector>

#include "game/view/seat_view.h"
#include "net/join_client.h"

namespace {

using namespace drevik;
using namespace drevik::net;

constexpr int kFriends = 2;
// A whole game takes a few seconds; a table that stops answering ends the measurement.
constexpr int kGameMs = 120'000;
const QString kPassword = QStringLiteral("измерение стола");

struct Seat {
  JoinClient Client;
  int Number = -1;
  qint64 Decided = -1;
  QElapsedTimer Sent;
  bool Waiting = false;
  qint64 BytesIn = 0;
  qint64 MessagesIn = 0;
  qint64 BytesOut = 0;
  qint64 MessagesOut = 0;
  bool Over = false;
};

double Percentile(std::vector<double> values, double share) {
  if (values.empty()) {
    return 0;
  }
  std::sort(values.begin(), values.end());
  const auto at = static_cast<std::size_t>(share * static_cast<double>(values.size() - 1));
  return values[at];
}

// The host's processor time in seconds (user and system) and peak resident memory in KiB.
std::pair<double, long> HostCost(qint64 pid) {
  QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
  QFile status(QStringLiteral("/proc/%1/status").arg(pid));
  double seconds = 0;
  long peak = 0;
  if (stat.open(QIODevice::ReadOnly)) {
    // The fields after the command's name in parentheses; utime and stime are the 14th, 15th.
    const QStringList fields =
        QString::fromLatin1(stat.readAll()).section(')', -1).split(' ', Qt::SkipEmptyParts);
    seconds = (fields.value(11).toDouble() + fields.value(12).toDouble()) /
              static_cast<double>(sysconf(_SC_CLK_TCK));
  }
  if (status.open(QIODevice::ReadOnly)) {
    for (const QString& line : QString::fromLatin1(status.readAll()).split('\n')) {
      if (line.startsWith(QStringLiteral("VmHWM:"))) {
        peak = line.section(':', 1).trimmed().section(' ', 0, 0).toLong();
      }
    }
  }
  return {seconds, peak};
}

// What the games measured, added up.
struct Measured {
  std::mt19937 Chance;
  std::vector<double> Trips;  // milliseconds
  std::array<Seat, kFriends> Seats;
  double HostSeconds = 0;
  long HostPeak = 0;
  qint64 Decisions = 0;
};

// Decides at random among what the view offers the seat, and times the answer to the last
// decision.
void Answer(Measured& measured, Seat& seat, const View& view) {
  if (seat.Waiting && view.Step > seat.Decided) {
    measured.Trips.push_back(static_cast<double>(seat.Sent.nsecsElapsed()) / 1e6);
    seat.Waiting = false;
  }
  const SeatView& seen = view.Seen;
  seat.Over = seen.GameOver;
  if (seen.GameOver || seen.Asked != seat.Number || seen.Choices.empty() ||
      view.Step <= seat.Decided) {
    return;
  }
  std::vector<Decision> choices;
  std::copy_if(seen.Choices.begin(), seen.Choices.end(), std::back_inserter(choices),
               [](const Decision& choice) { return choice.What != Decision::Kind::TakeBack; });
  std::uniform_int_distribution<std::size_t> pick(0, choices.size() - 1);
  const ClientMessage decision = DecisionMessage{seat.Number, choices[pick(measured.Chance)]};
  seat.BytesOut += Write(decision).size();
  ++seat.MessagesOut;
  ++measured.Decisions;
  seat.Decided = view.Step;
  seat.Waiting = true;
  seat.Sent.start();
  seat.Client.Send(decision);
}

void Join(Measured& measured, Seat& seat, quint16 port, int number) {
  seat.Number = -1;
  seat.Decided = -1;
  seat.Waiting = false;
  seat.Over = false;
  seat.Client.disconnect();
  QObject::connect(&seat.Client, &JoinClient::Arrived, [&seat](const QString& text) {
    seat.BytesIn += text.toUtf8().size();
    ++seat.MessagesIn;
  });
  QObject::connect(&seat.Client, &JoinClient::Received, [&](const HostMessage& message) {
    if (const auto* welcome = std::get_if<Welcome>(&message)) {
      seat.Number = welcome->Seat;
    } else if (const auto* view = std::get_if<View>(&message)) {
      Answer(measured, seat, *view);
    }
  });
  seat.Client.Open(
      {QStringLiteral("127.0.0.1"), port, QStringLiteral("Игрок %1").arg(number), kPassword, {}});
}

// One whole game at a new table; false when the table did not start or the game did not end.
bool PlayGame(Measured& measured, const QString& table, unsigned seed) {
  QTemporaryDir dir;
  QProcess host;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("DREVIK_TABLE_PASSWORD"), kPassword);
  host.setProcessEnvironment(environment);
  host.setStandardErrorFile(QProcess::nullDevice());
  host.start(table, {"--listen", "127.0.0.1", "--port", "0", "--data-dir", dir.path(), "--seats",
                     "friend,friend,classic", "--no-announce", "--seed", QString::number(seed)});
  if (!host.waitForReadyRead(10'000)) {
    std::fprintf(stderr, "drevik-table-measure: %s did not start\n", qPrintable(table));
    return false;
  }
  const quint16 port = static_cast<quint16>(
      QString::fromLatin1(host.readLine()).section(' ', -1).trimmed().toUInt());
  for (int number = 0; number < kFriends; ++number) {
    Join(measured, measured.Seats[number], port, number + 1);
  }
  const auto over = [&] {
    return std::all_of(measured.Seats.begin(), measured.Seats.end(),
                       [](const Seat& seat) { return seat.Over; });
  };
  QDeadlineTimer deadline(kGameMs);
  while (!over() && !deadline.hasExpired()) {
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
  }
  const auto [seconds, peak] = HostCost(host.processId());
  measured.HostSeconds += seconds;
  measured.HostPeak = std::max(measured.HostPeak, peak);
  for (Seat& seat : measured.Seats) {
    seat.Client.Close();
  }
  host.terminate();
  host.waitForFinished(5000);
  if (!over()) {
    std::fprintf(stderr, "drevik-table-measure: the game did not end in time\n");
  }
  return over();
}

void Report(const Measured& measured, int games) {
  const auto& trips = measured.Trips;
  std::printf("games %d, friends' decisions %lld\n", games,
              static_cast<long long>(measured.Decisions));
  std::printf("decision round trip: median %.2f ms, 99th percentile %.2f ms, most %.2f ms\n",
              Percentile(trips, 0.5), Percentile(trips, 0.99), Percentile(trips, 1.0));
  std::printf(
      "host: processor %.2f s a game (%.3f ms a friend's decision), peak memory %.1f MiB\n",
      measured.HostSeconds / games,
      1000.0 * measured.HostSeconds / static_cast<double>(std::max<qint64>(measured.Decisions, 1)),
      static_cast<double>(measured.HostPeak) / 1024.0);
  for (const Seat& seat : measured.Seats) {
    std::printf(
        "seat %d: host to friend %.1f KiB a game in %lld messages, friend to host %.1f KiB "
        "in %lld messages\n",
        seat.Number, static_cast<double>(seat.BytesIn) / 1024.0 / games,
        static_cast<long long>(seat.MessagesIn),
        static_cast<double>(seat.BytesOut) / 1024.0 / games,
        static_cast<long long>(seat.MessagesOut));
  }
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments();
  int games = 1;
  unsigned seed = 1;
  QString table = QCoreApplication::applicationDirPath() + QStringLiteral("/../table/drevik-table");
  for (int i = 1; i + 1 < args.size(); i += 2) {
    if (args[i] == "--games") {
      games = std::max(1, args[i + 1].toInt());
    } else if (args[i] == "--seed") {
      seed = args[i + 1].toUInt();
    } else if (args[i] == "--table") {
      table = args[i + 1];
    }
  }
  Measured measured;
  measured.Chance.seed(seed);
  for (int game = 0; game < games; ++game) {
    if (!PlayGame(measured, table, seed + static_cast<unsigned>(game))) {
      return 1;
    }
  }
  Report(measured, games);
  return 0;
}
