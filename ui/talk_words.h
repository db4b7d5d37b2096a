#pragma once

#include <QString>
#include <string_view>

#include "game/text/talk.h"

namespace drevik {

// What the table says, in the player's language.
QString TalkWords(const Talk& talk);

// The caption of the button under the table, in the player's language.
QString CaptionWords(Caption caption);

// A sentence the core marked with DREVIK_WORDS("Talk", ...), in the player's language.
QString TalkSentence(std::string_view russian);

}  // namespace drevik
