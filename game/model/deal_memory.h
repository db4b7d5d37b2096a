#pragma once

#include <array>
#include <cstdint>

#include "game/model/card.h"
#include "game/model/seat.h"

namespace drevik {

// What the table has seen of the deal beyond the cards played: the prikup when
// it was shown, the two cards the declarer passed, and the marriages declared.
// A searching player reads only the parts its seat was shown.
struct DealMemory {
  CardList ShownPrikup;
  // Each card's Seat is the seat it was passed to.
  CardList Passed;
  // [seat]: bit 1 << suit for each marriage the seat declared.
  std::array<std::uint8_t, SeatCount> Marriages{};
  friend bool operator==(const DealMemory&, const DealMemory&) = default;
};

}  // namespace drevik
