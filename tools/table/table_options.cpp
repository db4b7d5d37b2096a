/*
 * Turns the command line into TableOptions. ParseTableOptions starts from the defaults, looks each
 * option up in a table of setters and lets the setter check and store its value. A setter reports
 * trouble by returning a text, and the first such text ends the parsing.
 */
#include "tools/table/table_options.h"

#include <QFile>
#include <QHostAddress>

#include "game/model/rules.h"
#include "net/protocol.h"

namespace drevik::tools {

// The defaults in parentheses are plain text: when a default changes, its line here must change
// with it.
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

// Both ends of the range are allowed. Text that is not wholly a number, an empty one included,
// gives nothing, just as a value out of range does: for a port, "70000" and "80x" both fail.
std::optional<long> Number(const QString& text, long low, long high) {
  bool ok = false;
  const long value = text.toLong(&ok);
  if (!ok || value < low || value > high) {
    return std::nullopt;
  }
  return value;
}

// An option's value read into the options: an empty text, or why the value is wrong.
using Setter = QString (*)(const QString& option, const QString& value, TableOptions& options);

QString Wants(const QString& option, const char* what) {
  return QStringLiteral("%1 wants %2").arg(option, QLatin1String(what));
}

QString SetName(const QString& option, const QString& value, TableOptions& options) {
  if (!net::IsFitName(value)) {
    return Wants(option, "a name of 1 to 20 printable characters");
  }
  options.Name = value;
  return {};
}

// The match is exact, so capitals or a space after a comma make a role unknown.
std::optional<SeatRole> RoleOf(const QString& text) {
  if (text == "friend") {
    return SeatRole::Friend;
  }
  if (text == "classic") {
    return SeatRole::Classic;
  }
  if (text == "strong") {
    return SeatRole::Strong;
  }
  return std::nullopt;
}

// Splitting keeps empty parts: "friend,,strong" has three seats and fails at the middle one. Seats
// stored before a failure do no harm, as the parser then returns no options at all.
QString SetSeats(const QString& option, const QString& value, TableOptions& options) {
  const QStringList seats = value.split(',');
  if (seats.size() != net::kSeats) {
    return Wants(option, "three seats");
  }
  bool friendly = false;
  for (int seat = 0; seat < net::kSeats; ++seat) {
    const auto role = RoleOf(seats[seat]);
    if (!role) {
      return Wants(option, "friend, classic or strong for each seat");
    }
    options.Seats[seat] = *role;
    friendly = friendly || *role == SeatRole::Friend;
  }
  if (!friendly) {
    return Wants(option, "at least one friend");
  }
  return {};
}

QString SetListen(const QString& option, const QString& value, TableOptions& options) {
  // "any" is let through by name because it is not an address itself; other text must parse as an
  // IP address, and host names are not looked up.
  if (value != QStringLiteral("any") && QHostAddress(value).isNull()) {
    return Wants(option, "an IP address or any");
  }
  options.Listen = value;
  return {};
}

QString SetPort(const QString& option, const QString& value, TableOptions& options) {
  const auto port = Number(value, 0, 65535);
  if (!port) {
    return Wants(option, "a number from 0 to 65535");
  }
  // The range check above makes this cast lossless.
  options.Port = static_cast<quint16>(*port);
  return {};
}

QString SetPasswordFile(const QString& /*option*/, const QString& value, TableOptions& options) {
  QFile file(value);
  if (!file.open(QIODevice::ReadOnly)) {
    return QStringLiteral("cannot read %1: %2").arg(value, file.errorString());
  }
  // Trimming drops the line's end, and also any spaces around the password. An empty first line
  // replaces a password from the environment with an empty one, which the parser refuses at the
  // end.
  options.Password = QString::fromUtf8(file.readLine()).trimmed();
  return {};
}

QString SetRules(const QString& option, const QString& value, TableOptions& options) {
  // The limit has every bit set up to and including RuleNoSettingsAtNew: if that were bit 3, it
  // would be 8 * 2 - 1 = 15.
  const auto rules = Number(value, 0, (1 << RuleNoSettingsAtNew) * 2 - 1);
  if (!rules) {
    return Wants(option, "the rules' number");
  }
  options.Rules = static_cast<int>(*rules);
  return {};
}

QString SetDataDir(const QString& /*option*/, const QString& value, TableOptions& options) {
  options.DataDir = value;
  return {};
}

QString SetJournal(const QString& /*option*/, const QString& value, TableOptions& options) {
  options.Journal = value;
  return {};
}

QString SetAbsentSeconds(const QString& option, const QString& value, TableOptions& options) {
  const auto seconds = Number(value, 1, net::kMaxAbsentSeconds);
  if (!seconds) {
    // The limit is spelled out in the message and has to be kept equal to kMaxAbsentSeconds.
    return Wants(option, "a number of seconds from 1 to 3600");
  }
  options.AbsentSeconds = static_cast<int>(*seconds);
  return {};
}

// Number works in long, so the seed is parsed apart to allow the full unsigned 64-bit range. Zero
// is a seed like any other, since an absent seed is an empty optional.
QString SetSeed(const QString& option, const QString& value, TableOptions& options) {
  bool ok = false;
  const qulonglong seed = value.toULongLong(&ok);
  if (!ok) {
    return Wants(option, "a whole number");
  }
  options.Seed = seed;
  return {};
}

// The options that take a value, by their names on the command line.
struct ValueOption {
  const char* Name;
  Setter Set;
};
// A new option with a value needs a setter, a row here and a line in the usage text. Options
// without a value are handled in the parser's loop instead.
constexpr ValueOption kValueOptions[] = {
    {"--name", SetName},
    {"--seats", SetSeats},
    {"--listen", SetListen},
    {"--port", SetPort},
    {"--password-file", SetPasswordFile},
    {"--rules", SetRules},
    {"--data-dir", SetDataDir},
    {"--journal", SetJournal},
    {"--absent-seconds", SetAbsentSeconds},
    {"--seed", SetSeed},
};

Setter SetterOf(const QString& option) {
  for (const ValueOption& known : kValueOptions) {
    if (option == QLatin1String(known.Name)) {
      return known.Set;
    }
  }
  return nullptr;
}

// The environment's password is read first, so --password-file overrides it; an unset variable
// leaves the password empty.
TableOptions Defaults() {
  TableOptions options;
  options.Port = net::kDefaultPort;
  options.AbsentSeconds = net::kDefaultAbsentSeconds;
  options.Rules = DefaultRules;
  options.Password = qEnvironmentVariable("DREVIK_TABLE_PASSWORD");
  return options;
}

}  // namespace

