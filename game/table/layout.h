#pragma once

#include "game/model/game_state.h"
#include "game/table/card_size.h"
#include "game/table/table.h"
#include "game/table/table_view.h"

namespace drevik {

// The desk frame in the middle of the table, where the prikup and the tricks lie.
inline constexpr int DeskWidth = 177, DeskHeight = 160;
// The score panel at the top centre of the table.
inline constexpr int ScorePanelWidth = 217, ScorePanelHeight = 57;
// The trump picture's panel.
inline constexpr int TrumpPanelWidth = 41, TrumpPanelHeight = 40;
// Default card state of LayOutHand.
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
  return seat == Human      ? TextId::HumanTalk
         : seat == LeftSeat ? TextId::LeftTalk
                            : TextId::RightTalk;
}

// The desk frame's top-left corner for the table's current size.
Point DeskFramePos(const Table& table);

// Lays the whole table out for its current size as the game stands in shown:
// rows (each as last laid out, RowAsLaid), prikup, desk, labels, trump picture.
// Sets SideWidth and DeskPos; clears Resized.
void LayOutTable(Table& table, TableView& view, const GameState& shown);

// Lays out one seat's hand; state SeatDefaultState gives the human's face up
// and a computer player's face down. Other seats do nothing.
void LayOutHand(Table& table, const TableView& view, const GameState& shown, int seat, int state);

// Lays out a row of cards from x across width at top, each brought to the front
// over its left neighbour. With group the row is shown sorted by suit and each
// change of suit leaves a gap of one step.
void LayOutRow(Table& table, int x, int width, int top, int state, CardList row, bool group);
// The same, with only the cards of row that are in held put there: the others' places stay
// empty and the cards themselves where they are.
void LayOutRow(Table& table, int x, int width, int top, int state, CardList row, bool group,
               const CardList& held);

// Brings the trump picture in line with Trump and MarriageSeat.
void ShowTrumpPicture(const GameState& game, Table& table);

// The animation step, AnimationStep pixels times factor, never below one pixel.
int AnimStep(const TableView& view, int factor = 1);

}  // namespace drevik
