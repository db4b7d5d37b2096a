#pragma once

#include <string>
#include <string_view>

#include "game/model/card.h"
#include "game/model/decision.h"

namespace drevik {

// The words of the state's text form that its check names too.

// Suits by letter, in the order of their numbers 1..4, and ranks from the nine up.
inline constexpr std::string_view SuitLetters = "SCDH";
inline constexpr std::string_view RankNames[] = {"9", "10", "J", "Q", "K", "A"};

// A card by rank 9, 10, J, Q, K, A and suit S, C, D, H: "10S".
std::string CardName(const Card& card);

// The waits by name, in the order of Wait.
inline constexpr std::string_view WaitNames[] = {"deal",     "throwin", "bid",      "pass", "take",
                                                 "contract", "card",    "marriage", "next"};

// The wait's name, "?" for a value outside Wait.
std::string_view WaitName(Wait wait);

}  // namespace drevik
