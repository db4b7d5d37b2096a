#pragma once

namespace drevik {

// Everything the game core asks of the screen. Cards are named by their number
// 1..24; a number without a card control on the table (before start-up or after
// shutdown) is "no card", and the core leaves it alone.
class Table {
 public:
  virtual ~Table() = default;

  // Cards.
  virtual bool CardExists(int num) const = 0;
  virtual void BringToFront(int num) = 0;
  // Clickable cards carry the hand-point cursor; the others the arrow.
  virtual void SetClickable(int num, bool clickable) = 0;
  virtual bool IsClickable(int num) const = 0;
  // The highlight under the mouse.
  virtual void SetHotMouse(int num, bool on) = 0;
};

}  // namespace drevik
