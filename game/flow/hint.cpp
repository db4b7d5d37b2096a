#include "game/flow/hint.h"

#include "game/classic/described_choice.h"
#include "game/classic/throw_in_choice.h"
#include "game/model/seats_moved.h"

namespace drevik {

namespace {

// The human's seat moved to the left computer's place, where the rules decide.
GameState HumanAtLeft(const GameState& game) {
  return SeatsMoved(game, LeftSeat - Human);
}

}  // namespace

std::optional<Hint> HintFor(const GameState& game) {
  Hint hint{.For = game.Waiting};
  switch (game.Waiting) {
    case Wait::Card:
      hint.Card = DescribedCard(game, Human);
      return hint;
    case Wait::Pass: {
      if (game.PassCount != 0 || game.Hand(Human).size() < 2)
        return std::nullopt;
      const std::array<int, SeatCount> pass = DescribedPass(game, Human);
      hint.ToLeft = pass[LeftSeat];
      hint.ToRight = pass[RightSeat];
      return hint;
    }
    case Wait::Bid:
      hint.Bid = DescribedBid(game, game.AuctionTurn, game.Bid, Human);
      return hint;
    case Wait::Contract:
      hint.Bid = DescribedContract(game, Human);
      return hint;
    case Wait::ThrowIn: {
      const GameState moved = HumanAtLeft(game);
      hint.Yes = ComputerRefuses(moved, moved.Offer);
      return hint;
    }
    default:
      return std::nullopt;
  }
}

}  // namespace drevik
