/*
 * Turns a table event into the record to store, if it calls for one. The event's type picks the
 * record, whose contents come from the game state, plus the offer for a cleared table.
 */
#include "history/history_event.h"

namespace drevik {

std::optional<HistoryRecord> HistoryRecordOf(const Event& event, const GameState& now,
                                             std::int64_t when) {
  if (std::holds_alternative<DealScored>(event))
    return ScoredDeal(now, when);
  if (const auto* cleared = std::get_if<TableCleared>(&event))
    return ThrownInDeal(now, cleared->Offer, when);
  if (std::holds_alternative<GameWon>(event))
    return FinishedGame(now, when);
  return std::nullopt;
}

}  // namespace drevik
