#pragma once

#include <string_view>

namespace drevik {
class Program;
}

namespace drevik::responsiveness {

// The stretches of a deal whose waits are measured apart, in the order of a
// deal; the rest of the time (the log-in, the settings, the "Замесить" button)
// is between deals.
enum class Phase { BetweenDeals, Bidding, PrikupPause, Pass, Tricks, ScoreSheet };
inline constexpr int PhaseCount = 6;

std::string_view PhaseName(Phase phase);

// Tells the phase from the game as the window shows it. The bidding includes
// the questions on the dealt hands; the prikup pause lasts until the prikup is in
// the declarer's hand; the pass includes declaring the contract; the score sheet
// begins as the last trick is taken; a deal thrown in is over at once. Call on the GUI thread, at a
// paint or from the event loop: in the middle of the table's changes (dealing, say) the game is
// not yet what it shows.
Phase PhaseOf(Program& program);

}  // namespace drevik::responsiveness
