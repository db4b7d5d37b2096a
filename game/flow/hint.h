#pragma once

#include <optional>

#include "game/model/game_state.h"

namespace drevik {

// What the classic players' rules would do in the human's seat now.
struct Hint {
  Wait For = Wait::Deal;
  int Card = 0;    // Wait::Card: the card to play
  int ToLeft = 0;  // Wait::Pass: the cards to give, to each opponent
  int ToRight = 0;
  int Bid = 0;       // Wait::Bid: the bid, 0 to pass; Wait::Contract: the contract
  bool Yes = false;  // Wait::ThrowIn: throw the deal in
};

// The hint for the present wait, worked out by the classic players' rules from
// the human's hand and what is open on the table, as if the human sat where a
// computer does; nullopt where there is nothing to choose.
std::optional<Hint> HintFor(const GameState& game);

}  // namespace drevik
