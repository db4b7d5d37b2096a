#pragma once

#include "game_state.h"
#include "table.h"

namespace drevik {

inline constexpr int CardWidth = 59, CardHeight = 80;
// The desk frame in the middle of the table, where the prikup and the tricks lie.
inline constexpr int DeskWidth = 177, DeskHeight = 160;
// The score panel at the top centre of the table.
inline constexpr int ScorePanelWidth = 217, ScorePanelHeight = 57;
// The trump picture's panel.
inline constexpr int TrumpPanelWidth = 41, TrumpPanelHeight = 40;
// Default card state of PlaceSingleRow.
inline constexpr int SeatDefaultState = -1;
// Rows: the margin at the table's edges, the computer players' rows at the top,
// the human's this far above the table's bottom.
inline constexpr int TableMargin = 10;
inline constexpr int SideRowTop = 20;
inline constexpr int HumanRowRise = 90;
// A card put here is off the visible table.
inline constexpr int OffTable = -100;

// The talk label of a seat on the table.
constexpr TextId TalkLabel(int seat) {
  return seat == Human ? TextId::Label1 : seat == LeftSeat ? TextId::Label4 : TextId::Label8;
}

// The desk frame's top-left corner for the table's current size.
TPoint DeskFramePos(const Table& table);

// Lays the whole table out for its current size: rows, prikup, desk, labels,
// trump picture. Sets SideWidth and DeskPos; clears Resized.
void ColodaPaint(Game& game, Table& table);

// Lays out one seat's hand; state SeatDefaultState gives the human's face up
// and a computer player's face down. Other seats do nothing.
void PlaceSingleRow(Game& game, Table& table, int seat, int state);

// Lays out a row of cards from x across width at top, each brought to the front
// over its left neighbour. With group the row is sorted by suit first and each
// change of suit leaves a gap of one step.
void PlaceCards(Table& table, int x, int width, int top, int state, TKarts& row, bool group);

// Sorts a row by suit, then by points within a suit.
void ArSortMast(TKarts& row);

// Brings the trump picture in line with Trump and HvalSeat.
void ShowHval(const Game& game, Table& table);

// The animation step, ASpeed pixels times factor, never below one pixel.
int AnimStep(const Game& game, int factor = 1);

}  // namespace drevik
