#pragma once

#include <optional>

#include "game/model/game_state.h"

namespace drevik {

// What the classic players' own rules would do in the asked seat now.
struct Hint {
  Wait For = Wait::Deal;
  int Card = 0;      // Wait::Card: the card to play
  int ToLeft = 0;    // Wait::Pass: the cards to give, to the next seat (the declarer's left)
  int ToRight = 0;   // and to the one after it
  int Bid = 0;       // Wait::Bid: the bid, 0 to pass; Wait::Contract: the contract
  bool Yes = false;  // Wait::ThrowIn: throw the deal in
};

// The hint for the present wait to the seat it asks, worked out by the classic
// players' rules from that seat's hand and what is open on the table, as if it
// were a computer's; nullopt where there is nothing to choose.
std::optional<Hint> HintFor(const GameState& game);

}  // namespace drevik
