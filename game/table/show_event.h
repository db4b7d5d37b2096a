#pragma once

#include "game/model/game_state.h"
#include "game/table/event.h"
#include "game/table/table.h"
#include "game/table/table_view.h"

namespace drevik {

// Shows one event of the game on the table: the cards it moves, the texts and
// buttons it changes, the windows it opens, with the layout of the table's
// present size. shown is the game as it stood right after the event.
void ShowEvent(Table& table, TableView& view, const Event& event, const GameState& shown);

// Shows the game as it stands, without the events that led there (a game taken
// up again): every card in its place, the buttons and lines of the present wait,
// the points and the trump.
void ShowPosition(Table& table, TableView& view, const GameState& game);

}  // namespace drevik
