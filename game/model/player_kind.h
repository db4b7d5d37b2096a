#pragma once

#include <array>
#include <cstdint>

#include "game/model/seat.h"

namespace drevik {

// Who plays a computer seat.
enum class PlayerKind : std::uint8_t {
  Classic,  // the rule-based players: the default
  Strong    // samples the hidden cards and searches each sample to the end of the deal
};

// The worlds a strong player samples for one card, and the threads it may use.
// Fewer samples play weaker and faster (long measurements use fewer).
inline constexpr int DefaultStrongSamples = 24;
inline constexpr int DefaultStrongThreads = 2;
// The positions one decision may search over all its worlds: at most about a
// fifth of a second on two cores, and most decisions need a hundredth of it.
// Counted, not timed, so that the same position gets the same decision on any
// machine and under any load.
inline constexpr std::uint32_t DefaultStrongWork = 6'000'000;

// The players of the seats and how much a strong one may search. The human's
// seat is played by the human in the program; tools may let a player decide for
// it. A choice made during a deal takes effect from the next.
struct SeatPlayers {
  // The players of this deal; each deal takes the players chosen for it.
  std::array<PlayerKind, SeatCount> Kinds{};
  std::array<PlayerKind, SeatCount> Chosen{};
  std::uint8_t Samples = DefaultStrongSamples;
  std::uint8_t Threads = DefaultStrongThreads;
  std::uint32_t Work = DefaultStrongWork;
};

// The players of the program's table: the human, and the opponents of the kind
// chosen in both computer seats.
constexpr std::array<PlayerKind, SeatCount> OpponentsOf(PlayerKind kind) {
  return {PlayerKind::Classic, kind, kind};
}

}  // namespace drevik
