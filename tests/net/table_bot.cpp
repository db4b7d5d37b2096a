// A scripted friend at a table: joins, decides at random among the decisions its view offers
// (never taking a pass back), comes back when the connection drops, and ends with the game:
//   table_bot PORT NAME PASSWORD SEED WIRE_FILE [DROP_AT_TRICK]
// Every message's text goes to WIRE_FILE, one a line. With DROP_AT_TRICK it closes its
// connection once, in the middle of that trick, and comes back after the seat's wait has run
// out. Prints "final A B C" (the scores) when the game is over, "seat N" when seated.
#include <QCoreApplication>
#include <QFile>
#include <QTimer>
#include <cstdio>
#include <random>

#include "game/view/seat_view.h"
#include "net/join_client.h"

namespace {

using namespace drevik;
using namespace drevik::net;

// How long a dropped bot stays away: longer than the tests' wait for an absent friend (1 s), short
// enough that the game, a computer deciding for it every quarter second, is far from its end.
constexpr int kAwayMs = 2000;

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() < 6) {
    std::fprintf(stderr, "usage: table_bot PORT NAME PASSWORD SEED WIRE_FILE [DROP_AT_TRICK]\n");
    return 2;
  }
  const JoinClient::Target target{
      QStringLiteral("127.0.0.1"), static_cast<quint16>(args[1].toUInt()), args[2], args[3], {}};
  std::mt19937 chance(args[4].toUInt());
  QFile wire(args[5]);
  if (!wire.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    return 1;
  }
  int dropAtTrick = args.size() > 6 ? args[6].toInt() : -1;
  int seat = -1;
  // The step last decided at: a view sent again (on a return) asks nothing new.
  qint64 decided = -1;
  bool away = false;
  JoinClient client;
  QObject::connect(&client, &JoinClient::Arrived, [&](const QString& text) {
    // Readable at once: a test may read it while the bot is still trying.
    wire.write(text.toUtf8() + '\n');
    wire.flush();
  });
  // The client itself tries to come back to the seat when the connection breaks.
  QObject::connect(&client, &JoinClient::Reconnecting, [&](const QString& why, int attempt) {
    std::fprintf(stderr, "%s: %s (attempt %d)\n", qPrintable(target.Name), qPrintable(why),
                 attempt);
  });
  QObject::connect(&client, &JoinClient::Failed, [&](const QString& why) {
    std::fprintf(stderr, "%s: %s\n", qPrintable(target.Name), qPrintable(why));
    if (!away) {
      app.exit(1);
    }
  });
  QObject::connect(&client, &JoinClient::Received, [&](const HostMessage& message) {
    if (const auto* welcome = std::get_if<Welcome>(&message)) {
      seat = welcome->Seat;
      // A decision sent as the connection broke may never have arrived: the view that follows
      // asks again.
      decided = -1;
      std::printf("seat %d\n", seat);
      std::fflush(stdout);
      return;
    }
    const auto* view = std::get_if<View>(&message);
    if (view == nullptr) {
      return;
    }
    const SeatView& seen = view->Seen;
    // Won: over with deals on the sheet (a new game is over, with none, until its first deal).
    if (seen.GameOver && !seen.Sheet.empty()) {
      std::printf("final %d %d %d\n", seen.Standings[0].Score, seen.Standings[1].Score,
                  seen.Standings[2].Score);
      std::fflush(stdout);
      app.exit(0);
      return;
    }
    if (seen.Asked != seat || seen.Choices.empty() || view->Step <= decided) {
      return;
    }
    if (seen.TrickNo == dropAtTrick && seen.Desk.size() == 1) {
      dropAtTrick = -1;
      away = true;
      client.Close();
      QTimer::singleShot(kAwayMs, [&] {
        away = false;
        client.Open(target);
      });
      return;
    }
    std::vector<Decision> choices;
    for (const Decision& choice : seen.Choices) {
      if (choice.What != Decision::Kind::TakeBack) {
        choices.push_back(choice);
      }
    }
    decided = view->Step;
    std::uniform_int_distribution<std::size_t> pick(0, choices.size() - 1);
    client.Send(DecisionMessage{seat, choices[pick(chance)]});
  });
  client.Open(target);
  return app.exec();
}
