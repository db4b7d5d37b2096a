#include "card/moving_card.h"

#include <utility>

#include "card/frame_pacer.h"
#include "card/rotate_bitmap.h"
#include "game/model/card.h"

namespace drevik {
namespace {

constexpr std::uint8_t InvalidCode = 53;
constexpr int LastSuit = 4;

// Cards keep premultiplied ARGB, the format the highlight and the rotation work on.
QImage CardImage(const QImage& image) {
  return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

}  // namespace

MovingCard::MovingCard(QWidget* parent) : CardControl(parent) {
  frameTimer_.setTimerType(Qt::PreciseTimer);
  connect(&frameTimer_, &QTimer::timeout, this, [this] {
    if (!ShowNextFrame())
      Finish();
  });
}

void MovingCard::SetCardState(std::uint8_t state) {
  cardState_ = state;
  ShowState();
}

void MovingCard::SetFace(const QImage& face) {
  if (!face.isNull())
    faceBitmap_ = CardImage(face);
}

void MovingCard::SetBack(const QImage& back) {
  if (!back.isNull())
    backBitmap_ = CardImage(back);
}

void MovingCard::SetSuitRank(std::uint8_t suit, std::uint8_t rank, std::uint8_t state) {
  const std::uint8_t code =
      suit > LastSuit ? InvalidCode : static_cast<std::uint8_t>((rank - 2) * 4 + suit);
  SetCode(code, state);
}

void MovingCard::ShowState() {
  if (cardState_ == 0)
    SetPicture(backBitmap_);
  else if (cardState_ == 1)
    SetPicture(faceBitmap_);
  update();
}

void MovingCard::SetCode(std::uint8_t code, std::uint8_t state) {
  code_ = code;
  suit_ = static_cast<std::uint8_t>(SuitOfCode(code));
  rank_ = static_cast<std::uint8_t>(RankOfCode(code));
  SetCardState(state);
}

void MovingCard::Rotate() {
  setGeometry(x(), y(), height(), width());
  const int angle = orientation_ * 180 + 90;
  RotateBitmap(backBitmap_, angle);
  RotateBitmap(faceBitmap_, angle);
  orientation_ ^= 1;
  ShowState();
}

bool MovingCard::Prepare(const CardFrame& frame) {
  if (frame.turn != CardTurn::None)
    SetCardState(TurnedState(frame.turn, cardState_));
  SetStretch(frame.stretch);
  if (!frame.show)
    setGeometry(frame.bounds);
  return frame.show;
}

void MovingCard::StartMoveTo(int x, int y, int step, bool flip, std::function<void()> done) {
  Start(PlanMoveTo(geometry(), x, y, step, flip), std::move(done));
}

void MovingCard::StartFlipTo(int x, int y, int step, std::function<void()> done) {
  Start(PlanFlipTo(geometry(), x, y, step), std::move(done));
}

void MovingCard::Start(CardMotion motion, std::function<void()> done) {
  if (frameTimer_.isActive())
    FinishAtOnce();
  motion_ = std::move(motion);
  nextFrame_ = 0;
  done_ = std::move(done);
  if (!FramePacer::Enabled()) {
    FinishAtOnce();
    return;
  }
  if (ShowNextFrame())
    frameTimer_.start(std::chrono::duration_cast<std::chrono::milliseconds>(FramePacer::Interval));
  else
    Finish();
}

bool MovingCard::ShowNextFrame() {
  while (nextFrame_ < motion_.size()) {
    const CardFrame& frame = motion_[nextFrame_++];
    if (Prepare(frame)) {
      SetBoundsAndUpdate(frame.bounds);
      return true;
    }
  }
  return false;
}

void MovingCard::FinishAtOnce() {
  while (ShowNextFrame()) {
  }
  Finish();
}

void MovingCard::Finish() {
  frameTimer_.stop();
  motion_.clear();
  nextFrame_ = 0;
  if (auto done = std::exchange(done_, nullptr))
    done();
}

}  // namespace drevik
