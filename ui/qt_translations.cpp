#include "ui/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <string>

#include "files/sentence.h"

namespace drevik {

namespace {

std::string TranslatedText(const char* context, const char* text) {
  return QCoreApplication::translate(context, text).toStdString();
}

}  // namespace

bool InstallTranslations(Language language, const Translators& translators) {
  // The sentences of the plain C++ code follow the installed translators whatever they are.
  UseTranslation(&TranslatedText);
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
