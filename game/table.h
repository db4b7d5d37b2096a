#pragma once

#include <cstdint>
#include <string>

namespace drevik {

// What a caller prepares on the bidding dialog before showing it; the dialog
// fills in its captions and texts by mode. Track position p stands for 100 + 5p.
struct TorgRequest {
  std::uint8_t Mode = 0;  // TorgMode
  int TrackMin = 0;
  int TrackMax = 50;
  int TrackPos = 0;
  bool TrackVisible = true;
  bool ReadoutVisible = true;  // the value read-out (Label1)
  bool OkEnabled = true;
  bool CancelEnabled = true;
  std::string Hint;  // Label2, as the caller sets it in mode 0
};

struct TorgAnswer {
  bool Ok = false;
  int Position = 0;
};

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

  // A modal message box with an OK button; returns when it is closed.
  virtual void ShowMessage(const std::string& text) = 0;
};

}  // namespace drevik