std::optional<TableOptions> ParseTableOptions(const QStringList& arguments, QString* error) {
  TableOptions options = Defaults();
  // Starts at 1 to skip the program's name. An option given twice keeps its last value.
  for (int i = 1; i < arguments.size(); ++i) {
    const QString& option = arguments[i];
    if (option == "--help") {
      // An empty error tells the caller that help was asked for: main then prints the usage and
      // exits with 0 rather than 2.
      error->clear();
      return std::nullopt;
    }
    if (option == "--no-announce") {
      options.Announce = false;
      continue;
    }
    // Guards the step to the next argument below.
    if (i + 1 >= arguments.size()) {
      *error = QStringLiteral("%1 wants a value").arg(option);
      return std::nullopt;
    }
    // The next argument is taken as the value whatever it looks like, so "--name --seed" names the
    // table "--seed". Advancing i keeps the loop from reading it again as an option.
    const QString value = arguments[++i];
    const Setter set = SetterOf(option);
    const QString fault = set != nullptr ? set(option, value, options)
                                         : QStringLiteral("unknown option %1").arg(option);
    if (!fault.isEmpty()) {
      *error = fault;
      return std::nullopt;
    }
  }
  // Checked only after the loop, because the password file may be named anywhere on the command
  // line.
  if (options.Password.isEmpty()) {
    *error = QStringLiteral("the table needs a password: --password-file or DREVIK_TABLE_PASSWORD");
    return std::nullopt;
  }
  return options;
}

}  // namespace drevik::tools
