#pragma once

#include <cstdint>
#include <vector>

#include "game/model/seat.h"

namespace drevik {

// One player's standing in the game.
struct Standing {
  std::int32_t Score = 0;
  std::uint8_t Bolts = 0;    // consecutive bolts below the barrel, deals spent on it above
  std::uint8_t Barrels = 0;  // climbs onto the barrel since the last fall to zero
  friend bool operator==(const Standing&, const Standing&) = default;
};

// What a score-sheet cell shows.
enum ScoreKind : std::uint8_t {
  KindScore = 0,     // the new score as a number
  KindBolt = 1,      // a bolt, score unchanged
  KindBarrel1 = 2,   // climbed onto the barrel for the first time
  KindBarrel2 = 3,   // second time
  KindBarrel3 = 4,   // third time
  KindFinished = 5,  // left the barrel upwards: the game is won
  KindOnBarrel = 6   // stayed on the barrel
};

struct ScoreCell {
  std::int32_t Value = 0;
  std::uint8_t Kind = 0;
  friend bool operator==(const ScoreCell&, const ScoreCell&) = default;
};

// Whether the declarer made the contract; Unknown in a sheet kept before rows said so.
enum class ContractResult : std::uint8_t { Unknown, Made, Failed };

// Cells in column order: seat 1 (left), seat 0 (the human), seat 2 (right).
struct ScoreRow {
  ScoreCell Cells[SeatCount];
  // Who declared the deal and for how much; NoDeclarer in a sheet kept before rows said so.
  std::int8_t Declarer = NoDeclarer;
  std::int32_t Contract = 0;
  ContractResult Result = ContractResult::Unknown;
  static constexpr std::int8_t NoDeclarer = -1;
  friend bool operator==(const ScoreRow&, const ScoreRow&) = default;
};

// Column of a seat's cell in a score-sheet row.
constexpr int ScoreColumn(int seat) {
  return seat == 0 ? 1 : seat == 1 ? 0 : 2;
}

using ScoreSheet = std::vector<ScoreRow>;

}  // namespace drevik
