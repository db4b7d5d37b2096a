/*
 * Checks the places, faces and stacking order that the layout functions give the cards, labels and
 * trump picture of a FakeTable, and the order SortBySuit puts a row in. The DesignSizeLayout tests
 * share a dealt 591 x 324 table that SetUp has already laid out, so those that change the game or
 * the size lay it out again before they look. The other tests work on data of their own.
 */
#include "game/table/layout.h"

#include <gtest/gtest.h>

#include "tests/game/table_fixture.h"

namespace drevik::test {
namespace {

class DesignSizeLayout : public ::testing::Test {
 protected:
  void SetUp() override {
    // 591 x 324 is the table of a 600 x 450 window.
    f.SetHands("9S JS QC KC 10D AD AH", "AS 10S KS QS 9C JC AC", "9D JD QD KD 9H JH QH",
               "10C KH 10H");
    LayOutTable(f.table, f.view, f.game);
  }
  FakeTable::CardView& At(const std::string& name) { return f.table.card(Num(name)); }
  TableFixture f;
};

TEST_F(DesignSizeLayout, DeskFrameAndSeatsFollowTheTableSize) {
  // The side rows share what the width leaves: (591 - 217 - 40) / 2 = 167. The frame starts 30
  // past the left row, 10 + 167 + 30 = 207, and keeps the same distance on the right: 591 - 2 *
  // 207 = 177.
  EXPECT_EQ(f.view.SideWidth, 167);
  EXPECT_EQ(f.table.deskFrame.left, 207);
  EXPECT_EQ(f.table.deskFrame.top, 70);
  EXPECT_EQ(f.table.deskFrame.width, 177);
  EXPECT_EQ(f.table.deskFrame.height, 160);
  EXPECT_EQ(f.view.DeskPos[0], (Point{266, 140}));
  EXPECT_EQ(f.view.DeskPos[1], (Point{241, 80}));
  EXPECT_EQ(f.view.DeskPos[2], (Point{291, 80}));
  EXPECT_EQ(f.table.scorePanel.left, 187);
  EXPECT_EQ(f.table.scorePanel.top, 2);
}

TEST_F(DesignSizeLayout, PrikupLiesFaceDownInTheDeskFrame) {
  const char* names[] = {"10C", "KH", "10H"};
  // Cards 59 wide spread over the frame less 10 at each side: (157 - 59) / 2 = 49 a step.
  const int lefts[] = {217, 266, 315};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(At(names[i]).left, lefts[i]) << names[i];
    EXPECT_EQ(At(names[i]).top, 110) << names[i];
    EXPECT_EQ(At(names[i]).state, CardBack) << names[i];
  }
}

TEST_F(DesignSizeLayout, HumanRowIsSortedAndGroupedBySuitFaceUp) {
  // Four suits: step (571 - 59) / 9 = 56, one step of gap at each change of suit.
  const char* sorted[] = {"9S", "JS", "QC", "KC", "10D", "AD", "AH"};
  const int lefts[] = {10, 66, 178, 234, 346, 402, 514};
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(At(sorted[i]).left, lefts[i]) << sorted[i];
    EXPECT_EQ(At(sorted[i]).top, 234) << sorted[i];
    EXPECT_EQ(At(sorted[i]).state, CardFace) << sorted[i];
  }
}

TEST_F(DesignSizeLayout, SideRowsLieFaceDownAtTheTop) {
  // Left: step (167 - 59) / 6 = 18 from x 10; right from x 591 - 167 - 10 = 414.
  for (int i = 0; i < 7; ++i) {
    // A side row keeps the order of the hand and leaves no suit gaps, so the index alone gives the
    // place: the last left card lies at 10 + 6 * 18 = 118.
    const int left = f.game.Hand(LeftSeat)[static_cast<std::size_t>(i)].Num;
    const int right = f.game.Hand(RightSeat)[static_cast<std::size_t>(i)].Num;
    EXPECT_EQ(f.table.card(left).left, 10 + 18 * i);
    EXPECT_EQ(f.table.card(right).left, 414 + 18 * i);
    EXPECT_EQ(f.table.card(left).top, 20);
    EXPECT_EQ(f.table.card(right).state, CardBack);
  }
}

TEST_F(DesignSizeLayout, TalkLabelsStandBesideTheRows) {
  EXPECT_EQ(f.table.textPos[TextId::LeftTalk].left, 10);
  EXPECT_EQ(f.table.textPos[TextId::LeftTalk].top, 110);
  EXPECT_EQ(f.table.textPos[TextId::RightTalk].left, 414);
  EXPECT_EQ(f.table.textPos[TextId::HumanTalk].top, 204);  // 20 high, 10 above the row
}

TEST_F(DesignSizeLayout, TenCardsOnTheLeftCloseUpTheStep) {
  for (const Card& k : Cards("10C KH 10H"))
    f.game.Hand(LeftSeat).push_back(k);
  LayOutHand(f.table, f.view, f.game, LeftSeat, SeatDefaultState);
  // Nine steps now share the same room, (167 - 59) / 9 = 12, so the row still ends at 118.
  for (int i = 0; i < 10; ++i)
    EXPECT_EQ(f.table.card(f.game.Hand(LeftSeat)[static_cast<std::size_t>(i)].Num).left,
              10 + 12 * i);
}

