#include "game/flow/seat_players.h"

#include "game/classic/card_choice.h"
#include "game/classic/classic_choice.h"
#include "game/classic/classic_limits.h"
#include "game/classic/novice_card.h"
#include "game/model/seats_moved.h"
#include "game/model/trick.h"
#include "game/strong/strong_bidding.h"
#include "game/strong/strong_play.h"

namespace drevik {

namespace {

PlayerKind KindAt(const GameState& game, int seat) {
  return game.Players.Kinds[static_cast<std::size_t>(seat)];
}

bool Strong(const GameState& game, int seat) {
  return Searches(KindAt(game, seat));
}

// A lead that declares a marriage makes it trump and counts it.
void DeclareIfMarriage(GameState& game, int seat, int num) {
  const Card card = CardOfNum(num);
  if (DeclaresMarriage(game.Hand(seat), card, game.DeskCards, game.TrickNo, game.Rules))
    DeclareMarriage(game, seat, card.Suit);
}

CardChoice ClassicCardChoice(GameState& game, int seat) {
  if (classic::IsComputer(seat))
    return ChooseCard(game, seat);
  GameState moved = SeatsMoved(game, LeftSeat - seat);
  const CardChoice choice = ChooseCard(moved, LeftSeat);
  DeclareIfMarriage(game, seat, choice.Num);
  return choice;
}

// The classic player's card, looked up on a copy of the game, unless the
// novice takes a weaker one.
CardChoice NoviceCardChoice(GameState& game, int seat) {
  GameState look = game;
  const CardChoice classic = ClassicCardChoice(look, seat);
  const int num = NoviceCard(game, seat, classic.Num);
  if (num == classic.Num)
    return ClassicCardChoice(game, seat);
  DeclareIfMarriage(game, seat, num);
  return {num, classic.ByRule};
}

}  // namespace

CardChoice PlayerCard(GameState& game, int seat) {
  if (KindAt(game, seat) == PlayerKind::Novice)
    return NoviceCardChoice(game, seat);
  if (!Strong(game, seat))
    return ClassicCardChoice(game, seat);
  const int num = StrongCard(game, seat, LevelOf(KindAt(game, seat)));
  DeclareIfMarriage(game, seat, num);
  return {num, true};
}

int PlayerBid(const GameState& game, int turn, int cur, int seat) {
  return Strong(game, seat) ? StrongBid(game, turn, cur, seat, LevelOf(KindAt(game, seat)))
                            : ClassicBid(game, turn, cur, seat);
}

std::array<int, SeatCount> PlayerPass(const GameState& game, int declarer) {
  return Strong(game, declarer) ? StrongPass(game, declarer, LevelOf(KindAt(game, declarer)))
                                : ClassicPass(game, declarer);
}

int PlayerContract(const GameState& game, int declarer) {
  return Strong(game, declarer) ? StrongContract(game, declarer, LevelOf(KindAt(game, declarer)))
                                : ClassicContract(game, declarer);
}

bool PlayerRefuses(const GameState& game, ThrowInOffer offer) {
  return ClassicThrowIn(game, offer);
}

}  // namespace drevik
