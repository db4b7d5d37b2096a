/*
 * Works out pixel positions from the table's current size and puts cards, labels, panels and the
 * trump picture there at once, without animation. LayOutTable does the whole table and stores
 * SideWidth and DeskPos in the view. LayOutHand and the code that shows events read those values
 * later, so LayOutTable has to run before them and again after a change of size. Rows of cards,
 * the prikup included, end in the longer LayOutRow, which does the spacing.
 */
#include "game/table/layout.h"

#include <algorithm>

#include "game/table/row_as_laid.h"

namespace drevik {

namespace {

// The seat talk labels of the computer players stand under their rows; the
// human's stands this far above the table's bottom, less its own height.
constexpr int SideLabelTop = 110;
constexpr int HumanLabelRise = 100;
// Distance of the trump picture above the table's bottom when the human set it.
constexpr int HumanTrumpRise = 100;
constexpr int ScorePanelTop = 2;
// The fan of the three desk cards around the desk centre.
constexpr int DeskFanX = 25, DeskFanY = 30;

// The two side rows share what the score panel and four margins leave. At a table width of 800
// this gives (800 - 217 - 40) / 2 = 271: the left row spans 10 to 281, the panel starts at 291,
// the right row at 519.
int SideWidthFor(const Table& table) {
  return (table.TableWidth() - ScorePanelWidth - 4 * TableMargin) / 2;
}

}  // namespace

int AnimStep(const TableView& view, int factor) {
  // The floor applies before the factor, so a step of 0 with factor 5 still moves 5 pixels a
  // frame.
  return std::max(1, view.AnimationStep) * factor;
}

// Centres the frame in the height left between the score panel and a card's height at the bottom.
Point DeskFramePos(const Table& table) {
  const int h = table.TableHeight();
  return {(table.TableWidth() - DeskWidth) / 2,
          (h - DeskHeight - CardHeight - ScorePanelHeight) / 2 + ScorePanelHeight};
}

void LayOutRow(Table& table, int x, int width, int top, int state, CardList row, bool group) {
  const CardList held = row;
  LayOutRow(table, x, width, top, state, row, group, held);
}

void LayOutRow(Table& table, int x, int width, int top, int state, CardList row, bool group,
               const CardList& held) {
  const int n = static_cast<int>(row.size());
  if (n == 0)
    return;
  int step = 0;
  if (n > 1) {
    if (group) {
      SortBySuit(row);
      // Four suits make at most three gaps, so the last card lies at most (n - 1) + 3 = n + 2
      // steps from x. Seven cards need up to 9 steps; with fewer suits the row ends short of
      // width.
      step = (width - CardWidth) / (n + 2);
    } else {
      step = (width - CardWidth) / (n - 1);
    }
  }
  int shift = 0;
  for (int i = 0; i < n; ++i) {
    const int num = row[static_cast<std::size_t>(i)].Num;
    int left = x + i * step + shift;
    // Suits are compared between neighbouring places, held or not, so a gap stays where it was
    // after cards have left the row.
    if (group && i > 0 &&
        row[static_cast<std::size_t>(i - 1)].Suit != row[static_cast<std::size_t>(i)].Suit) {
      left += step;
      // The gap carries over to the cards further right.
      shift += step;
    }
    if (!table.CardExists(num) || !HoldsCard(held, num))
      continue;
    table.SetCardPos(num, left, top);
    table.SetCardState(num, state);
    table.BringToFront(num);
  }
}

namespace {

// Lays out a seat's row, its cards in held put in their places.
void LayOutSeat(Table& table, const TableView& view, int seat, int state, const CardList& row,
                const CardList& held) {
  const int w = table.TableWidth();
  const int h = table.TableHeight();
  switch (seat) {
    case Human:
      LayOutRow(table, TableMargin, w - 2 * TableMargin, h - HumanRowRise,
                state == SeatDefaultState ? CardFace : state, row, true, held);
      break;
    case LeftSeat:
      LayOutRow(table, TableMargin, view.SideWidth, SideRowTop,
                state == SeatDefaultState ? CardBack : state, row, false, held);
      break;
    case RightSeat:
      LayOutRow(table, w - view.SideWidth - TableMargin, view.SideWidth, SideRowTop,
                state == SeatDefaultState ? CardBack : state, row, false, held);
      break;
    default:
      break;
  }
}

}  // namespace

// Passes the hand as both row and held, so the cards close up; LayOutTable keeps the places of
// cards that have left.
void LayOutHand(Table& table, const TableView& view, const GameState& shown, int seat, int state) {
  LayOutSeat(table, view, seat, state, shown.Hand(seat), shown.Hand(seat));
}

void ShowTrumpPicture(const GameState& game, Table& table) {
  const int w = table.TableWidth();
  const int h = table.TableHeight();
  Point at;
  switch (game.MarriageSeat) {
    case Human:
      at = {w - TrumpPanelWidth - TableMargin, h - TrumpPanelHeight - HumanTrumpRise};
      break;
    case LeftSeat:
      at = {TableMargin, SideLabelTop + table.TextHeight(TextId::LeftTalk) + TableMargin};
      break;
    case RightSeat:
      at = {w - TrumpPanelWidth - TableMargin,
            SideLabelTop + table.TextHeight(TextId::RightTalk) + TableMargin};
      break;
    default:
      break;
  }
  // A trump outside the four suits becomes 0, which hides the picture.
  const int suit = game.Trump >= Spades && game.Trump <= Hearts ? game.Trump : 0;
  table.ShowTrump(suit, at.X, at.Y);
}

void LayOutTable(Table& table, TableView& view, const GameState& shown) {
  if (view.Resized && view.TableBackground != 0)
    table.RetileBackground(view.TableBackground);
  const int w = table.TableWidth();
  const int h = table.TableHeight();
  // Must come before the seats are laid out, as LayOutSeat reads it from the view.
  view.SideWidth = SideWidthFor(table);

  const Point desk = DeskFramePos(table);
  table.PlaceDeskFrame(desk.X, desk.Y, DeskWidth, DeskHeight);
  const Point centre{desk.X + CardWidth, desk.Y + CardHeight / 2};
  view.DeskPos[Human] = {centre.X, centre.Y + DeskFanY};
  view.DeskPos[LeftSeat] = {centre.X - DeskFanX, centre.Y - DeskFanY};
  view.DeskPos[RightSeat] = {centre.X + DeskFanX, centre.Y - DeskFanY};

  table.PlaceScorePanel((w - ScorePanelWidth) / 2, ScorePanelTop);

  for (int seat = 0; seat < SeatCount; ++seat)
    LayOutSeat(table, view, seat, SeatDefaultState, RowAsLaid(shown, seat), shown.Hand(seat));

  // Laid face down here; ShowPosition lays it again face up when a throw-in over the prikup is on
  // offer.
  if (!shown.Prikup.empty() && shown.TrickNo == 0)
    LayOutRow(table, desk.X + TableMargin, DeskWidth - 2 * TableMargin,
              desk.Y + (DeskHeight - CardHeight) / 2, CardBack, shown.Prikup, false);

  // Only the position is set: face and stacking order are left to the caller. The seat check keeps
  // the index within DeskPos.
  for (const Card& k : shown.DeskCards) {
    if (k.Seat < SeatCount && table.CardExists(k.Num))
      table.SetCardPos(k.Num, view.DeskPos[k.Seat].X, view.DeskPos[k.Seat].Y);
  }

  table.PlaceText(TextId::LeftTalk, TableMargin, SideLabelTop);
  table.PlaceText(TextId::RightTalk, w - view.SideWidth - TableMargin, SideLabelTop);
  table.PlaceText(TextId::HumanTalk, TableMargin,
                  h - HumanLabelRise - table.TextHeight(TextId::HumanTalk));

  ShowTrumpPicture(shown, table);
  view.Resized = false;
}

}  // namespace drevik
