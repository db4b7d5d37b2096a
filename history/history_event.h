#pragma once

#include <cstdint>
#include <optional>
#include <variant>

#include "game/table/event.h"
#include "history/deal_record.h"

namespace drevik {

using HistoryRecord = std::variant<DealRecord, GameRecord>;

// What the history keeps of an event, with the game right after it: a finished deal (scored
// or thrown in) or a finished game; nothing for the rest. when: the time to note, in seconds
// since 1970.
std::optional<HistoryRecord> HistoryRecordOf(const Event& event, const GameState& now,
                                             std::int64_t when);

}  // namespace drevik
