#include "game/text/talk_text.h"

#include <array>

#include "game/model/throw_in_offer.h"
#include "game/text/words.h"

namespace drevik {

namespace {

constexpr std::array<std::string_view, 3> WonAuction = {
    DREVIK_WORDS("Talk", "Ты доторговался до %1"), DREVIK_WORDS("Talk", "Левый доторговался до %1"),
    DREVIK_WORDS("Talk", "Правый доторговался до %1")};
constexpr std::array<std::string_view, 3> TookIt = {DREVIK_WORDS("Talk", "Твое"),
                                                    DREVIK_WORDS("Talk", "Левый взял"),
                                                    DREVIK_WORDS("Talk", "Правый взял")};
constexpr std::array<std::string_view, 3> ThrewIn = {
    DREVIK_WORDS("Talk", "Ты бросил карты: %1"), DREVIK_WORDS("Talk", "Левый бросил карты: %1"),
    DREVIK_WORDS("Talk", "Правый бросил карты: %1")};
// By ThrowInReason.
constexpr std::array<std::string_view, ThrowInReasons> ThrowInWhy = {
    DREVIK_WORDS("Talk", "меньше 14 очков"), DREVIK_WORDS("Talk", "в прикупе 2 девятки"),
    DREVIK_WORDS("Talk", "4 девятки"), DREVIK_WORDS("Talk", "прикуп меньше 5 очков")};

// A running number: nothing to translate.
constexpr std::string_view NumberOnly = "%1";

// Table talk: five lines to a kind, chosen by a draw of 0..99 in buckets 21,
// 20, 20, 20 and 19 numbers wide.
constexpr std::array<int, 5> TalkBucketEnd = {20, 40, 60, 80, 99};
using TalkLines = std::array<std::string_view, 5>;
constexpr TalkLines YourMoveLines = {
    DREVIK_WORDS("Talk", "Твой ход счас"), DREVIK_WORDS("Talk", "Щас ты ходишь"),
    DREVIK_WORDS("Talk", "Ходи"), DREVIK_WORDS("Talk", "С тебя карта"),
    DREVIK_WORDS("Talk", "Тебя все ждем")};
constexpr TalkLines FollowSuitLines = {DREVIK_WORDS("Talk", "Оставь ее себе. Так не ходют."),
                                       DREVIK_WORDS("Talk", "Ну тока не этой"),
                                       DREVIK_WORDS("Talk", "Смотри с чего я зашел"),
                                       DREVIK_WORDS("Talk", "У тебя есть нормальная масть"),
                                       DREVIK_WORDS("Talk", "Неплохо для другого раза")};
constexpr TalkLines PlayTrumpLines = {
    DREVIK_WORDS("Talk", "Козырем пожалуйста"), DREVIK_WORDS("Talk", "Козырьком брось"),
    DREVIK_WORDS("Talk", "Нее козырь давай"), DREVIK_WORDS("Talk", "Смотри свои карты"),
    DREVIK_WORDS("Talk", "А козыря че зажимаешь")};

std::string_view Line(const TalkLines& lines, int draw) {
  std::size_t bucket = 0;
  while (bucket + 1 < TalkBucketEnd.size() && draw > TalkBucketEnd[bucket])
    ++bucket;
  return lines[bucket];
}

// The text at index (a seat, a reason), or none out of range.
template <std::size_t N>
std::string_view At(const std::array<std::string_view, N>& texts, int index) {
  return index >= 0 && index < static_cast<int>(N) ? texts[static_cast<std::size_t>(index)]
                                                   : std::string_view();
}

}  // namespace

Phrase TalkPhrase(const Talk& t) {
  switch (t.Id) {
    case Say::Nothing:
      return {};
    case Say::Number:
      return {.Text = NumberOnly, .Value = t.Value, .Translated = false};
    case Say::Pass:
      return {.Text = DREVIK_WORDS("Talk", "Пас")};
    case Say::Bid:
      return {.Text = DREVIK_WORDS("Talk", "Ставлю %1"), .Value = t.Value};
    case Say::MyGolden:
      return {.Text = DREVIK_WORDS("Talk", "Мой золотой")};
    case Say::Contract:
      return {.Text = DREVIK_WORDS("Talk", "Играю %1"), .Value = t.Value};
    case Say::AuctionWon:
      return {.Text = At(WonAuction, t.Seat), .Value = t.Value};
    case Say::GiveLeftFirst:
      return {.Text = DREVIK_WORDS("Talk", "Отдай карту сперва левому")};
    case Say::NowRight:
      return {.Text = DREVIK_WORDS("Talk", "А теперь правому")};
    case Say::PressGive:
      return {.Text = DREVIK_WORDS("Talk", "Дави \"Берите\"")};
    case Say::PressTake:
      return {.Text = DREVIK_WORDS("Talk", "Дави \"Берем\"")};
    case Say::TookTrick:
      return {.Text = At(TookIt, t.Seat)};
    case Say::YourMove:
      return {.Text = Line(YourMoveLines, t.Value)};
    case Say::FollowSuit:
      return {.Text = Line(FollowSuitLines, t.Value)};
    case Say::PlayTrump:
      return {.Text = Line(PlayTrumpLines, t.Value)};
    case Say::NewGame:
      return {.Text = DREVIK_WORDS("Talk", "Начали с начала.")};
    case Say::NewGameHint:
      return {.Text = DREVIK_WORDS("Talk",
                                   "Начали с начала. В настройках можно поменять условия (F5)")};
    case Say::FirstLook:
      return {
          .Text = DREVIK_WORDS(
              "Talk", "Фон стола и цвет надписей — правой кнопкой по столу; окно можно растянуть")};
    case Say::NextDeal:
      return {.Text = DREVIK_WORDS("Talk", "Замесить - следующая сдача")};
    case Say::ThrownIn:
      return {.Text = At(ThrewIn, t.Seat), .Part = At(ThrowInWhy, t.Value)};
    case Say::NoCardByRule:
      // A programmer's report, in the words of the program it comes from: not translated.
      return {.Text = "Error_Select_Card\nError Recovered", .Translated = false};
  }
  return {};
}

std::string TalkText(const Talk& talk) {
  const Phrase phrase = TalkPhrase(talk);
  std::string text(phrase.Text);
  const std::size_t at = text.find(PhraseArgument);
  if (at != std::string::npos) {
    text.replace(at, PhraseArgument.size(),
                 phrase.Part.empty() ? std::to_string(phrase.Value) : std::string(phrase.Part));
  }
  return text;
}

std::string_view CaptionText(Caption caption) {
  switch (caption) {
    case Caption::Next:
      return DREVIK_WORDS("Talk", "Дальше");
    case Caption::Take:
      return DREVIK_WORDS("Talk", "Берем");
    case Caption::Give:
      return DREVIK_WORDS("Talk", "Берите");
  }
  return {};
}

}  // namespace drevik
