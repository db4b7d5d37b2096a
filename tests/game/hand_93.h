#pragma once

namespace drevik::test {

// A hand worth 93 points without a marriage: the bidding and the contract's tests both
// check where it stops.
inline constexpr const char* Value93 = "10H 10D 9D JD AC AH AD";

}  // namespace drevik::test
