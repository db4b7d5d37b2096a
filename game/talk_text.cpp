#include "game/talk_text.h"

#include <array>

namespace drevik {

namespace {

constexpr std::array<std::string_view, 3> WonAuction = {
    "Ты доторговался до ", "Левый доторговался до ", "Правый доторговался до "};
constexpr std::array<std::string_view, 3> TookIt = {"Твое", "Левый взял", "Правый взял"};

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

std::string_view BySeat(const std::array<std::string_view, 3>& texts, int seat) {
  return seat >= 0 && seat < 3 ? texts[static_cast<std::size_t>(seat)] : std::string_view();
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
      return std::string(BySeat(WonAuction, t.Seat)) + value;
    case Say::GiveLeftFirst:
      return "Отдай карту сперва левому";
    case Say::NowRight:
      return "А теперь правому";
    case Say::PressGive:
      return "Дави \"Берите\"";
    case Say::PressTake:
      return "Дави \"Берем\"";
    case Say::TookTrick:
      return std::string(BySeat(TookIt, t.Seat));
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
