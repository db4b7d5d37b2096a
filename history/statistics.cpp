/*
 * Selects games from a member's history and adds them up in one pass. Compute sends every deal
 * through CountDeal, also those of unfinished games, while the tallies by opponents, the ratings
 * and the best game take finished games only. Game places in the result are indexes into the
 * history given to Compute, so they must be read against that same history.
 */
#include "history/statistics.h"

#include <algorithm>

namespace drevik {
namespace {

bool Kept(const StoredGame& game, const HistoryFilter& filter) {
  if (filter.From && game.Started < *filter.From)
    return false;
  if (filter.To && game.Started >= *filter.To)
    return false;
  return !filter.Against || GameOpponents(game) == *filter.Against;
}

void CountContract(Statistics& s, const DealRecord& deal) {
  // A contract of 145 gives (145 - 100) / 20 = 2, the third row, 140 to 155. Anything below 100 is
  // raised to 100 and falls in the first row.
  const std::int32_t size =
      (std::max(deal.Contract, LeastContract) - LeastContract) / ContractSizeStep;
  // Sizes skipped on the way get empty rows, so a row's index stays equal to its size.
  while (static_cast<std::int32_t>(s.Contracts.size()) <= size) {
    const auto from =
        LeastContract + static_cast<std::int32_t>(s.Contracts.size()) * ContractSizeStep;
    s.Contracts.push_back({.From = from, .To = from + ContractSizeStep - 5});
  }
  ContractTally& tally = s.Contracts[static_cast<std::size_t>(size)];
  ++tally.Declared;
  if (deal.Made)
    ++tally.Made;
}

void CountDeal(Statistics& s, const DealRecord& deal) {
  ++s.Deals;
  if (deal.ThrownIn) {
    ++s.ThrowIns;
    // A thrown-in deal counts for neither side, so averages per deal leave it out.
    return;
  }
  if (deal.Golden)
    ++s.GoldenDeals;
  const SeatResult& member = deal.Seats[Human];
  if (deal.Declarer == Human) {
    ++s.DeclarerDeals;
    s.DeclarerPoints += member.Points;
    CountContract(s, deal);
  } else {
    ++s.DefenceDeals;
    s.DefencePoints += member.Points;
  }
  s.BarrelsReached += member.Reached ? 1 : 0;
  s.BarrelsFinished += member.Finished ? 1 : 0;
  s.Bolts += member.Bolt ? 1 : 0;
  s.Falls += member.Fell ? 1 : 0;
}

}  // namespace

Opponents GameOpponents(const StoredGame& game) {
  if (game.Deals.empty())
    return Opponents::Classic;
  const Opponents first = game.Deals.front().Against;
  for (const DealRecord& deal : game.Deals) {
    if (deal.Against != first)
      return Opponents::Mixed;
  }
  return first;
}

MemberHistory Filtered(const MemberHistory& history, const HistoryFilter& filter) {
  MemberHistory kept;
  for (const StoredGame& game : history.Games) {
    if (Kept(game, filter))
      kept.Games.push_back(game);
  }
  return kept;
}

Statistics Compute(const MemberHistory& history) {
  Statistics s;
  for (std::size_t i = 0; i < history.Games.size(); ++i) {
    const StoredGame& game = history.Games[i];
    for (const DealRecord& deal : game.Deals)
      CountDeal(s, deal);
    if (!game.Finish)
      continue;
    GameTally& tally = s.Games[static_cast<std::size_t>(GameOpponents(game))];
    ++tally.Played;
    tally.Won += game.Finish->Won ? 1 : 0;
    s.Ratings.push_back({.Game = i, .Value = game.Finish->Rating});
    // On equal results the earlier game stays the best. BestGame is set only to finished games, so
    // its Finish can be read here.
    if (!s.BestGame || game.Finish->Result > history.Games[*s.BestGame].Finish->Result)
      s.BestGame = i;
  }
  return s;
}

std::optional<double> PerDeal(std::int64_t points, int deals) {
  if (deals == 0)
    return std::nullopt;
  return static_cast<double>(points) / deals;
}

}  // namespace drevik
