#pragma once

#include <array>
#include <vector>

#include "game/model/game_state.h"
#include "game/strong/strong_level.h"

namespace drevik {

// The strong player's auction, pass and contract. Each samples the cards its
// seat cannot see and asks the solver how many points the declarer makes with
// every hand open; seeds come from what the seat sees, as in its card play.

// The declarer's points in the worlds a bid weighs: the other 17 cards at
// random, seat's hand and the prikup passed by the classic rule. None when
// every world was too long to search.
std::vector<int> BidPoints(const GameState& game, int seat);

// The declarer's points in the worlds its contract weighs, after its pass: the
// cards it passed where they went, the rest at random. None as for BidPoints.
std::vector<int> ContractPoints(const GameState& game, int declarer);

// The share of those worlds in which the declarer made the contract.
double MadeShare(const std::vector<int>& points, int contract);

// The bid a strong seat makes on auction turn `turn` over the current bid
// `cur`: the opening turn opens at 100, a later turn raises by one step while
// the sampled deals say the raise is worth more than defending, else passes (0).
// When the seat is on the barrel, or a rival on the barrel is still bidding, it
// bids the finishing contract (or one step over the bid, when that is higher)
// if the sampled deals make it often enough, on either turn: one finish wins
// the game, the other loses it.
int StrongBid(const GameState& game, int turn, int cur, int seat,
              const StrongLevel& level = StrongPlayerLevel);

// The two cards a strong declarer holding the prikup passes: by seat, the card
// number given to that seat (0 for the declarer's own), chosen among its three
// least-kept cards.
std::array<int, SeatCount> StrongPass(const GameState& game, int declarer,
                                      const StrongLevel& level = StrongPlayerLevel);

// The contract a strong declarer declares after its pass: never below Bid, and
// on the barrel the least that finishes the game.
int StrongContract(const GameState& game, int declarer,
                   const StrongLevel& level = StrongPlayerLevel);

}  // namespace drevik
