#pragma once

#include "game/model/card.h"
#include "game/model/game_state.h"
#include "game/view/seat_view.h"

namespace drevik {

// The game a friend's screen draws from its seat's view, turned to the view's chair (seat 0
// the friend, chair.h): every card the view shows where the game keeps it, and a stand-in for
// each card it does not show (the others' hands, the prikup before it is shown, a card passed
// face down), taken from the cards the seat has not seen. A stand-in is drawn face down and
// says nothing: any unseen card could be where it lies.
struct TableOfView {
  GameState Game;
  // The stand-ins among the desk's cards, to be turned face down after the table is laid out.
  CardList DownOnDesk;
};

TableOfView TableFromView(const SeatView& view);

}  // namespace drevik
