#include "game/flow/seat_players.h"

#include "game/classic/bidding.h"
#include "game/classic/classic_choice.h"
#include "game/classic/pass_choice.h"
#include "game/model/trick.h"
#include "game/strong/strong_bidding.h"
#include "game/strong/strong_play.h"

namespace drevik {

namespace {

bool Strong(const GameState& game, int seat) {
  return game.Players.Kinds[static_cast<std::size_t>(seat)] == PlayerKind::Strong;
}

}  // namespace

CardChoice PlayerCard(GameState& game, int seat) {
  if (!Strong(game, seat))
    return ChooseCard(game, seat);
  const int num = StrongCard(game, seat);
  const Card card = CardOfNum(num);
  if (DeclaresMarriage(game.Hand(seat), card, game.DeskCards, game.TrickNo, game.Rules))
    DeclareMarriage(game, seat, card.Suit);
  return {num, true};
}

int PlayerBid(const GameState& game, int turn, int cur, int seat) {
  return Strong(game, seat) ? StrongBid(game, turn, cur, seat)
                            : ClassicSeatBid(game, turn, cur, seat);
}

std::array<int, SeatCount> PlayerPass(const GameState& game, int declarer) {
  return Strong(game, declarer) ? StrongPass(game, declarer) : ClassicPass(game, declarer);
}

int PlayerContract(const GameState& game, int declarer) {
  return Strong(game, declarer) ? StrongContract(game, declarer)
                                : ClassicSeatContract(game, declarer);
}

}  // namespace drevik
