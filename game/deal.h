#pragma once

#include <cstdint>
#include <span>

#include "game/session.h"
#include "game/shuffle.h"

namespace drevik {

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
