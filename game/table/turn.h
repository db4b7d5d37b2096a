#pragma once

#include <optional>

#include "game/model/game_state.h"
#include "game/table/event.h"

namespace drevik {

// No seat is to act: between deals, while a finished trick waits to go.
inline constexpr int NoSeat = -1;

// The seat whose decision the game waits for as it stands: the one to bid, to answer
// a throw-in, to pass and declare, to take a passed card, to play; NoSeat between
// deals and while a finished trick waits for "Дальше".
int SeatToAct(const GameState& game);

// The seat to act once event has happened, with the game as it stands right after
// it, while the step goes on to the next decision: the next seat to play or to bid.
// nullopt where the event says nothing of it.
std::optional<int> SeatToActAfter(const Event& event, const GameState& now);

// The card that led the trick on the desk, 0 where no trick is on it.
int LedCard(const GameState& game);

}  // namespace drevik
