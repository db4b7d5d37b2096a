#pragma once

namespace drevik {

// Bids open at 100 and rise in steps of 5.
inline constexpr int OpeningBid = 100;
inline constexpr int BidStep = 5;
// The highest bid a hand without a marriage allows; each marriage held raises it
// by the marriage's value.
inline constexpr int MaxBidWithoutMarriage = 120;

}  // namespace drevik
