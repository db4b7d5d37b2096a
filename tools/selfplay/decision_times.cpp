/*
 * Sorts timed decisions into four kinds and prints how their times spread. Add files a decision's
 * wall and processor times under the same index of two arrays, so both lists of a kind stay
 * equally long. Print pools the kinds for its first line, then gives a line to each kind that has
 * times.
 */
#include "tools/selfplay/decision_times.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>

namespace drevik::selfplay {

namespace {

// Indexed by what KindOf returns, so the two must keep the same order.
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
struct Spread {
  double median, p99, worst;
};
// Needs at least one time, as the index would wrap below zero. For 150 times, ceil(148.5) - 1
// gives index 148, with one time above it; an even count takes the upper middle time as median.
Spread SpreadOf(std::vector<double>& ms) {
  std::sort(ms.begin(), ms.end());
  const auto p99 = static_cast<std::size_t>(std::ceil(0.99 * static_cast<double>(ms.size()))) - 1;
  return {ms[ms.size() / 2], ms[p99], ms.back()};
}

void PrintLine(const char* what, std::vector<double>& ms, std::vector<double>& processorMs) {
  const Spread wall = SpreadOf(ms), processor = SpreadOf(processorMs);
  std::printf(
      "%s %zu, median %.1f ms, 99th percentile %.1f ms, worst %.1f ms; processor time median "
      "%.1f ms, 99th percentile %.1f ms, worst %.1f ms\n",
      what, ms.size(), wall.median, wall.p99, wall.worst, processor.median, processor.p99,
      processor.worst);
}

}  // namespace

void DecisionTimes::Add(const GameState& game, double ms, double processorMs) {
  const int kind = KindOf(game);
  if (kind < 0)
    return;
  ms_[static_cast<std::size_t>(kind)].push_back(ms);
  processorMs_[static_cast<std::size_t>(kind)].push_back(processorMs);
}

void DecisionTimes::Print() {
  std::vector<double> all, allProcessor;
  for (int kind = 0; kind < Kinds; ++kind) {
    const auto k = static_cast<std::size_t>(kind);
    all.insert(all.end(), ms_[k].begin(), ms_[k].end());
    allProcessor.insert(allProcessor.end(), processorMs_[k].begin(), processorMs_[k].end());
  }
  if (all.empty())
    return;
  // Sorts the pooled copies in place, each by itself, so wall and processor times no longer pair
  // up by index.
  PrintLine("human's seat decisions", all, allProcessor);
  for (int kind = 0; kind < Kinds; ++kind) {
    const auto k = static_cast<std::size_t>(kind);
    if (ms_[k].empty())
      continue;
    char what[32];
    std::snprintf(what, sizeof what, "  %s decisions", KindNames[kind]);
    PrintLine(what, ms_[k], processorMs_[k]);
  }
}

}  // namespace drevik::selfplay
