#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/analysis/deal_record.h"
#include "game/model/player_kind.h"

namespace drevik::analyse {

// Where a transcript's deal stands in its games.
struct TranscriptDeal {
  int Game = 0, Deal = 0;
  // Thrown in: nothing was played to analyse.
  bool Thrown = false;
  RecordedDeal Record;
};

// The deal of one line of a drevik-selfplay transcript, played with players at
// the table; nothing, with the reason in *error, for a line that is not one.
std::optional<TranscriptDeal> ReadTranscriptDeal(std::string_view line, const SeatPlayers& players,
                                                 std::string* error);

}  // namespace drevik::analyse
