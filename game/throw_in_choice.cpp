#include "game/throw_in_choice.h"

#include "game/computer_limits.h"
#include "game/hand_value.h"

namespace drevik {

namespace {

// A computer seat with four nines plays on only with a hand worth the finishing bid.
constexpr int FourNinesValue = computer::FinishBid;

}  // namespace

bool ComputerRefuses(const GameState& game, int mode) {
  switch (mode) {
    case 1:  // fewer than 14 points dealt: left, right
    case 2:
      return true;
    case 4:  // two nines or a poor prikup: left declarer
    case 10:
      return HandValue(game.Hand(LeftSeat)) < game.Bid;
    case 5:  // the same for the right declarer
    case 11:
      return HandValue(game.Hand(RightSeat)) < game.Bid;
    case 7:  // four nines dealt: left, right
      return HandValue(game.Hand(LeftSeat)) < FourNinesValue;
    case 8:
      return HandValue(game.Hand(RightSeat)) < FourNinesValue;
    default:
      return false;
  }
}

}  // namespace drevik
