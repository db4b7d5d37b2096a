#include "game/throw_in.h"

#include "game/layout.h"
#include "game/throw_in_choice.h"

namespace drevik {

namespace {

// Below these points a dealt hand or the prikup may be thrown in.
constexpr int DealtPointsLimit = 14, PrikupPointsLimit = 5;
constexpr int CardsOutStepFactor = 10;

int CountNines(const CardList& hand) {
  int n = 0;
  for (const Card& k : hand) {
    if (k.Points == Nine)
      ++n;
  }
  return n;
}

}  // namespace

bool ThrowInAllowed(const GameState& game, ThrowInOffer offer) {
  if (offer.Seat >= SeatCount)
    return false;
  const CardList& dealt = game.Hand(offer.Seat);
  switch (offer.Reason) {
    case ThrowInReason::DealtUnder14:
      return SumPoints(dealt, 0) < DealtPointsLimit;
    case ThrowInReason::TwoNinesInPrikup:
      return CountNines(game.Prikup) >= 2;
    case ThrowInReason::FourNinesDealt:
      return CountNines(dealt) >= 4;
    case ThrowInReason::PrikupUnder5:
      return SumPoints(game.Prikup, 0) < PrikupPointsLimit;
  }
  return false;
}

bool OfferThrowIn(Session& s, ThrowInOffer offer) {
  GameState& g = s.game;
  if (!ThrowInAllowed(g, offer))
    return false;
  QuestionRequest announcement;
  announcement.Mode = offer.Mode();
  const bool human = offer.Seat == Human;
  const bool thrown = human ? s.table.AskQuestion(announcement).Ok : ComputerRefuses(g, offer);
  if (Stopped(s.driver))
    return false;
  if (s.observer)
    s.observer->Refusal(offer, thrown);
  if (!thrown) {
    s.table.ShowButton(ButtonId::Deal, false);
    return false;
  }
  g.Dealer = g.Dealer == 0 ? SeatCount - 1 : g.Dealer - 1;
  if (!human) {
    // A computer that throws in its dealt hand shows it.
    if (offer.Reason == ThrowInReason::DealtUnder14 ||
        offer.Reason == ThrowInReason::FourNinesDealt)
      LayOutHand(s, offer.Seat, CardFace);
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
