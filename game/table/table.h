#pragma once

#include <cstdint>

#include "game/model/question.h"
#include "game/table/event.h"
#include "game/text/talk.h"

namespace drevik {

// Card faces as the card control knows them: 0 back, 1 face; 2 a card not yet dealt.
inline constexpr int CardBack = 0, CardFace = 1;

// The screen the game's events are shown on (see show_event.h). Cards are named
// by their number 1..24; a number without a card control on the table (before
// start-up or after shutdown) is "no card", left alone. Coordinates are pixels
// of the table area, naming a card's top-left corner. Effects take place in the
// order given: one given after a move, a pause or a window waits for its end.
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
  virtual void SetCardState(int num, int state) = 0;
  virtual int CardState(int num) const = 0;
  // Places the card at once, without animation.
  virtual void SetCardPos(int num, int left, int top) = 0;
  virtual int CardLeft(int num) const = 0;
  virtual int CardTop(int num) const = 0;
  // Animated moves of `step` pixels a frame that end with the card at (left,
  // top). MoveTo turns the card over first when flip is set; FlipTo turns it over
  // halfway.
  virtual void MoveTo(int num, int left, int top, int step, bool flip) = 0;
  virtual void FlipTo(int num, int left, int top, int step) = 0;

  // The table area.
  virtual int TableWidth() const = 0;
  virtual int TableHeight() const = 0;
  // The desk frame in the middle of the table.
  virtual void PlaceDeskFrame(int left, int top, int width, int height) = 0;
  // The score panel at the top of the table.
  virtual void PlaceScorePanel(int left, int top) = 0;
  // Re-tiles background picture `deskTop` (1..7) at the table's current size.
  virtual void RetileBackground(int deskTop) = 0;
  // The trump picture: suit 1..4 shows it at (left, top); 0 hides it.
  virtual void ShowTrump(int suit, int left, int top) = 0;
  // Marks the seat that is to act now at its talk label; NoSeat (-1) marks none.
  virtual void ShowTurn(int seat) = 0;
  // Marks the card that led the trick on the desk; 0 marks none.
  virtual void MarkLedCard(int num) = 0;
  // Says at each seat of the bits (1 << seat) that it is thinking; 0 says it of none.
  // At once, not in the order of the effects: it tells what the program does meanwhile.
  virtual void ShowThinking(int seats) = 0;

  // Texts.
  // The screen puts the words into the player's language; no words clear the text.
  virtual void SetText(TextId id, const Talk& words) = 0;
  virtual void ShowText(TextId id, bool visible) = 0;
  virtual void PlaceText(TextId id, int left, int top) = 0;
  virtual int TextHeight(TextId id) const = 0;

  // Buttons.
  virtual void ShowButton(ButtonId id, bool visible) = 0;
  virtual void EnableButton(ButtonId id, bool enabled) = 0;
  virtual void SetButtonCaption(ButtonId id, Caption caption) = 0;

  // Windows over the table, in the order the game shows them. The screen shows
  // what follows once each is closed.
  virtual void ShowMessage(const Talk& words) = 0;
  // The bidding dialog announcing a computer player's throw-in.
  virtual void Announce(Question mode) = 0;
  virtual void ShowScoreSheet() = 0;
  // The club window for the finished game; its OK starts a new game, its
  // cancel ends the program.
  virtual void ShowClub() = 0;
  // The settings dialog; it may change the game's rules.
  virtual void ShowSettings() = 0;

  // The screen stands still for a while, its window answering.
  virtual void Sleep(int milliseconds) = 0;
};

}  // namespace drevik
