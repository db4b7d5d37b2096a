#pragma once

// The table from any seat's chair. The game numbers its seats 0, 1, 2 in the
// order of play; a table is drawn with its own seat at the bottom, the next to
// play on its left and the other on its right. Turning the game and its events
// to a chair renumbers the seats so that the chair's seat is 0: the table is then
// drawn with the very layout numbers of seat 0, for any chair.
//
// For whoever follows the game from one seat (the screen, a network peer):
//   - TurnedGame(game, chair) and TurnedEvent(event, chair): everything as the
//     chair's seat has it in front of it, seats renumbered, nothing hidden; what
//     a screen that holds every card (a game for three at one computer) draws.
//   - EventSeenBy(event, now, seat): the event turned to seat's chair with every card
//     the seat was not shown replaced by NoCard: a card passed face down between
//     the declarer and another seat is "a card passed to that seat" for the third.
//     Cards are never turned: card numbers are the same at every chair.

#include <cstdint>

#include "game/model/game_state.h"
#include "game/table/event.h"

namespace drevik {

// A card a seat was not shown.
inline constexpr std::uint8_t NoCard = 0;

// Seat as the seat in chair sees it: 0 itself, 1 on its left, 2 on its right.
constexpr int TurnedSeat(int seat, int chair) {
  return (seat - chair + SeatCount) % SeatCount;
}

// The seat the chair sees as turned (the way back from TurnedSeat).
constexpr int SeatOfTurned(int turned, int chair) {
  return (turned + chair) % SeatCount;
}

// The game as the seat in chair has it in front of it: hands, points, scores,
// the score sheet's columns, the declarer, the turn, the desk and the pile by the
// turned seats. The deal's log keeps only the passed cards the chair saw.
GameState TurnedGame(const GameState& game, int chair);

// The event with its seats turned to chair (the talk's seat and the talk labels
// included).
Event TurnedEvent(const Event& event, int chair);

// The event as seat saw it, turned to its chair, with NoCard for the cards it was
// not shown. now is the game right after the event.
Event EventSeenBy(const Event& event, const GameState& now, int seat);

}  // namespace drevik
