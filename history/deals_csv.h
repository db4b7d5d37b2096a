#pragma once

#include <string>

#include "history/history_db.h"

namespace drevik {

// The deals of the games as comma-separated values, one deal a line under a line of the
// columns' names: for a spreadsheet. Times are UTC in ISO 8601; seat 0 is the member,
// 1 the left player, 2 the right one.
std::string DealsCsv(const MemberHistory& history);

}  // namespace drevik
