#pragma once

#include "game/session.h"

namespace drevik {

// What the bidding dialog offers the human whose bid is asked for; limit is the
// MaxBid of the dealt hand, turn 0 the opening turn.
QuestionRequest HumanBidRequest(int bid, int limit, int turn, int dealer);

// The auction of one deal, opened by Dealer: sets Declarer and Bid and writes
// every bid to the seats' talk labels.
void RunAuction(Session& s);

}  // namespace drevik
