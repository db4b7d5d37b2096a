#pragma once

#include <string>
#include <string_view>

#include "game/talk.h"

namespace drevik {

// The game's words in Russian, as the table shows them.
std::string TalkText(const Talk& talk);

std::string_view CaptionText(Caption caption);

}  // namespace drevik
