#pragma once

#include <QPixmap>
#include <QTimer>
#include <cstdint>
#include <functional>

#include "card/card_control.h"
#include "card/card_motion.h"

namespace drevik {

// A playing card: its identity (code, suit, rank), a face and a back, the state
// that says which of the two is shown, and its movements across the parent.
//
// Codes: 0 no card, 1..52 a card, 53 an invalid card; the deck's 24 cards are
// 29..52. Suit 1 spades, 2 clubs, 3 diamonds, 4 hearts (0 for code 0, 5 above
// 52); rank 9..14 for nine..ace (0 for code 0, 15 above 52).
//
// States: 0 shows the back, 1 the face; any other value (the table uses 2 for a
// card not yet dealt) keeps whatever picture is shown.
//
// The movements play one frame a display refresh by a timer (FramePacer, about
// 60 a second), so the step length in pixels sets the speed and the event loop
// runs between frames.
class MovingCard : public CardControl {
  Q_OBJECT

 public:
  explicit MovingCard(QWidget* parent = nullptr);

  std::uint8_t Code() const { return code_; }
  std::uint8_t Suit() const { return suit_; }
  std::uint8_t Rank() const { return rank_; }
  std::uint8_t CardState() const { return cardState_; }
  // 0 upright, 1 lying (turned a quarter by Rotate).
  std::uint8_t Orientation() const { return orientation_; }
  const QImage& FaceBitmap() const { return faceBitmap_; }
  const QImage& BackBitmap() const { return backBitmap_; }

  // Stores the state and shows it.
  virtual void SetCardState(std::uint8_t state);
  // Copy the picture in; what is shown changes only with the next ShowState.
  // Pass pictures drawn at the screen's device pixel ratio. A null picture (a
  // name that no bitmap has) is ignored, so the card keeps the one it had.
  virtual void SetFace(const QImage& face);
  void SetFace(const QPixmap& face) { SetFace(face.toImage()); }
  virtual void SetBack(const QImage& back);
  void SetBack(const QPixmap& back) { SetBack(back.toImage()); }
  // Suit above 4 gives code 53; otherwise (rank - 2) * 4 + suit, in 8 bits.
  virtual void SetSuitRank(std::uint8_t suit, std::uint8_t rank, std::uint8_t state);
  // Shows the back (state 0) or the face (state 1); other states keep the picture.
  virtual void ShowState();
  // Stores the code, derives suit and rank, then SetCardState(state).
  virtual void SetCode(std::uint8_t code, std::uint8_t state);

  // Turns a quarter between upright and lying, with both pictures.
  virtual void Rotate();

  // A straight move to (x, y) in steps of about `step` pixels; flip turns the card
  // over first (0 -> 1, else 0). It returns at once, and done runs once the card
  // stands at its target. Without frame pacing the whole move plays at once. A new
  // move first finishes the one in progress.
  void StartMoveTo(int x, int y, int step, bool flip, std::function<void()> done);
  // The same, the card narrowing, turning over and widening again on the way.
  void StartFlipTo(int x, int y, int step, std::function<void()> done);

 protected:
  void Start(CardMotion motion, std::function<void()> done);
  // Turns and stretches the card as the frame says; a frame not to be shown only
  // moves it. True when the frame is to be shown.
  bool Prepare(const CardFrame& frame);
  // Applies frames up to and including the next one shown; false when none is left.
  bool ShowNextFrame();
  // Stops the timer and runs done.
  void Finish();
  // Shows the rest of the movement now, then finishes it.
  void FinishAtOnce();

 private:
  std::uint8_t code_ = 0;
  std::uint8_t suit_ = 0;
  std::uint8_t rank_ = 0;
  QImage faceBitmap_;
  QImage backBitmap_;
  std::uint8_t cardState_ = 0;
  std::uint8_t orientation_ = 0;
  QTimer frameTimer_;
  CardMotion motion_;
  std::size_t nextFrame_ = 0;
  std::function<void()> done_;
};

}  // namespace drevik
