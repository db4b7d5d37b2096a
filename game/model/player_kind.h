#pragma once

#include <array>
#include <cstdint>

#include "game/model/seat.h"

namespace drevik {

// Who plays a computer seat.
enum class PlayerKind : std::uint8_t {
  Classic,  // the rule-based players: the default
  Strong,   // samples the hidden cards and searches each sample to the end of the deal
  Master,   // searches as the strong player, reading the table and racing for itself
  Novice    // the classic player, but now and then a weaker card: for beginners
};

// Does a seat of this kind search its decisions (rather than follow rules)?
constexpr bool Searches(PlayerKind kind) {
  return kind == PlayerKind::Strong || kind == PlayerKind::Master;
}

// The worlds a strong player samples for one card, and the threads it may use.
// Fewer samples play weaker and faster (long measurements use fewer).
inline constexpr int DefaultStrongSamples = 24;
inline constexpr int DefaultStrongThreads = 2;
// The positions one decision may search over all its worlds: about a quarter
// of a second on two free cores (more when other work shares them), and most
// decisions need a hundredth of it.
// Counted, not timed, so that the same position gets the same decision on any
// machine and under any load.
inline constexpr std::uint32_t DefaultStrongWork = 6'000'000;

// The seats a person plays, a bit 1 << seat each: the game stops for their
// decisions. The program's own table has its person in seat 0.
inline constexpr std::uint8_t PersonAtSeat0 = 1;
// Every seat a person's: three people at one screen, or at a networked table.
inline constexpr std::uint8_t PersonAtEverySeat = 7;

// Who plays each seat and how much a strong one may search. A seat is a
// person's (People), or a computer's of the kind in Kinds; a tool may let a
// computer player decide for a person's seat. The people are chosen with the
// game; a computer choice made during a deal takes effect from the next.
struct SeatPlayers {
  // The computer players of this deal; each deal takes the players chosen for it.
  std::array<PlayerKind, SeatCount> Kinds{};
  std::array<PlayerKind, SeatCount> Chosen{};
  std::uint8_t People = PersonAtSeat0;
  std::uint8_t Samples = DefaultStrongSamples;
  std::uint8_t Threads = DefaultStrongThreads;
  std::uint32_t Work = DefaultStrongWork;
};

inline bool IsPerson(const SeatPlayers& players, int seat) {
  return (players.People >> seat & 1) != 0;
}

// The lowest seat a person plays, 0 with none: the table's own person, who
// deals and starts new games.
inline int FirstPerson(const SeatPlayers& players) {
  for (int seat = 0; seat < SeatCount; ++seat) {
    if (IsPerson(players, seat))
      return seat;
  }
  return 0;
}

// The computer players of the program's table: the opponents of the kind chosen
// in both computer seats.
constexpr std::array<PlayerKind, SeatCount> OpponentsOf(PlayerKind kind) {
  return {PlayerKind::Classic, kind, kind};
}

}  // namespace drevik
