#pragma once

#include "game/model/game_state.h"

namespace drevik {

// The two card numbers a computer declarer passes.
struct PassCards {
  int ToHuman = 0;
  int ToOther = 0;  // for the other computer seat
};

// A copy of hand whose Keep fields hold each card's keep score; the pass gives
// away the cards least worth keeping.
CardList KeepScores(const CardList& hand);

// Which two cards of a computer declarer's hand (at least two cards) go to the
// human and to the other computer seat.
PassCards ChoosePassCards(const CardList& hand);

// The contract computer declarer `seat` declares: never below Bid. Reads the
// seat's own hand, its score, Bid and Rules only.
int ClassicSeatContract(const GameState& game, int seat);

}  // namespace drevik