TEST_F(DesignSizeLayout, PrikupStaysOffTheTableOnceTricksArePlayed) {
  f.game.TrickNo = 1;
  // SetUp has put the prikup in the frame, so it is moved away by hand; a layout that still drew
  // it would bring it back.
  for (const Card& k : f.game.Prikup)
    f.table.SetCardPos(k.Num, -100, -100);
  LayOutTable(f.table, f.view, f.game);
  for (const Card& k : f.game.Prikup)
    EXPECT_EQ(f.table.card(k.Num).left, -100);
}

TEST_F(DesignSizeLayout, DeskCardsReturnToTheirSeatsPlaces) {
  f.game.DeskCards = Cards("QD");
  // The card's seat picks its desk place. The queen is also still in the right hand, so the desk
  // place must win over the row's.
  f.game.DeskCards.back().Seat = RightSeat;
  f.table.width = 800;
  f.table.height = 500;
  LayOutTable(f.table, f.view, f.game);
  EXPECT_EQ(f.table.card(Num("QD")).left, f.view.DeskPos[2].X);
  EXPECT_EQ(f.table.card(Num("QD")).top, f.view.DeskPos[2].Y);
  EXPECT_EQ(f.view.SideWidth, (800 - 217 - 40) / 2);
}

TEST(LayOutRow, OneCardLiesAtXAndRowsKeepTheirWidth) {
  TableFixture f;
  CardList row = Cards("AS");
  LayOutRow(f.table, 33, 500, 7, CardFace, row, true);
  EXPECT_EQ(f.table.card(Num("AS")).left, 33);
  EXPECT_EQ(f.table.card(Num("AS")).top, 7);
}

TEST(LayOutRow, TwoSuitsLeaveOneGapFourSuitsThree) {
  struct Case {
    const char* hand;
    int lastSteps;
  } cases[] = {{"9S JS QS KS 9C JC QC", 7}, {"9S JS 9C JC 9D JD 9H", 9}};
  for (const Case& c : cases) {
    TableFixture f;
    CardList row = Cards(c.hand);
    // Seven cards take six steps and one more for each change of suit. The step stays 56 for two
    // suits, though 512 / 7 would allow 73.
    LayOutRow(f.table, 10, 571, 234, CardFace, row, true);
    SortBySuit(row);
    EXPECT_EQ(f.table.card(row.back().Num).left, 10 + c.lastSteps * 56) << c.hand;
  }
}

TEST(LayOutRow, EachCardComesToTheFrontInRowOrder) {
  TableFixture f;
  CardList row = Cards("AH 9S KD");
  LayOutRow(f.table, 0, 200, 0, CardBack, row, false);
  // With the last argument false the row is not sorted, and each later card covers the one before.
  EXPECT_EQ(f.table.zOrder, (std::vector<int>{Num("AH"), Num("9S"), Num("KD")}));
}

TEST(SortBySuit, SuitsInOrderThenPointsWithinTheSuit) {
  CardList row = Cards("AH 9H 10S QD 9S KH JC AS QH 10H JH");
  SortBySuit(row);
  // By points the ten stands between king and ace, not after the nine.
  EXPECT_EQ(row, Cards("9S 10S AS JC QD 9H JH QH KH 10H AH"));
}

TEST(ShowTrumpPicture, PictureStandsBesideTheSeatThatSetTheTrump) {
  struct Case {
    int seat, left, top;
  } cases[] = {{0, 591 - 41 - 10, 324 - 40 - 100}, {1, 10, 110 + 20 + 10}, {2, 540, 140}};
  for (const Case& c : cases) {
    TableFixture f;
    f.game.Trump = Hearts;
    f.game.MarriageSeat = static_cast<std::uint8_t>(c.seat);
    ShowTrumpPicture(f.game, f.table);
    EXPECT_EQ(f.table.trump.suit, Hearts);
    EXPECT_EQ(f.table.trump.left, c.left) << c.seat;
    EXPECT_EQ(f.table.trump.top, c.top) << c.seat;
  }
  TableFixture f;
  f.game.Trump = 0;
  ShowTrumpPicture(f.game, f.table);
  EXPECT_EQ(f.table.trump.suit, 0);
}

TEST(LayOutTable, RetilesOnlyAPictureAfterAResize) {
  TableFixture f;
  f.view.Resized = true;
  f.view.TableBackground = 0;
  LayOutTable(f.table, f.view, f.game);
  EXPECT_EQ(f.table.Count("background"), 0);
  EXPECT_FALSE(f.view.Resized);

  f.view.Resized = true;
  f.view.TableBackground = 5;
  LayOutTable(f.table, f.view, f.game);
  EXPECT_EQ(f.table.Count("background 5"), 1);
  // Resized is already false again, so this layout tiles nothing and the count stays at one.
  LayOutTable(f.table, f.view, f.game);
  EXPECT_EQ(f.table.Count("background"), 1);
}

}  // namespace
}  // namespace drevik::test
