// A card another seat plays at a friend's table leaves that seat's row, wherever its stand-in lay.
#include "game/view/stand_in_swap.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>
#include <vector>

#include "tests/fake_table.h"

namespace drevik {
namespace {

struct Place {
  int left = 0;
  int top = 0;
  friend bool operator==(const Place&, const Place&) = default;
};

// Three rows of cards laid out a row per seat: seat s's i-th card at (100 * i, 10 * s).
struct Drawn {
  GameState game;
  test::FakeTable table;

  Drawn(std::initializer_list<int> bottom, std::initializer_list<int> left,
        std::initializer_list<int> right) {
    int seat = 0;
    for (const auto& row : {bottom, left, right}) {
      int i = 0;
      for (const int num : row) {
        game.Hand(seat).push_back(CardOfNum(num));
        table.SetCardPos(num, 100 * i++, 10 * seat);
      }
      ++seat;
    }
  }
  Place At(int num) const { return {table.CardLeft(num), table.CardTop(num)}; }
};

Event Played(int seat, int num) {
  return CardPlayed{.Seat = static_cast<std::uint8_t>(seat),
                    .Card = static_cast<std::uint8_t>(num)};
}

TEST(StandInSwap, ACardPlayedFromAnotherSeatsRowTakesThePlaceOfOneOfThePlayersCards) {
  Drawn d({1, 2}, {3, 4}, {5, 6});
  SwapStandInsForPlays(d.table, d.game, {Played(LeftSeat, 6)});
  EXPECT_EQ(d.At(6), (Place{100, 10})) << "in the left row, where its last card was";
  EXPECT_EQ(d.At(4), (Place{100, 20})) << "that card in the right row, where 6 was";
  EXPECT_EQ(d.At(3), (Place{0, 10}));
  EXPECT_EQ(d.At(5), (Place{0, 20}));
}

TEST(StandInSwap, CardsInTheirPlayersRowsAndTheFriendsOwnStayWhereTheyAre) {
  Drawn d({1, 2}, {3, 4}, {5, 6});
  SwapStandInsForPlays(d.table, d.game,
                       {Played(Human, 2), Played(LeftSeat, 3), Played(RightSeat, 5)});
  for (const auto& [num, place] : std::vector<std::pair<int, Place>>{
           {1, {0, 0}}, {2, {100, 0}}, {3, {0, 10}}, {4, {100, 10}}, {5, {0, 20}}, {6, {100, 20}}})
    EXPECT_EQ(d.At(num), place) << "card " << num;
}

TEST(StandInSwap, ASeatPlayingTwiceInOneStepSwapsFromWhatItStillHolds) {
  // The left seat wins a trick and leads again in the same step: two cards out of the right row.
  Drawn d({1}, {3, 4}, {5, 6});
  SwapStandInsForPlays(d.table, d.game, {Played(LeftSeat, 6), Played(LeftSeat, 5)});
  EXPECT_EQ(d.At(6), (Place{100, 10}));
  EXPECT_EQ(d.At(5), (Place{0, 10}));
  EXPECT_EQ(d.At(4), (Place{100, 20}));
  EXPECT_EQ(d.At(3), (Place{0, 20}));
}

TEST(StandInSwap, ACardInNoRowOrAHiddenCardMovesNothing) {
  Drawn d({1}, {3}, {5});
  SwapStandInsForPlays(d.table, d.game, {Played(LeftSeat, 9), Played(RightSeat, 0)});
  EXPECT_EQ(d.At(3), (Place{0, 10}));
  EXPECT_EQ(d.At(5), (Place{0, 20}));
}

}  // namespace
}  // namespace drevik
