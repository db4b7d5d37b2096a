#include "tools/table/table_options.h"

#include <QFile>
#include <QHostAddress>

#include "game/model/rules.h"
#include "net/protocol.h"

namespace drevik::tools {

const char kTableUsage[] =
    "usage: drevik-table [options]\n"
    "Hosts one table of Thousand for friends over the network, without a screen.\n"
    "  --name NAME            the table's name, shown to the friends (Drevik)\n"
    "  --seats A,B,C          who sits at seats 0, 1, 2: friend, classic or strong\n"
    "                         (friend,friend,classic); at least one friend\n"
    "  --listen ADDRESS       the address to listen on (any: every IPv4 and IPv6 address)\n"
    "  --port N               the port (41000)\n"
    "  --password-file FILE   the table password, the file's first line; or the\n"
    "                         environment variable DREVIK_TABLE_PASSWORD\n"
    "  --rules N              the rules as the game's settings number them (the default rules)\n"
    "  --data-dir DIR         where the table keeps its id and its game (the current folder)\n"
    "  --absent-seconds N     how long a dropped friend's seat waits for them (45)\n"
    "  --seed N               the first shuffle's seed (the clock)\n"
    "  --no-announce          does not announce the table on the local network\n"
    "  --journal FILE         adds every decision's whole state to FILE, every hand\n"
    "                         included: for tests and bug reports\n";

namespace {

std::optional<long> Number(const QString& text, long low, long high) {
  bool ok = false;
  const long value = text.toLong(&ok);
  if (!ok || value < low || value > high) {
    return std::nullopt;
  }
  return value;
}

}  // namespace

// Over the size limits as first written; left whole for its next change to split.
// NOLINTNEXTLINE(readability-function-cognitive-complexity,readability-function-size)
std::optional<TableOptions> ParseTableOptions(const QStringList& arguments, QString* error) {
  TableOptions options;
  options.Port = net::kDefaultPort;
  options.AbsentSeconds = net::kDefaultAbsentSeconds;
  options.Rules = DefaultRules;
  options.Password = qEnvironmentVariable("DREVIK_TABLE_PASSWORD");
  for (int i = 1; i < arguments.size(); ++i) {
    const QString& option = arguments[i];
    if (option == "--help") {
      error->clear();
      return std::nullopt;
    }
    if (option == "--no-announce") {
      options.Announce = false;
      continue;
    }
    if (i + 1 >= arguments.size()) {
      *error = QStringLiteral("%1 wants a value").arg(option);
      return std::nullopt;
    }
    const QString value = arguments[++i];
    const auto wrong = [&](const char* what) {
      *error = QStringLiteral("%1 wants %2").arg(option, QLatin1String(what));
      return std::nullopt;
    };
    if (option == "--name") {
      if (!net::IsFitName(value)) {
        return wrong("a name of 1 to 20 printable characters");
      }
      options.Name = value;
    } else if (option == "--seats") {
      const QStringList seats = value.split(',');
      if (seats.size() != net::kSeats) {
        return wrong("three seats");
      }
      bool friendly = false;
      for (int seat = 0; seat < net::kSeats; ++seat) {
        if (seats[seat] == "friend") {
          options.Seats[seat] = SeatRole::Friend;
          friendly = true;
        } else if (seats[seat] == "classic") {
          options.Seats[seat] = SeatRole::Classic;
        } else if (seats[seat] == "strong") {
          options.Seats[seat] = SeatRole::Strong;
        } else {
          return wrong("friend, classic or strong for each seat");
        }
      }
      if (!friendly) {
        return wrong("at least one friend");
      }
    } else if (option == "--listen") {
      if (value != QStringLiteral("any") && QHostAddress(value).isNull()) {
        return wrong("an IP address or any");
      }
      options.Listen = value;
    } else if (option == "--port") {
      const auto port = Number(value, 0, 65535);
      if (!port) {
        return wrong("a number from 0 to 65535");
      }
      options.Port = static_cast<quint16>(*port);
    } else if (option == "--password-file") {
      QFile file(value);
      if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read %1: %2").arg(value, file.errorString());
        return std::nullopt;
      }
      options.Password = QString::fromUtf8(file.readLine()).trimmed();
    } else if (option == "--rules") {
      const auto rules = Number(value, 0, (1 << RuleNoSettingsAtNew) * 2 - 1);
      if (!rules) {
        return wrong("the rules' number");
      }
      options.Rules = static_cast<int>(*rules);
    } else if (option == "--data-dir") {
      options.DataDir = value;
    } else if (option == "--journal") {
      options.Journal = value;
    } else if (option == "--absent-seconds") {
      const auto seconds = Number(value, 1, net::kMaxAbsentSeconds);
      if (!seconds) {
        return wrong("a number of seconds from 1 to 3600");
      }
      options.AbsentSeconds = static_cast<int>(*seconds);
    } else if (option == "--seed") {
      bool ok = false;
      const qulonglong seed = value.toULongLong(&ok);
      if (!ok) {
        return wrong("a whole number");
      }
      options.Seed = seed;
    } else {
      *error = QStringLiteral("unknown option %1").arg(option);
      return std::nullopt;
    }
  }
  if (options.Password.isEmpty()) {
    *error = QStringLiteral("the table needs a password: --password-file or DREVIK_TABLE_PASSWORD");
    return std::nullopt;
  }
  return options;
}

}  // namespace drevik::tools
