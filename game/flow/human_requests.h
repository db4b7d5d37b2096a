#pragma once

#include "game/model/card.h"
#include "game/model/question.h"

namespace drevik {

// What the bidding dialog offers the person whose bid is asked for; limit is the
// MaxBid of the dealt hand, turn 0 the opening turn, dealer the seat that dealt
// counted on from the person's (0: the person dealt).
QuestionRequest HumanBidRequest(int bid, int limit, int turn, int dealer);

// What the bidding dialog offers the person declaring with hand.
QuestionRequest HumanContractRequest(int bid, const CardList& hand);

}  // namespace drevik
