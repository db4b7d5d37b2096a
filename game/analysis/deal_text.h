#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/analysis/deal_record.h"

namespace drevik {

// A deal as text to pass on, one item a line:
//
//   drevik-deal 1
//   start drevik4 hands=-|-|- ... (the game at the deal button, in its state text)
//   deck 9S,KH,... (the 24 cards as they lay after the shuffle)
//   bid 1 100        seat, value (0 a pass)
//   throwin 0 1      seat, reason
//   pass 1 2 QS      declarer, the seat it went to, card
//   contract 1 120   declarer, value
//   card 1 AS        seat, card
//   end
//
// Lines before the first and after "end" are left alone, so that the deal may
// stand in a message or a post.
std::string DealText(const RecordedDeal& record);

// A card's name in the text: AS, 10H, 9C.
std::string DealCardName(int num);

// The deal of DealText; nothing, with the reason in *error, for a text that
// holds no deal, a damaged one or one of an unknown version.
std::optional<RecordedDeal> ReadDealText(std::string_view text, std::string* error = nullptr);

}  // namespace drevik
