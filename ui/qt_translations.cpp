#include "ui/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace drevik {

bool InstallTranslations(Language language, const Translators& translators) {
  if (language == Language::English) {
    return translators.game->load(QStringLiteral(":/translations/drevik_en.qm")) &&
           QCoreApplication::installTranslator(translators.game);
  }
  return translators.qt->load(QStringLiteral("qtbase_ru"),
                              QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
         QCoreApplication::installTranslator(translators.qt);
}

Language SpokenLanguage() {
  // Each translation names its own language by its code in the settings file.
  const QString code = QCoreApplication::translate("Language", "ru", "this translation's code");
  return LanguageOfCode(code.toStdString()).value_or(Language::Russian);
}

}  // namespace drevik
