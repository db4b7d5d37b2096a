#include "game/seat_players.h"

#include "game/strong_play.h"
#include "game/trick.h"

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
  const CardList& hand = game.Hand(seat);
  const Card card = CardOfNum(num);
  if (DeclaresMarriage(hand, card, game.DeskCards, game.TrickNo, game.Rules))
    DeclareMarriage(game, seat, card.Suit);
  return {num, true};
}

}  // namespace drevik
