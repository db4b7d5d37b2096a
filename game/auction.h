#pragma once

#include "game/human_requests.h"
#include "game/session.h"

namespace drevik {

// The auction of one deal, opened by Dealer: sets Declarer and Bid and writes
// every bid to the seats' talk labels.
void RunAuction(Session& s);

}  // namespace drevik
