#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>

#include "game/model/player_kind.h"
#include "net/message.h"

namespace drevik::tools {

// Who sits at a seat of a headless table.
enum class SeatRole { Friend, Classic, Strong };

// The command line of drevik-table.
struct TableOptions {
  QString Name = QStringLiteral("Drevik");
  std::array<SeatRole, net::kSeats> Seats{SeatRole::Friend, SeatRole::Friend, SeatRole::Classic};
  QString Listen = QStringLiteral("any");  // "any": every address, IPv4 and IPv6
  quint16 Port = 0;
  QString Password;
  QString DataDir;
  QString Journal;
  bool Announce = true;
  int Rules = 0;
  int AbsentSeconds = 0;
  std::optional<std::uint64_t> Seed;
};

// The options, or the reason they are wrong in *error (empty for --help).
std::optional<TableOptions> ParseTableOptions(const QStringList& arguments, QString* error);

extern const char kTableUsage[];

}  // namespace drevik::tools
