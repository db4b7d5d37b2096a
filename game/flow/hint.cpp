#include "game/flow/hint.h"

#include "game/classic/classic_choice.h"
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
      hint.Card = ClassicCard(game, Human);
      return hint;
    case Wait::Pass: {
      if (game.PassCount != 0 || game.Hand(Human).size() < 2)
        return std::nullopt;
      const std::array<int, SeatCount> pass = ClassicPass(game, Human);
      hint.ToLeft = pass[LeftSeat];
      hint.ToRight = pass[RightSeat];
      return hint;
    }
    case Wait::Bid:
      hint.Bid = ClassicBid(game, game.AuctionTurn, game.Bid, Human);
      return hint;
    case Wait::Contract:
      hint.Bid = ClassicContract(game, Human);
      return hint;
    case Wait::ThrowIn: {
      const GameState moved = HumanAtLeft(game);
      hint.Yes = ClassicRefuses(moved, moved.Offer);
      return hint;
    }
    default:
      return std::nullopt;
  }
}

}  // namespace drevik
