/*
 * Turns the share of sampled worlds that make a contract into a calibrated one. CellIndex finds
 * the row of bins for a kind, size and place, and CalibratedShare makes points of that row's
 * filled bins and interpolates between them.
 */
#include "game/strong/share_calibration.h"

#include <algorithm>
#include <cstddef>

namespace drevik {

namespace {

// A bin is drawn towards its own shares as if by this many more decisions,
// which all went as the worlds said: a bin of few decisions says little.
constexpr double PriorDecisions = 10;

struct Point {
  double Share = 0, Made = 0;
};

}  // namespace

int ContractSizeOf(int contract) {
  int size = 0;
  for (int from : ContractSizeFrom)
    size += contract >= from;
  return size;
}

// A share of 1 would give bin 10, so it is clamped to 9.
int ShareBinOf(double share) {
  return std::clamp(static_cast<int>(share * ShareBins), 0, ShareBins - 1);
}

// For Contract, 120, place 1 and share 0.25, the row is (1 * 3 + 1) * 3 + 1 = 13 and the cell 132.
int CellIndex(ShareKind kind, int contract, int place, double share) {
  const int row =
      (static_cast<int>(kind) * ContractSizes + ContractSizeOf(contract)) * AuctionPlaces +
      std::clamp(place, 0, AuctionPlaces - 1);
  return row * ShareBins + ShareBinOf(share);
}

double CalibratedShare(const ShareCalibration& table, ShareKind kind, int contract, int place,
                       double share) {
  const auto first = static_cast<std::size_t>(CellIndex(kind, contract, place, 0.0));
  std::array<Point, ShareBins + 2> points;
  std::size_t count = 0;
  points[count++] = {0, 0};
  for (std::size_t bin = 0; bin < ShareBins; ++bin) {
    const CalibrationCell& cell = table.Cells[first + bin];
    if (cell.Decisions == 0)
      continue;
    const double n = cell.Decisions;
    const double predicted = cell.ShareSum / 1000.0 / n;
    // With 10 decisions, 8 made and a ShareSum of 6000, predicted is 0.6 and the point's height (8
    // + 6) / 20 = 0.7.
    points[count++] = {predicted, (cell.Made + PriorDecisions * predicted) / (n + PriorDecisions)};
  }
  if (count == 1)
    return share;
  points[count++] = {1, 1};
  const double x = std::clamp(share, 0.0, 1.0);
  for (std::size_t i = 1; i < count; ++i) {
    const Point& a = points[i - 1];
    const Point& b = points[i];
    if (x > b.Share)
      continue;
    // Two points at one share would divide by zero below, as when a bin's predicted share is 0.
    if (b.Share <= a.Share)
      return b.Made;
    return a.Made + (b.Made - a.Made) * (x - a.Share) / (b.Share - a.Share);
  }
  return 1;
}

}  // namespace drevik
