#pragma once

class QTranslator;

namespace drevik {

// Loads Qt's own Russian texts (the standard dialogs and buttons) into translator and
// installs it in the application; false when Debian's qt6-translations-l10n is missing,
// and Qt's texts stay English. The translator must outlive every window.
bool InstallQtTranslations(QTranslator& translator);

}  // namespace drevik
