#pragma once

#include <array>
#include <cstdint>

#include "game/model/game_state.h"

namespace drevik {

// A point on the table, in pixels.
struct Point {
  std::int32_t X = 0;
  std::int32_t Y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

// How long a finished trick stays on the desk before it goes by itself.
inline constexpr std::int32_t TakeTrickPauseMs = 800;

// How the table looks and where its layout put things: the screen's side of a
// deal, which the player's settings fill and the table's layout writes. The game
// itself never depends on it.
struct TableView {
  // Appearance.
  std::int32_t AnimationStep = 0;     // animation step, 5..50 pixels
  bool HighlightPlayable = false;     // highlight clickable cards under the mouse
  std::uint32_t HighlightColour = 0;  // highlight colour, 0x00BBGGRR
  std::int32_t CardBack = 0;          // card back 0..3
  std::int32_t TableBackground = 0;   // table background 0..7
  // The pace: a pause after each computer's card lands, so that a person sees one card
  // after the other; and the finished trick going to its winner after a pause of its own,
  // without "Дальше".
  std::int32_t CardPauseMs = 0;
  bool TakeTrickItself = false;
  // The very first start: the first game's opening says where the table's look is
  // changed, once.
  bool FirstLook = false;

  // Layout, written by LayOutTable.
  std::int32_t SideWidth = 0;              // width of a computer player's row
  std::array<Point, SeatCount> DeskPos{};  // where each seat's card lies on the desk
  bool Resized = false;                    // the table changed size since the last layout
};

}  // namespace drevik
