#include "game/throw_in.h"

#include <array>

#include "game/layout.h"
#include "game/throw_in_choice.h"

namespace drevik {

namespace {

// The bidding dialog's mode for each refusal mode.
constexpr std::array<Question, RefusalModes> RefusalQuestion = {
    Question::Under14,      Question::LeftUnder14,      Question::RightUnder14,
    Question::TwoNines,     Question::LeftTwoNines,     Question::RightTwoNines,
    Question::FourNines,    Question::LeftFourNines,    Question::RightFourNines,
    Question::PrikupUnder5, Question::LeftPrikupUnder5, Question::RightPrikupUnder5};
constexpr int CardsOutStepFactor = 10;

int CountNines(const CardList& hand) {
  int n = 0;
  for (const Card& k : hand) {
    if (k.Points == Nine)
      ++n;
  }
  return n;
}

bool ConditionHolds(const CardList& hand, int limit, int mode) {
  if (mode < 3 || (mode >= 9 && mode < RefusalModes))
    return SumPoints(hand, 0) < limit;
  if (mode < 6)
    return CountNines(hand) >= 2;
  if (mode < 9)
    return CountNines(hand) >= 4;
  return false;
}

bool IsHumanMode(int mode) {
  return mode % 3 == 0;
}

// The computer seat whose hand is shown when it refuses its dealt cards; 0 for none.
int ShownSeat(int mode) {
  switch (mode) {
    case 1:
    case 7:
      return LeftSeat;
    case 2:
    case 8:
      return RightSeat;
    default:
      return 0;
  }
}

}  // namespace

bool OfferThrowIn(Session& s, const CardList& hand, int limit, int mode) {
  GameState& g = s.game;
  if (mode < 0 || mode >= RefusalModes || !ConditionHolds(hand, limit, mode))
    return false;
  QuestionRequest announcement;
  announcement.Mode = RefusalQuestion[static_cast<std::size_t>(mode)];
  const bool thrown =
      IsHumanMode(mode) ? s.table.AskQuestion(announcement).Ok : ComputerRefuses(g, mode);
  if (Stopped(s.driver))
    return false;
  if (s.observer)
    s.observer->Refusal(mode, thrown);
  if (!thrown) {
    s.table.ShowButton(ButtonId::Deal, false);
    return false;
  }
  g.Dealer = g.Dealer == 0 ? SeatCount - 1 : g.Dealer - 1;
  if (!IsHumanMode(mode)) {
    if (const int seat = ShownSeat(mode); seat != 0)
      LayOutHand(s, seat, CardFace);
    s.table.AskQuestion(announcement);
    if (Stopped(s.driver))
      return true;
  }
  ClearTable(s);
  s.table.ShowButton(ButtonId::Deal, true);
  return true;
}

void ClearTable(Session& s) {
  s.game.ClearCards();
  Table& table = s.table;
  for (int num = 1; num <= CardCount; ++num) {
    if (table.CardExists(num))
      table.MoveTo(num, OffTable, OffTable, AnimStep(s.view, CardsOutStepFactor), false);
  }
}

}  // namespace drevik
