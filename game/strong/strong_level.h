#pragma once

#include "game/model/player_kind.h"
#include "game/strong/share_calibration.h"

namespace drevik {

// What sets the searching players apart: the strong player, and the master,
// who searches as it does but weighs more.
struct StrongLevel {
  // The pass and the contract read their worlds' shares through this table
  // (none: as they are), and so do the bids where CalibratedBids.
  const ShareCalibration* Calibration = nullptr;
  bool CalibratedBids = false;
  // In the play, each world is weighed by how likely the other seats' bids,
  // pass and cards were in it (TableReading); up to this many worlds are
  // drawn for each one a card weighs, to find those the classic seats' rules
  // allow. 1: the worlds are taken as drawn.
  int DrawsPerWorld = 1;
  // A defender scores a world as the game scores it for him (Goal::Race),
  // rather than for both defenders as one side, where the search weighs the
  // deal's score.
  bool OwnRace = false;
  // In the searches of the play, the classic computer seats play their rules'
  // cards (ClassicMoves) rather than the best for their side.
  bool ClassicSeatsByRule = false;
};

inline constexpr StrongLevel StrongPlayerLevel{};
// The master's bids read the shares as they are: read through its table they
// lost about 1.7 points a deal on the same deals (drevik-duel, 2,400 deals).
inline constexpr StrongLevel MasterLevel{.Calibration = &MasterCalibration,
                                         .DrawsPerWorld = 16,
                                         .OwnRace = true,
                                         .ClassicSeatsByRule = true};

constexpr StrongLevel LevelOf(PlayerKind kind) {
  return kind == PlayerKind::Master ? MasterLevel : StrongPlayerLevel;
}

}  // namespace drevik
