#include "game/flow/hint.h"

#include "game/classic/classic_choice.h"
#include "game/flow/flow.h"

namespace drevik {

std::optional<Hint> HintFor(const GameState& game) {
  Hint hint{.For = game.Waiting};
  const int seat = AskedSeat(game);
  switch (game.Waiting) {
    case Wait::Card:
      hint.Card = ClassicCard(game, seat);
      return hint;
    case Wait::Pass: {
      if (game.PassCount != 0 || game.Hand(seat).size() < 2)
        return std::nullopt;
      const std::array<int, SeatCount> pass = ClassicPass(game, seat);
      hint.ToLeft = pass[static_cast<std::size_t>(NextSeat(seat))];
      hint.ToRight = pass[static_cast<std::size_t>(NextSeat(NextSeat(seat)))];
      return hint;
    }
    case Wait::Bid:
      hint.Bid = ClassicBid(game, game.AuctionTurn, game.Bid, seat);
      return hint;
    case Wait::Contract:
      hint.Bid = ClassicContract(game, seat);
      return hint;
    case Wait::ThrowIn:
      hint.Yes = ClassicThrowIn(game, game.Offer);
      return hint;
    default:
      return std::nullopt;
  }
}

}  // namespace drevik
