#include "tools/responsiveness/deal_phase.h"

#include <QApplication>
#include <QPushButton>
#include <algorithm>
#include <array>

#include "app/program.h"
#include "card/hot_card.h"
#include "game/table/table.h"
#include "ui/main_window.h"
#include "ui/score_sheet_dialog.h"

namespace drevik::responsiveness {
namespace {

// The prikup has been turned up: a card of it shows its face, or the first of
// it has reached the declarer's hand (on its way to a computer it turns face
// down again).
bool PrikupShown(const MainWindow& form, const GameState& game) {
  for (const CardList& hand : game.Hands) {
    if (hand.size() > HandSize) {
      return true;
    }
  }
  for (const Card& k : game.Prikup) {
    const HotCard* card = form.CardWidget(k.Num);
    if (card != nullptr && card->CardState() == CardFace) {
      return true;
    }
  }
  return false;
}

}  // namespace

std::string_view PhaseName(Phase phase) {
  static constexpr std::array<std::string_view, PhaseCount> Names = {
      "between deals", "bidding", "prikup pause", "pass", "tricks", "score sheet"};
  return Names[static_cast<std::size_t>(phase)];
}

Phase PhaseOf(Program& program) {
  const MainWindow& form = program.mainWindow();
  const GameState& game = program.shown();
  if (qobject_cast<ScoreSheetDialog*>(QApplication::activeModalWidget()) != nullptr) {
    return Phase::ScoreSheet;
  }
  if (!form.HasCards() || form.dealButton()->isVisible()) {
    return Phase::BetweenDeals;
  }
  if (game.Played.size() == CardCount) {
    return Phase::ScoreSheet;  // the last trick is taken; the sheet is on its way
  }
  if (game.TrickNo > 0) {
    return Phase::Tricks;
  }
  if (std::all_of(game.Hands.begin(), game.Hands.end(),
                  [](const CardList& hand) { return hand.empty(); })) {
    return Phase::BetweenDeals;  // thrown in: the cards leave the table
  }
  if (game.Prikup.empty()) {
    return Phase::Pass;
  }
  return PrikupShown(form, game) ? Phase::PrikupPause : Phase::Bidding;
}

}  // namespace drevik::responsiveness
