#include "game/talk_text.h"

#include <array>

#include "game/throw_in_offer.h"

namespace drevik {

namespace {

constexpr std::array<std::string_view, 3> WonAuction = {
    "Ты доторговался до ", "Левый доторговался до ", "Правый доторговался до "};
constexpr std::array<std::string_view, 3> TookIt = {"Твое", "Левый взял", "Правый взял"};
constexpr std::array<std::string_view, 3> ThrewIn = {
    "Ты бросил карты: ", "Левый бросил карты: ", "Правый бросил карты: "};
// By ThrowInReason.
constexpr std::array<std::string_view, ThrowInReasons> ThrowInWhy = {
    "меньше 14 очков", "в прикупе 2 девятки", "4 девятки", "прикуп меньше 5 очков"};

// Table talk: five lines to a kind, chosen by a draw of 0..99 in buckets 21,
// 20, 20, 20 and 19 numbers wide.
constexpr std::array<int, 5> TalkBucketEnd = {20, 40, 60, 80, 99};
using TalkLines = std::array<std::string_view, 5>;
constexpr TalkLines YourMoveLines = {"Твой ход счас", "Щас ты ходишь", "Ходи", "С тебя карта",
                                     "Тебя все ждем"};
constexpr TalkLines FollowSuitLines = {"Оставь ее себе. Так не ходют.", "Ну тока не этой",
                                       "Смотри с чего я зашел", "У тебя есть нормальная масть",
                                       "Неплохо для другого раза"};
constexpr TalkLines PlayTrumpLines = {"Козырем пожалуйста", "Козырьком брось", "Нее козырь давай",
                                      "Смотри свои карты", "А козыря че зажимаешь"};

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

std::string TalkText(const Talk& t) {
  const std::string value = std::to_string(t.Value);
  switch (t.Id) {
    case Say::Nothing:
      return {};
    case Say::Number:
      return value;
    case Say::Pass:
      return "Пас";
    case Say::Bid:
      return "Ставлю " + value;
    case Say::MyGolden:
      return "Мой золотой";
    case Say::Contract:
      return "Играю " + value;
    case Say::AuctionWon:
      return std::string(At(WonAuction, t.Seat)) + value;
    case Say::GiveLeftFirst:
      return "Отдай карту сперва левому";
    case Say::NowRight:
      return "А теперь правому";
    case Say::PressGive:
      return "Дави \"Берите\"";
    case Say::PressTake:
      return "Дави \"Берем\"";
    case Say::TookTrick:
      return std::string(At(TookIt, t.Seat));
    case Say::YourMove:
      return std::string(Line(YourMoveLines, t.Value));
    case Say::FollowSuit:
      return std::string(Line(FollowSuitLines, t.Value));
    case Say::PlayTrump:
      return std::string(Line(PlayTrumpLines, t.Value));
    case Say::NewGame:
      return "Начали с начала.";
    case Say::NewGameHint:
      return "Начали с начала. В настройках можно поменять условия (F5)";
    case Say::NextDeal:
      return "Замесить - следующая сдача";
    case Say::ThrownIn:
      return std::string(At(ThrewIn, t.Seat)) + std::string(At(ThrowInWhy, t.Value));
    case Say::NoCardByRule:
      return "Error_Select_Card\nError Recovered";
  }
  return {};
}

std::string_view CaptionText(Caption caption) {
  switch (caption) {
    case Caption::Next:
      return "Дальше";
    case Caption::Take:
      return "Берем";
    case Caption::Give:
      return "Берите";
  }
  return {};
}

}  // namespace drevik
