#pragma once

#include <cstdint>
#include <span>

namespace drevik {

// The history database's own mark in its header, so a database of another program is told
// from ours.
inline constexpr std::int32_t HistoryApplicationId = 0x44525648;  // "DRVH"

// The steps from an empty database to the current layout; the database's version is the
// number of steps it has taken. A step once released is never changed: a new layout is a
// new step after it.
std::span<const char* const> SchemaSteps();

inline std::int32_t CurrentSchemaVersion() {
  return static_cast<std::int32_t>(SchemaSteps().size());
}

}  // namespace drevik
