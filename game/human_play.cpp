#include "game/human_play.h"

#include <array>

#include "game/card_list.h"
#include "game/layout.h"
#include "game/trick.h"

namespace drevik {

namespace {

constexpr int SpeechDraws = 100;
// Upper ends of the five buckets of a draw: 21, 20, 20, 20 and 19 numbers wide.
constexpr std::array<int, 5> SpeechBucketEnd = {20, 40, 60, 80, 99};

constexpr std::array<std::string_view, 5> YourMoveTexts = {"Твой ход счас", "Щас ты ходишь", "Ходи",
                                                           "С тебя карта", "Тебя все ждем"};
constexpr std::array<std::string_view, 5> FollowSuitTexts = {
    "Оставь ее себе. Так не ходют.", "Ну тока не этой", "Смотри с чего я зашел",
    "У тебя есть нормальная масть", "Неплохо для другого раза"};
constexpr std::array<std::string_view, 5> PlayTrumpTexts = {"Козырем пожалуйста", "Козырьком брось",
                                                            "Нее козырь давай", "Смотри свои карты",
                                                            "А козыря че зажимаешь"};

constexpr int RankQueen = 12, RankKing = 13;

}  // namespace

std::string_view SpeechText(int mode, int r) {
  const std::array<std::string_view, 5>* texts = nullptr;
  switch (mode) {
    case SpeechYourMove:
      texts = &YourMoveTexts;
      break;
    case SpeechFollowSuit:
      texts = &FollowSuitTexts;
      break;
    case SpeechPlayTrump:
      texts = &PlayTrumpTexts;
      break;
    default:
      return {};
  }
  std::size_t bucket = 0;
  while (bucket + 1 < SpeechBucketEnd.size() && r > SpeechBucketEnd[bucket])
    ++bucket;
  return (*texts)[bucket];
}

void ShowSpeech(Session& s, int mode) {
  if (mode != SpeechYourMove && mode != SpeechFollowSuit && mode != SpeechPlayTrump)
    return;
  s.table.SetText(TextId::Message, SpeechText(mode, s.random.Below(SpeechDraws)));
}

void HumanPlaysCard(Session& s, int num) {
  GameState& g = s.game;
  if (s.driver.UserDone || g.PassCount >= 2)
    return;
  const int m = SuitOfNum(num);
  const int rank = RankOfNum(num);
  const bool hv = HasMarriage(g.Hand(Human), m);
  const bool qk = rank == RankQueen || rank == RankKing;
  const bool leads = g.DeskCards.empty();
  const bool firstLead = g.TrickNo == 1 && g.Rules.test(RuleNoFirstMarriage);

  if (leads) {
    if (firstLead && hv && qk) {
      QuestionRequest question;
      question.Mode = Question::Marriage;
      const bool wanted = s.table.AskQuestion(question).Ok;
      if (wanted || Stopped(s.driver))
        return;
    }
  } else {
    const int lead = g.DeskCards.front().Suit;
    const bool hasLead = HasSuit(lead, g.Hand(Human));
    if (hasLead && m != lead) {
      ShowSpeech(s, SpeechFollowSuit);
      return;
    }
    if (!hasLead && g.Trump != 0 && HasSuit(g.Trump, g.Hand(Human)) && m != g.Trump) {
      ShowSpeech(s, SpeechPlayTrump);
      return;
    }
  }

  s.table.SetText(TextId::Message, "");
  if (hv && qk && leads && !firstLead)
    DeclareMarriage(g, Human, m);
  PlayCardToDesk(s, num, Human);
  s.driver.UserDone = true;
}

void PlayCardToDesk(Session& s, int num, int seat) {
  GameState& g = s.game;
  Table& t = s.table;
  if (!t.CardExists(num) || seat < 0 || seat >= SeatCount)
    return;
  const Card card = CardOfNum(num);
  const int m = card.Suit;
  const CardList& desk = g.DeskCards;

  PointSet gone = SuitSetOf(g.Played, m) | PointBit(card.Points);
  for (std::size_t i = 0; i < desk.size() && i < 2; ++i) {
    if (desk[i].Suit == m)
      gone |= PointBit(desk[i].Points);
  }
  if (gone == FullSuit) {
    for (auto& voids : g.Voids)
      voids[static_cast<std::size_t>(m)] = true;
  }
  if (!desk.empty() && m != desk.front().Suit)
    g.Voids[static_cast<std::size_t>(seat)][desk.front().Suit] = true;

  RemoveCard(s, num, g.Hand(seat));
  AddCard(s, num, g.DeskCards, false);
  const Point to = s.view.DeskPos[static_cast<std::size_t>(seat)];
  if (seat == Human)
    t.MoveTo(num, to.X, to.Y, AnimStep(s.view), false);
  else
    t.FlipTo(num, to.X, to.Y, AnimStep(s.view));
  t.SetCardPos(num, to.X, to.Y);
  g.DeskCards.back().Seat = static_cast<std::uint8_t>(seat);
  s.driver.CardClick[static_cast<std::size_t>(num)] = CardHandler::None;
  t.SetCardState(num, CardFace);
}

}  // namespace drevik
