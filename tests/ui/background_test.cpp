/*
 * Checks how an image is cut into tiles that fill it from the top left, with the last column and
 * row trimmed to what remains.
 */
#include "ui/background.h"

#include <gtest/gtest.h>

namespace drevik {
namespace {

// Collects the widths of one row, picked by its top edge, in the order the pieces come.
std::vector<int> Widths(const std::vector<TilePiece>& pieces, int top) {
  std::vector<int> widths;
  for (const TilePiece& piece : pieces) {
    if (piece.target.top() == top) {
      widths.push_back(piece.target.width());
    }
  }
  return widths;
}

TEST(TilePieces, CutTheLastColumnAndRowAtTheEdge) {
  const auto pieces = TilePieces({587, 320}, {128, 128});
  // 587 is 4 * 128 + 75 and 320 is 2 * 128 + 64, hence 5 columns by 3 rows.
  EXPECT_EQ(Widths(pieces, 0), (std::vector<int>{128, 128, 128, 128, 75}));
  EXPECT_EQ(Widths(pieces, 256), (std::vector<int>{128, 128, 128, 128, 75}));
  for (const TilePiece& piece : pieces) {
    EXPECT_EQ(piece.target.height(), piece.target.top() == 256 ? 64 : 128);
  }
  EXPECT_EQ(pieces.size(), 15u);
  EXPECT_EQ(pieces.back().target, QRect(512, 256, 75, 64));
}

TEST(TilePieces, AnExactMultipleDrawsNothingInTheLastStep) {
  const auto pieces = TilePieces({300, 150}, {75, 75});
  // 300 / 75 by 150 / 75 is 4 by 2, with no empty pieces added.
  EXPECT_EQ(pieces.size(), 8u);
  for (const TilePiece& piece : pieces) {
    EXPECT_EQ(piece.target.size(), QSize(75, 75));
  }
}

TEST(TilePieces, ASmallerImageThanTheTileTakesOnePartialTile) {
  const auto pieces = TilePieces({50, 40}, {96, 96});
  ASSERT_EQ(pieces.size(), 1u);
  EXPECT_EQ(pieces[0].target, QRect(0, 0, 50, 40));
  EXPECT_TRUE(TilePieces({0, 40}, {96, 96}).empty());
}

}  // namespace
}  // namespace drevik
