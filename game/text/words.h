#pragma once

// Marks a sentence in the game's source language (Russian) that the screen shows in the
// player's language: Qt's lupdate collects it under its context (translations/), the
// screen looks it up by context and text, and the core uses it as it stands.
#define DREVIK_WORDS(context, text) text
