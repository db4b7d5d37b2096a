#include "net/stand_in.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "game/flow/hint.h"
#include "game/view/seat_view.h"

namespace drevik::net {
namespace {

// A bid or a contract is the bidding track's position: 100 + 5 per step.
constexpr int kTrackBase = 100;
constexpr int kTrackStep = 5;

// What the hint would have the seat do, in the order the game asks for it.
std::vector<Decision> HintedDecisions(const GameState& game) {
  const std::optional<Hint> hint = HintFor(game);
  if (!hint) {
    return {};
  }
  switch (game.Waiting) {
    case Wait::ThrowIn:
      return {Decision::Answer(hint->Yes, 0)};
    case Wait::Bid:
      if (hint->Bid == 0) {
        return {Decision::Answer(false, 0)};
      }
      return {Decision::Answer(true, (hint->Bid - kTrackBase) / kTrackStep)};
    case Wait::Contract:
      return {Decision::Answer(true, (hint->Bid - kTrackBase) / kTrackStep)};
    case Wait::Pass:
      // Both cards given, "Берите"; else the next of the two.
      return {Decision::Next(), Decision::Card(hint->ToLeft), Decision::Card(hint->ToRight)};
    case Wait::Card:
      return {Decision::Card(hint->Card)};
    default:
      return {};
  }
}

}  // namespace

Decision StandInDecision(const GameState& game) {
  const std::vector<Decision> choices = ChoicesOf(game);
  for (const Decision& hinted : HintedDecisions(game)) {
    if (std::find(choices.begin(), choices.end(), hinted) != choices.end()) {
      return hinted;
    }
  }
  // Never "Взад": taking the passed cards back would only begin the pass again.
  for (const Decision& choice : choices) {
    if (choice.What != Decision::Kind::TakeBack) {
      return choice;
    }
  }
  return Decision::Next();
}

}  // namespace drevik::net
