#include "ui/talk_words.h"

#include <QCoreApplication>
#include <string>

#include "game/text/talk_text.h"

namespace drevik {

QString TalkSentence(std::string_view russian) {
  const std::string text(russian);
  return QCoreApplication::translate("Talk", text.c_str());
}

QString TalkWords(const Talk& talk) {
  const Phrase phrase = TalkPhrase(talk);
  const auto words = [&](std::string_view text) {
    return phrase.Translated ? TalkSentence(text)
                             : QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  };
  QString text = words(phrase.Text);
  if (phrase.Text.find(PhraseArgument) == std::string_view::npos)
    return text;
  return phrase.Part.empty() ? text.arg(phrase.Value) : text.arg(words(phrase.Part));
}

QString CaptionWords(Caption caption) {
  return TalkSentence(CaptionText(caption));
}

}  // namespace drevik
