// The calibration table's reading: between its bins, at the edges of the
// shares, past bins without decisions, and in the cell a decision falls in.
#include "game/strong/share_calibration.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <initializer_list>

namespace drevik::test {
namespace {

constexpr int Contract = 100, Place = 1;

// A table whose bid row for Contract and Place holds bins of decisions, each
// {bin, decisions, made, mean share}.
struct Bin {
  int bin, decisions, made;
  double share;
};
ShareCalibration TableOf(std::initializer_list<Bin> bins) {
  ShareCalibration table;
  for (const Bin& b : bins) {
    CalibrationCell& cell = table.Cells[static_cast<std::size_t>(
        CellIndex(ShareKind::Bid, Contract, Place, (b.bin + 0.5) / ShareBins))];
    cell.Decisions = static_cast<std::uint32_t>(b.decisions);
    cell.Made = static_cast<std::uint32_t>(b.made);
    cell.ShareSum = static_cast<std::uint32_t>(b.share * 1000 * b.decisions + 0.5);
  }
  return table;
}

double Read(const ShareCalibration& table, double share) {
  return CalibratedShare(table, ShareKind::Bid, Contract, Place, share);
}

// Made shares drawn towards the bin's own by 10 decisions: 990 of 1000 at a
// share of 0.65 reads (990 + 6.5) / 1010.
constexpr double At65 = (990 + 10 * 0.65) / 1010, At85 = (500 + 10 * 0.85) / 510;

TEST(ShareCalibration, AnEmptyTableLeavesTheShareAsItIs) {
  const ShareCalibration table;
  for (double share : {0.0, 0.3, 2.0 / 3, 1.0})
    EXPECT_DOUBLE_EQ(Read(table, share), share);
}

TEST(ShareCalibration, ABinReadsItsMadeShareAtItsMeanShare) {
  const ShareCalibration table = TableOf({{6, 1000, 990, 0.65}});
  EXPECT_DOUBLE_EQ(Read(table, 0.65), At65);
}

TEST(ShareCalibration, BetweenTwoBinsTheLineJoiningThem) {
  const ShareCalibration table = TableOf({{6, 1000, 990, 0.65}, {8, 500, 500, 0.85}});
  EXPECT_DOUBLE_EQ(Read(table, 0.75), (At65 + At85) / 2);
  EXPECT_DOUBLE_EQ(Read(table, 0.70), At65 + (At85 - At65) / 4);
}

TEST(ShareCalibration, ABinWithoutDecisionsIsPassedOver) {
  // Bin 7 has none: 0.75 lies between bins 6 and 8 as if it were not there.
  ShareCalibration table = TableOf({{6, 1000, 990, 0.65}, {8, 500, 500, 0.85}});
  const double read = Read(table, 0.75);
  table.Cells[static_cast<std::size_t>(CellIndex(ShareKind::Bid, Contract, Place, 0.75))] = {};
  EXPECT_DOUBLE_EQ(Read(table, 0.75), read);
  EXPECT_DOUBLE_EQ(read, (At65 + At85) / 2);
}

TEST(ShareCalibration, PastTheBinsTowardsNeverAndAlways) {
  const ShareCalibration table = TableOf({{6, 1000, 990, 0.65}, {8, 500, 500, 0.85}});
  EXPECT_DOUBLE_EQ(Read(table, 0.0), 0.0);
  EXPECT_DOUBLE_EQ(Read(table, 0.325), At65 / 2);
  EXPECT_DOUBLE_EQ(Read(table, 1.0), 1.0);
  EXPECT_DOUBLE_EQ(Read(table, 0.925), (At85 + 1) / 2);
  // A share beyond 0 to 1 reads as the edge.
  EXPECT_DOUBLE_EQ(Read(table, -0.5), 0.0);
  EXPECT_DOUBLE_EQ(Read(table, 1.5), 1.0);
}

TEST(ShareCalibration, BinsAtTheEdgesTellWhatTheEdgesMake) {
  // Every decision at a share of 0 or of 1 exactly.
  const ShareCalibration table = TableOf({{0, 90, 30, 0.0}, {9, 90, 80, 1.0}});
  EXPECT_DOUBLE_EQ(Read(table, 0.0), 30.0 / 100);
  EXPECT_DOUBLE_EQ(Read(table, 1.0), (80.0 + 10) / 100);
  EXPECT_DOUBLE_EQ(Read(table, 0.5), (30.0 / 100 + 90.0 / 100) / 2);
}

TEST(ShareCalibration, ABinOfFewDecisionsStaysNearItsShare) {
  const ShareCalibration table = TableOf({{5, 2, 0, 0.55}});
  EXPECT_NEAR(Read(table, 0.55), 0.55 * 10 / 12, 1e-12);
}

TEST(ShareCalibration, OtherKindsSizesAndPlacesReadTheirOwnRows) {
  const ShareCalibration table = TableOf({{6, 1000, 990, 0.65}});
  EXPECT_DOUBLE_EQ(CalibratedShare(table, ShareKind::Contract, Contract, Place, 0.65), 0.65);
  EXPECT_DOUBLE_EQ(CalibratedShare(table, ShareKind::Bid, 120, Place, 0.65), 0.65);
  EXPECT_DOUBLE_EQ(CalibratedShare(table, ShareKind::Bid, 115, Place, 0.65), At65);
  EXPECT_DOUBLE_EQ(CalibratedShare(table, ShareKind::Bid, Contract, 2, 0.65), 0.65);
}

TEST(ShareCalibration, EveryDecisionFallsInACellOfItsOwn) {
  EXPECT_EQ(ContractSizeOf(100), 0);
  EXPECT_EQ(ContractSizeOf(115), 0);
  EXPECT_EQ(ContractSizeOf(120), 1);
  EXPECT_EQ(ContractSizeOf(135), 1);
  EXPECT_EQ(ContractSizeOf(140), 2);
  EXPECT_EQ(ContractSizeOf(300), 2);
  EXPECT_EQ(ShareBinOf(0.0), 0);
  EXPECT_EQ(ShareBinOf(0.0999), 0);
  EXPECT_EQ(ShareBinOf(0.1), 1);
  EXPECT_EQ(ShareBinOf(1.0), ShareBins - 1);
  const int last = CellIndex(ShareKind::Contract, 200, AuctionPlaces - 1, 1.0);
  EXPECT_EQ(last, static_cast<int>(ShareCalibration{}.Cells.size()) - 1);
  EXPECT_EQ(CellIndex(ShareKind::Bid, 100, 0, 0.0), 0);
}

}  // namespace
}  // namespace drevik::test
