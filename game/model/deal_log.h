#pragma once

#include <array>
#include <cstdint>

#include "game/model/fixed_list.h"
#include "game/model/seat.h"

namespace drevik {

// One line of the deal's log: what seat 0 saw happen, in game terms (another seat's
// part comes with its view, game/view/seat_view.h).
struct LogEntry {
  enum class Kind : std::uint8_t {
    Bid,       // Seat bids Value; 0 is a pass
    ThrowIn,   // Seat threw the deal in; Detail: the ThrowInReason
    Declarer,  // Seat won the auction at Value; Detail 1: a golden deal, without one
    Prikup,    // the prikup's three Cards went to Seat
    Passed,    // declarer Detail passed Cards[0] to Seat (only what seat 0 saw)
    Contract,  // Seat plays Value
    Marriage,  // Seat declared the marriage of suit Detail worth Value; it is trump now
    Trick,     // Cards in order of play, led by Detail; Seat took it worth Value
    Result,    // Seat's new score-sheet cell: Value, of kind Detail
    Said       // Seat said a line at the table: the deal's Value-th (GameState::Said)
  };
  Kind What = Kind::Bid;
  std::uint8_t Seat = 0;
  std::uint8_t Detail = 0;
  std::array<std::uint8_t, SeatCount> Cards{};  // card numbers, 0 where there is none
  std::int32_t Value = 0;
  friend bool operator==(const LogEntry&, const LogEntry&) = default;
};

inline constexpr int LogKinds = 10;

// The lines said at a table that a deal's log keeps; the later ones are only said.
inline constexpr int MostSaidInDeal = 24;

// The longest auction is 61 bids and two passes; the rest of a deal adds at most
// a throw-in, the declarer, the prikup, two passed cards, the contract, four
// marriages, eight tricks and three results; then the lines said at the table.
using DealLog = FixedList<LogEntry, 96 + MostSaidInDeal>;

}  // namespace drevik
