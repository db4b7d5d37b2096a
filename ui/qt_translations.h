#pragma once

#include "ui/language.h"

class QTranslator;

namespace drevik {

// The translators that make the program speak a language: its own texts and Qt's (the
// standard dialogs and buttons). They must outlive every window.
struct Translators {
  QTranslator* game;
  QTranslator* qt;
};

// Loads the program's translation into translators.game and Qt's own texts into
// translators.qt and installs them in the application. Russian needs none of the
// program's (its source language) and Qt's Russian texts; English needs the program's
// (compiled in) and none of Qt's. False when a translation is missing (Qt's Russian
// comes with Debian's qt6-translations-l10n): those texts stay in their source language.
bool InstallTranslations(Language language, const Translators& translators);

// The language the installed translation speaks: Russian without one.
Language SpokenLanguage();

}  // namespace drevik
