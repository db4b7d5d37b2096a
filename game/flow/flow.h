#pragma once

#include <optional>

#include "game/model/decision.h"
#include "game/model/game_state.h"
#include "game/model/question.h"
#include "game/table/event.h"

namespace drevik {

// The stage a game is at, as a player would name it.
enum class Phase : std::uint8_t {
  DealOver,  // waiting for the next deal (or a game's first)
  GameOver,  // the game is won; a new one has not begun
  ThrowIn,   // a throw-in is offered to the human
  Bidding,
  Pass,  // the declarer passes two cards
  Contract,
  Tricks
};

Phase PhaseOf(const GameState& game);

// Steps the game by the human's decision and then on through the computer
// players' turns, up to the next decision the human must make. Reports what
// happened to out, when given. False, with nothing changed, when the decision
// means nothing in the present wait (a card not in the hand, a button not shown).
// A game that has never begun takes NewGame first.
bool Apply(GameState& game, Decision decision, EventSink* out = nullptr);

// The bidding dialog the present wait shows the human: the auction, the
// contract, a throw-in or a marriage question; nullopt for other waits.
std::optional<QuestionRequest> PendingQuestion(const GameState& game);

// The cards the human may play now (Wait::Card), in hand order.
CardList PlayableCards(const GameState& game);

}  // namespace drevik
