#include "files/sentence.h"

namespace drevik {
namespace {

// Like Qt's translators, one for the whole program, set at start-up before any window.
Translation installed = nullptr;

}  // namespace

void UseTranslation(Translation translation) {
  installed = translation;
}

std::string Translated(const char* context, const char* text) {
  return installed == nullptr ? std::string(text) : installed(context, text);
}

std::string Filled(std::string_view sentence, std::initializer_list<std::string_view> args) {
  std::string out;
  for (std::size_t i = 0; i < sentence.size(); ++i) {
    const char next = i + 1 < sentence.size() ? sentence[i + 1] : '\0';
    const std::size_t arg = static_cast<std::size_t>(next - '1');
    if (sentence[i] == '%' && next >= '1' && next <= '9' && arg < args.size()) {
      out += args.begin()[arg];
      ++i;
    } else {
      out += sentence[i];
    }
  }
  return out;
}

}  // namespace drevik
