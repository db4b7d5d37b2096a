#pragma once

#include <QRect>
#include <cstdint>
#include <vector>

// The card's movements as plain sequences of bounds, computed before anything
// moves so that they can be checked frame by frame. Coordinates are the parent's
// and name the card's top-left corner.
namespace drevik {

// v rounded to the nearest integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
int Nearest(double v);

// How a frame turns the card over before it is shown.
enum class CardTurn : std::uint8_t {
  None,
  // State 0 becomes 1, every other state 0.
  Flip,
};

std::uint8_t TurnedState(CardTurn turn, std::uint8_t state);

struct CardFrame {
  QRect bounds;
  CardTurn turn = CardTurn::None;
  // Draw the picture scaled to the bounds (while the card narrows).
  bool stretch = false;
  // Repaint at once; a frame that is not shown only changes the bounds.
  bool show = true;

  friend bool operator==(const CardFrame&, const CardFrame&) = default;
};

using CardMotion = std::vector<CardFrame>;

// A straight move from the card's bounds to (x, y) in steps of about `step`
// pixels; flip turns the card over first. The last frame always stands at
// (x, y) and makes up what the rounding of the steps left over. A step below 1
// goes straight to the target.
CardMotion PlanMoveTo(const QRect& from, int x, int y, int step, bool flip);

// A move during which the card narrows to a sliver on the first half of the
// path, turns over, and widens again on the second half. Over a short path it
// turns over where it stands and jumps.
CardMotion PlanFlipTo(const QRect& from, int x, int y, int step);

}  // namespace drevik
