#include "game/hint.h"

#include "game/bidding.h"
#include "game/computer_play.h"
#include "game/pass_choice.h"
#include "game/seats_moved.h"
#include "game/throw_in_choice.h"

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
    case Wait::Card: {
      GameState moved = HumanAtLeft(game);
      hint.Card = ChooseCard(moved, LeftSeat).Num;
      return hint;
    }
    case Wait::Pass: {
      if (game.PassCount != 0 || game.Hand(Human).size() < 2)
        return std::nullopt;
      // Seen from the left seat, "the human" is the right and "the other" the left.
      const PassCards pass = ChoosePassCards(game.Hand(Human));
      hint.ToRight = pass.ToHuman;
      hint.ToLeft = pass.ToOther;
      return hint;
    }
    case Wait::Bid: {
      const GameState moved = HumanAtLeft(game);
      hint.Bid = ComputerBid(moved, game.AuctionTurn, game.Bid, LeftSeat);
      return hint;
    }
    case Wait::Contract:
      hint.Bid = ComputerContract(HumanAtLeft(game), LeftSeat);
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
