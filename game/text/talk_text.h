#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "game/text/talk.h"

namespace drevik {

// Where a phrase takes its argument.
inline constexpr std::string_view PhraseArgument = "%1";

// What the table says, in the game's source language (Russian): Text with at most one
// PhraseArgument standing for Part (itself a phrase to translate) when Part is given,
// else for Value. The screen translates Text and Part under the context "Talk" unless
// Translated is false.
struct Phrase {
  std::string_view Text;
  std::string_view Part;
  std::int32_t Value = 0;
  bool Translated = true;
};

Phrase TalkPhrase(const Talk& talk);

// The phrase in Russian, as the table shows it.
std::string TalkText(const Talk& talk);

// The caption in Russian, translated by the screen under the context "Talk".
std::string_view CaptionText(Caption caption);

}  // namespace drevik
