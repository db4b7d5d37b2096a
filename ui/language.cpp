#include "ui/language.h"

#include <cstdlib>

namespace drevik {
namespace {

std::string_view Variable(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? std::string_view() : std::string_view(value);
}

}  // namespace

Language DesktopLanguage(std::string_view language, std::string_view lcAll,
                         std::string_view lcMessages, std::string_view lang) {
  std::string_view locale = !lcAll.empty() ? lcAll : !lcMessages.empty() ? lcMessages : lang;
  if (locale.empty() || locale == "C" || locale.starts_with("C.") || locale == "POSIX")
    return Language::Russian;
  if (!language.empty())
    locale = language;
  return locale.starts_with("en") ? Language::English : Language::Russian;
}

Language DesktopLanguage() {
  return DesktopLanguage(Variable("LANGUAGE"), Variable("LC_ALL"), Variable("LC_MESSAGES"),
                         Variable("LANG"));
}

std::string_view LanguageCode(Language language) {
  return language == Language::English ? "en" : "ru";
}

LanguageChoice LanguageOfCode(std::string_view code) {
  for (Language language : {Language::Russian, Language::English}) {
    if (code == LanguageCode(language))
      return language;
  }
  return std::nullopt;
}

}  // namespace drevik
