#include "game/classic/classic_choice.h"

#include "game/classic/bidding.h"
#include "game/classic/card_choice.h"
#include "game/classic/classic_limits.h"
#include "game/classic/pass_choice.h"
#include "game/classic/throw_in_choice.h"
#include "game/model/seats_moved.h"

namespace drevik {

namespace {

using classic::IsComputer;

// The game with seat in a computer seat: itself, or the left one.
struct ComputerSeat {
  GameState Game;
  int Seat = LeftSeat;
};

ComputerSeat MovedToComputer(const GameState& game, int seat) {
  if (IsComputer(seat))
    return {game, seat};
  return {SeatsMoved(game, LeftSeat - seat), LeftSeat};
}

}  // namespace

int ClassicBid(const GameState& game, int turn, int cur, int seat) {
  const ComputerSeat moved = MovedToComputer(game, seat);
  return ClassicSeatBid(moved.Game, turn, cur, moved.Seat);
}

std::array<int, SeatCount> ClassicPass(const GameState& game, int declarer) {
  const PassCards pass = ChoosePassCards(game.Hand(declarer));
  std::array<int, SeatCount> to{};
  if (IsComputer(declarer)) {
    // The first card to the human, the second to the other computer seat.
    to[Human] = pass.ToHuman;
    to[declarer == LeftSeat ? RightSeat : LeftSeat] = pass.ToOther;
  } else {
    // Seen from the left seat, "the human" is the right and "the other" the left.
    to[RightSeat] = pass.ToHuman;
    to[LeftSeat] = pass.ToOther;
  }
  return to;
}

int ClassicContract(const GameState& game, int declarer) {
  const ComputerSeat moved = MovedToComputer(game, declarer);
  return ClassicSeatContract(moved.Game, moved.Seat);
}

int ClassicCard(const GameState& game, int seat) {
  ComputerSeat moved = MovedToComputer(game, seat);
  return ChooseCard(moved.Game, moved.Seat).Num;
}

bool ClassicThrowIn(const GameState& game, ThrowInOffer offer) {
  const ComputerSeat moved = MovedToComputer(game, offer.Seat);
  return ClassicRefuses(moved.Game, {offer.Reason, static_cast<std::uint8_t>(moved.Seat)});
}

}  // namespace drevik
