#include "history/history_event.h"

namespace drevik {

std::optional<HistoryRecord> HistoryRecordOf(const Event& event, const GameState& now,
                                             std::int64_t when) {
  switch (event.What) {
    case Event::Kind::DealScored:
      return ScoredDeal(now, when);
    case Event::Kind::TableCleared:
      return ThrownInDeal(now, event.Offer, when);
    case Event::Kind::GameWon:
      return FinishedGame(now, when);
    default:
      return std::nullopt;
  }
}

}  // namespace drevik
