#pragma once

#include <cstdint>
#include <span>

#include "game/session.h"

namespace drevik {

// Swaps made by a shuffle.
inline constexpr int ShuffleSwaps = 251;

// Fills deck with the card numbers 1..size and mixes them by random swaps.
void Shuffle(std::span<std::uint8_t> deck, Random& random);

// Starts a new game: scores, score sheet and hands emptied, Dealer 0, the golden
// round counter at 1, GameOver set; may open the settings dialog.
void NewGame(Session& s);

// Shuffles and deals one deal, lays the table out, advances Dealer.
void DealCards(Session& s);

// The deal button: drives one deal from the shuffle to the score.
void PlayDeal(Session& s);

// The button under the table (and the table picture): ends a wait for "Дальше".
void Next(Session& s);

// The screen reports a click on card num; the game decides what it means.
void CardClicked(Session& s, int num);

}  // namespace drevik
