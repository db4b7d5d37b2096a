#pragma once

#include <array>
#include <cstdint>

namespace drevik {

// What the auction's sampled worlds promise against what the table then makes.
// The worlds are open-hand deals with the other cards at random, and the seats
// that passed or bid against the declarer, and the defence it meets, are not
// like random ones: a contract the worlds make in two of three deals is made
// more often than that. A calibration table keeps, from self-play, how often a
// contract was made at each share the worlds gave it, by the decision, the
// contract's size and the seat's place in the auction.

// The decision that read the share: a bid, before the prikup is seen, or the
// pass and the contract, with the declarer's ten cards in hand.
enum class ShareKind : std::uint8_t { Bid, Contract };
inline constexpr int ShareKinds = 2;

// Contracts by size: up to 115, 120 to 135, 140 and over.
inline constexpr int ContractSizes = 3;
inline constexpr std::array<int, ContractSizes - 1> ContractSizeFrom = {120, 140};
// The seat's place in the auction: 0 the dealer, who opens, then 1 and 2.
inline constexpr int AuctionPlaces = 3;
// Shares in tenths: [0, 0.1), [0.1, 0.2) ... [0.9, 1].
inline constexpr int ShareBins = 10;

// One bin: the decisions that fell in it, how many of their contracts were
// made, and the sum of their shares in thousandths.
struct CalibrationCell {
  std::uint32_t Decisions = 0;
  std::uint32_t Made = 0;
  std::uint32_t ShareSum = 0;
};

struct ShareCalibration {
  std::array<CalibrationCell, ShareKinds * ContractSizes * AuctionPlaces * ShareBins> Cells{};
};

int ContractSizeOf(int contract);
int ShareBinOf(double share);
// The place of the cell a decision falls in.
int CellIndex(ShareKind kind, int contract, int place, double share);

// The share of such deals made, for a decision whose worlds made the contract
// in share of them: from the bins of its kind, size and place, each drawn
// towards its own shares by a few decisions' weight, and read between them in
// straight lines, from a share of 0 made never to a share of 1 made always.
// Bins without decisions are passed over; with none at all, the share as it is.
double CalibratedShare(const ShareCalibration& table, ShareKind kind, int contract, int place,
                       double share);

// The table made from self-play by scripts/calibrate, which the master reads.
extern const ShareCalibration MasterCalibration;

}  // namespace drevik
