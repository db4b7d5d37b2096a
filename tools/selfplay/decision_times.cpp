#include "tools/selfplay/decision_times.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>

namespace drevik::selfplay {

namespace {

constexpr const char* KindNames[] = {"bid", "pass", "contract", "card"};

int KindOf(const GameState& game) {
  switch (game.Waiting) {
    case Wait::Bid:
      return 0;
    case Wait::Pass:
      return game.PassCount == 0 ? 1 : -1;
    case Wait::Contract:
      return 2;
    case Wait::Card:
      return 3;
    default:
      return -1;
  }
}

// Sorted times: the median, the 99th percentile (the least time no more
// than 1 % of the decisions exceed) and the worst.
void PrintLine(const char* what, std::vector<double>& ms) {
  std::sort(ms.begin(), ms.end());
  const auto p99 = static_cast<std::size_t>(std::ceil(0.99 * static_cast<double>(ms.size()))) - 1;
  std::printf("%s %zu, median %.1f ms, 99th percentile %.1f ms, worst %.1f ms\n", what, ms.size(),
              ms[ms.size() / 2], ms[p99], ms.back());
}

}  // namespace

void DecisionTimes::Add(const GameState& game, double ms) {
  const int kind = KindOf(game);
  if (kind >= 0)
    ms_[static_cast<std::size_t>(kind)].push_back(ms);
}

void DecisionTimes::Print() {
  std::vector<double> all;
  for (const std::vector<double>& kind : ms_)
    all.insert(all.end(), kind.begin(), kind.end());
  if (all.empty())
    return;
  PrintLine("human's seat decisions", all);
  for (int kind = 0; kind < Kinds; ++kind) {
    std::vector<double>& ms = ms_[static_cast<std::size_t>(kind)];
    if (ms.empty())
      continue;
    char what[32];
    std::snprintf(what, sizeof what, "  %s decisions", KindNames[kind]);
    PrintLine(what, ms);
  }
}

}  // namespace drevik::selfplay
