#include "game/classic/described_choice.h"

#include "game/classic/bidding.h"
#include "game/classic/computer_limits.h"
#include "game/classic/computer_play.h"
#include "game/classic/pass_choice.h"
#include "game/model/seats_moved.h"

namespace drevik {

namespace {

using computer::IsComputer;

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

int DescribedBid(const GameState& game, int turn, int cur, int seat) {
  const ComputerSeat moved = MovedToComputer(game, seat);
  return ComputerBid(moved.Game, turn, cur, moved.Seat);
}

std::array<int, SeatCount> DescribedPass(const GameState& game, int declarer) {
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

int DescribedContract(const GameState& game, int declarer) {
  const ComputerSeat moved = MovedToComputer(game, declarer);
  return ComputerContract(moved.Game, moved.Seat);
}

int DescribedCard(const GameState& game, int seat) {
  ComputerSeat moved = MovedToComputer(game, seat);
  return ChooseCard(moved.Game, moved.Seat).Num;
}

}  // namespace drevik
