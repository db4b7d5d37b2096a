#include "game/throw_in_choice.h"

#include "game/computer_limits.h"
#include "game/hand_value.h"

namespace drevik {

namespace {

// A computer seat with four nines plays on only with a hand worth the finishing bid.
constexpr int FourNinesValue = computer::FinishBid;

}  // namespace

bool ComputerRefuses(const GameState& game, ThrowInOffer offer) {
  if (offer.Seat == Human || offer.Seat >= SeatCount)
    return false;
  const int value = HandValue(game.Hand(offer.Seat));
  switch (offer.Reason) {
    case ThrowInReason::DealtUnder14:
      return true;
    case ThrowInReason::TwoNinesInPrikup:
    case ThrowInReason::PrikupUnder5:
      return value < game.Bid;
    case ThrowInReason::FourNinesDealt:
      return value < FourNinesValue;
  }
  return false;
}

}  // namespace drevik
