#pragma once

#include <array>

#include "game/game_state.h"

namespace drevik {

// The strong player's auction, pass and contract. Each samples the cards its
// seat cannot see and asks the solver how many points the declarer makes with
// every hand open; seeds come from what the seat sees, as in its card play.

// The bid a strong seat makes on auction turn `turn` over the current bid
// `cur`: the opening turn opens at 100, a later turn raises by one step while
// the sampled deals say the raise is worth more than defending, else passes (0).
int StrongBid(const GameState& game, int turn, int cur, int seat);

// The two cards a strong declarer holding the prikup passes: by seat, the card
// number given to that seat (0 for the declarer's own).
std::array<int, SeatCount> StrongPass(const GameState& game, int declarer);

// The contract a strong declarer declares after its pass: never below Bid.
int StrongContract(const GameState& game, int declarer);

}  // namespace drevik
