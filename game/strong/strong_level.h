#pragma once

#include "game/model/player_kind.h"
#include "game/strong/share_calibration.h"

namespace drevik {

// What sets the searching players apart: the strong player, and the master,
// who searches as it does but weighs more.
struct StrongLevel {
  // The declarer's pass is chosen among this many of its least-kept cards.
  int PassCandidates = 3;
  // The auction reads its worlds' shares through this table (none: as they are).
  const ShareCalibration* Calibration = nullptr;
};

inline constexpr StrongLevel StrongPlayerLevel{};
inline constexpr StrongLevel MasterLevel{.PassCandidates = 4, .Calibration = &MasterCalibration};

constexpr StrongLevel LevelOf(PlayerKind kind) {
  return kind == PlayerKind::Master ? MasterLevel : StrongPlayerLevel;
}

}  // namespace drevik
