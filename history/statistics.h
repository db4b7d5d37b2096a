#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "history/history_db.h"

namespace drevik {

// Which part of a member's history the statistics look at.
struct HistoryFilter {
  std::optional<std::int64_t> From;  // games started at this second or later
  std::optional<std::int64_t> To;    // games started before this second
  std::optional<Opponents> Against;  // games against these opponents only
};

// The opponents of a game: those of all its deals when they were the same.
Opponents GameOpponents(const StoredGame& game);

// The games the filter keeps, in their order.
MemberHistory Filtered(const MemberHistory& history, const HistoryFilter& filter);

// Contracts are counted in sizes of this many points: 100-115, 120-135, ...
inline constexpr std::int32_t ContractSizeStep = 20;
inline constexpr std::int32_t LeastContract = 100;

struct ContractTally {
  std::int32_t From = 0, To = 0;  // the sizes counted, both included
  int Declared = 0, Made = 0;
  friend bool operator==(const ContractTally&, const ContractTally&) = default;
};

struct GameTally {
  int Played = 0, Won = 0;
  friend bool operator==(const GameTally&, const GameTally&) = default;
};

// What the statistics window shows of a member's history; the deals are the member's,
// at the human's seat.
struct Statistics {
  std::array<GameTally, OpponentKinds> Games{};  // finished games by Opponents
  std::vector<ContractTally> Contracts;
  int Deals = 0;  // finished deals, thrown-in ones included
  int DeclarerDeals = 0, DefenceDeals = 0;
  std::int64_t DeclarerPoints = 0, DefencePoints = 0;
  int BarrelsReached = 0, BarrelsFinished = 0, Bolts = 0, Falls = 0;
  int GoldenDeals = 0, ThrowIns = 0;
  std::optional<std::size_t> BestGame;  // the finished game of the highest result
  // The rating after each finished game, in order, with the game's place in the history.
  struct Rating {
    std::size_t Game = 0;
    std::int32_t Value = 0;
  };
  std::vector<Rating> Ratings;
};

Statistics Compute(const MemberHistory& history);

// Points per deal, or nothing without a deal.
std::optional<double> PerDeal(std::int64_t points, int deals);

}  // namespace drevik
