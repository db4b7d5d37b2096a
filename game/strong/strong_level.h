#pragma once

#include "game/model/player_kind.h"

namespace drevik {

// What sets the searching players apart: the strong player, and the master,
// who searches as it does but weighs more.
struct StrongLevel {
  // The declarer's pass is chosen among this many of its least-kept cards.
  int PassCandidates = 3;
};

inline constexpr StrongLevel StrongPlayerLevel{};
inline constexpr StrongLevel MasterLevel{.PassCandidates = 4};

constexpr StrongLevel LevelOf(PlayerKind kind) {
  return kind == PlayerKind::Master ? MasterLevel : StrongPlayerLevel;
}

}  // namespace drevik
