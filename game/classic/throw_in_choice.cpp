#include "game/classic/throw_in_choice.h"

#include "game/classic/classic_limits.h"
#include "game/classic/hand_value.h"

namespace drevik {

namespace {

// A computer seat with four nines plays on only with a hand worth the finishing bid.
constexpr int FourNinesValue = classic::FinishBid;
// Below these points a dealt hand or the prikup may be thrown in.
constexpr int DealtPointsLimit = 14, PrikupPointsLimit = 5;

int CountNines(const CardList& hand) {
  int n = 0;
  for (const Card& k : hand) {
    if (k.Points == Nine)
      ++n;
  }
  return n;
}

}  // namespace

bool ThrowInAllowed(const GameState& game, ThrowInOffer offer) {
  if (offer.Seat >= SeatCount)
    return false;
  const CardList& dealt = game.Hand(offer.Seat);
  switch (offer.Reason) {
    case ThrowInReason::DealtUnder14:
      return SumPoints(dealt, 0) < DealtPointsLimit;
    case ThrowInReason::TwoNinesInPrikup:
      return CountNines(game.Prikup) >= 2;
    case ThrowInReason::FourNinesDealt:
      return CountNines(dealt) >= 4;
    case ThrowInReason::PrikupUnder5:
      return SumPoints(game.Prikup, 0) < PrikupPointsLimit;
  }
  return false;
}

bool ClassicRefuses(const GameState& game, ThrowInOffer offer) {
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
