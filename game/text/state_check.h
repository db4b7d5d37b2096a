#pragma once

#include <optional>
#include <string>

#include "game/model/game_state.h"

namespace drevik {

// What a state is checked against.
enum class Reach {
  // A state that play leaves between two decisions: once dealt, all 24 cards lie where the
  // wait and the trick put them, the desk's cards come from the seats in turn, scores are
  // in fives and bids on their step.
  Play,
  // A position set up by hand, as a test's: cards may be left out, and it need not be one
  // that play reaches; it is consistent all the same.
  Position,
};

// What is wrong with the state, or nullopt when it passes: every card in at most one place,
// lists of possible sizes, no two cards on the desk from one seat, a wait that can be
// answered, seats, suits, the bid and the scores in range; with Reach::Play also all that
// play can never reach.
std::optional<std::string> CheckState(const GameState& game, Reach reach = Reach::Play);

// The strictest reach the state passes; nullopt when it passes none.
std::optional<Reach> ReachOf(const GameState& game);

// Stops the program, naming what is wrong and giving the state's text, when the state does
// not pass the check at reach: builds with assertions call it after every step.
void AssertChecked(const GameState& game, Reach reach);

}  // namespace drevik
