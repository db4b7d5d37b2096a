#pragma once

namespace drevik {

// Bids open at 100 and rise in steps of 5.
inline constexpr int OpeningBid = 100;
inline constexpr int BidStep = 5;

}  // namespace drevik
