#pragma once

#include "game/classic/suit_knowledge.h"
#include "game/model/game_state.h"

namespace drevik {

// Writes a weight (0..5) into every candidate's Weight for computer seat `seat`
// with the trick on the desk: the higher, the better the card suits the moment.
// Lists of fewer than two entries are left alone.
void WeighCards(const GameState& game, CardList& candidates, int seat);
// The same with what the seat sees already gathered, SeenBy(game, game.Hand(seat)).
void WeighCards(const GameState& game, const SeenCards& seen, CardList& candidates, int seat);

}  // namespace drevik
