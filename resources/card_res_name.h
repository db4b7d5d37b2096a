#pragma once

#include <QString>
#include <cstdint>

namespace drevik {

// The name of a card face among the bitmaps: the rank ("9", "10", "J", "D" for
// the queen, "K", "A") and the suit letter ("S", "C", "D", "H"); "J" stands in
// for a rank or suit outside the deck. Codes 29..52 give "9S" .. "AH".
QString CardResName(std::uint8_t code);

// The name of a card back among the bitmaps: design 1..4 gives "BK1" .. "BK4".
QString BackResName(int design);

}  // namespace drevik
