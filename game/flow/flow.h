#pragma once

#include <array>
#include <cstdint>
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
  ThrowIn,   // a throw-in is offered to a person
  Bidding,
  Pass,  // the declarer passes two cards
  Contract,
  Tricks
};

Phase PhaseOf(const GameState& game);

// Why Apply did not take a decision. The numbers are fixed: a network message
// carries them.
enum class Refusal : std::uint8_t {
  None = 0,          // taken
  NotAsked = 1,      // the seat is not the one the wait asks (a decision made twice lands
                     // here once the game has moved on to another seat)
  NotInWait = 2,     // the decision means nothing in the present wait
  NoSuchCard = 3,    // a card the seat does not hold, or that was not passed to it
  AgainstRules = 4,  // a card the rules forbid now: the table talk says which suit
                     // to play, and that remark is all that changes
  GameWon = 5,       // the game is won: only a new game goes on from here
  NoSuchSeat = 6     // not a seat of the table
};

// Whether the game changed: the decision was taken, or the table talk said why a
// card is against the rules (and drew its chance); such a game is saved again.
constexpr bool Changed(Refusal why) {
  return why == Refusal::None || why == Refusal::AgainstRules;
}

// The seat the present wait asks to decide: the seat offered the throw-in, the
// seat to bid, the declarer passing or declaring, the first person (in seat
// order) a computer declarer passed a card to, the seat to play or asked about
// its marriage. "Дальше" after a trick is asked of the seat that took it, or of
// the first person when a computer took it; the deal button and a new game, of
// the first person.
int AskedSeat(const GameState& game);

// Steps the game by seat's decision and then on through the computer players'
// turns, up to the next decision a person must make. Reports what happened to
// out, when given. A decision the game does not take changes nothing (but see
// Refusal::AgainstRules) and says why. A game that has never begun takes
// NewGame first. NewGame is taken from the first person at any moment.
Refusal Apply(GameState& game, int seat, Decision decision, EventSink* out = nullptr);

// The deal button's decision with the cards of deck in place of a shuffle: the
// same deal again. False, with nothing changed, unless the game waits for a
// deal and deck holds each card once.
bool DealAgain(GameState& game, const std::array<std::uint8_t, CardCount>& deck,
               EventSink* out = nullptr);

// The bidding dialog the present wait shows the seat asked: the auction, the
// contract, a throw-in or a marriage question; nullopt for other waits.
std::optional<QuestionRequest> PendingQuestion(const GameState& game);

// The cards the seat asked may play now (Wait::Card), in hand order.
CardList PlayableCards(const GameState& game);

}  // namespace drevik
