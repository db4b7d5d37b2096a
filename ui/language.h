#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace drevik {

// The language the program speaks. Russian is its source language.
enum class Language : std::uint8_t { Russian, English };

// The desktop's language from the locale's variables as the C library reads them
// (LC_ALL, then LC_MESSAGES, then LANG; LANGUAGE lists the preferred languages unless
// the locale is C or POSIX): English when that starts with "en", Russian otherwise,
// C and POSIX included. A variable that is not set is empty.
Language DesktopLanguage(std::string_view language, std::string_view lcAll,
                         std::string_view lcMessages, std::string_view lang);

// The same from this process's environment.
Language DesktopLanguage();

// The language a player chose, or none to follow the desktop.
using LanguageChoice = std::optional<Language>;

// How the settings file names a language: "ru", "en".
std::string_view LanguageCode(Language language);
LanguageChoice LanguageOfCode(std::string_view code);

}  // namespace drevik
