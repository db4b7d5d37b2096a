#pragma once

#include <string>
#include <string_view>

#include "game/human_requests.h"
#include "game/session.h"

namespace drevik {

// The button under the table reads this outside the pass.
inline constexpr std::string_view NextCaption = "Дальше";

// The prikup joins the declarer's hand.
void GivePrikupToDeclarer(Session& s);

// The declarer passes one card to each opponent: the human by clicking cards
// and confirming, a computer player by its choice. Waits for the human; returns
// at once when the window closes or a new game begins.
void PassTwoCards(Session& s, int declarer);

// The human declarer's click on hand card num during the pass.
void HumanPassesCard(Session& s, int num);

// "Взад": the cards the human has passed so far come back to the hand.
void TakeBackPassedCards(Session& s);

// What the declarer's talk label says of contract bid.
std::string ContractText(int bid);

// The declaration: Bid becomes the contract, never below the auction's bid, and
// the declarer's talk label says it.
void DeclareContract(Session& s);

}  // namespace drevik
