#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace drevik {

// What the program says outside its Qt code (the troubles of its files) is written in its
// source language, Russian, and put into the player's language by the translation the
// program installs (ui/qt_translations); without one the Russian stands. Qt's lupdate
// collects DREVIK_SAY like QT_TRANSLATE_NOOP.
using Translation = std::string (*)(const char* context, const char* text);
void UseTranslation(Translation translation);
std::string Translated(const char* context, const char* text);

// The sentence with %1, %2 ... %9 replaced by args in their order; what the args hold is
// not looked into again.
std::string Filled(std::string_view sentence, std::initializer_list<std::string_view> args);

}  // namespace drevik

#define DREVIK_SAY(context, text) ::drevik::Translated(context, text)
