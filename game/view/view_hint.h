#pragma once

#include <optional>

#include "game/flow/hint.h"
#include "game/model/game_state.h"
#include "game/view/seat_view.h"

namespace drevik {

// The game as far as the view shows it: the seat's hand and every open card and
// value where the game keeps them; the other hands, the cards face down, the
// deck and the random source empty. What the view's text form and hint work on.
GameState StateSeenIn(const SeatView& view);

// The view of seat that a state seen by it stands for (StateSeenIn's inverse, but
// for the desk's face-down cards, given as down).
SeatView ViewFromSeen(const GameState& seen, int seat, const CardList& desk,
                      const std::array<std::uint8_t, SeatCount>& handSizes, int asked,
                      std::vector<Decision> choices);

// The hint to the view's seat, from the view alone; nullopt when the wait does
// not ask it, there is nothing to choose or the view fails CheckView. The same
// as HintFor on the game.
std::optional<Hint> HintFromView(const SeatView& view);

}  // namespace drevik
