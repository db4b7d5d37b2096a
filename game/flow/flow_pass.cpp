// The prikup, the declarer's pass of two cards, and the contract.
#include <utility>

#include "game/classic/pass_choice.h"
#include "game/classic/throw_in_choice.h"
#include "game/flow/flow_steps.h"
#include "game/flow/human_requests.h"
#include "game/flow/seat_players.h"
#include "game/model/question_answer.h"

namespace drevik::flow {

namespace {

// The prikup joins the declarer's hand.
void GivePrikup(Steps& s) {
  GameState& g = s.game;
  const int declarer = g.Declarer;
  PrikupTaken taken{.Seat = g.Declarer};
  g.Memory.ShownPrikup = g.Prikup;
  for (const Card& k : g.Prikup) {
    g.Hand(declarer).push_back(k);
    taken.Cards.push_back(k.Num);
  }
  g.Prikup.clear();
  if (declarer == Human)
    SortBySuit(g.Hand(Human));
  s.Emit(taken);
}

// A computer declarer puts its two cards face up on the desk for the human to take.
void ComputerPass(Steps& s, int declarer) {
  GameState& g = s.game;
  CardList& hand = g.Hand(declarer);
  const std::array<int, SeatCount> pass = PlayerPass(g, declarer);
  g.PassCount = 2;
  const int other = declarer == LeftSeat ? RightSeat : LeftSeat;
  PassStarted started{.Declarer = static_cast<std::uint8_t>(declarer)};
  for (const auto& [num, to] : {std::pair{pass[Human], Human}, std::pair{pass[other], other}}) {
    RemoveCard(hand, num);
    Card k = CardOfNum(num);
    k.Seat = static_cast<std::uint8_t>(to);
    g.DeskCards.push_back(k);
    started.Given.push_back({.Card = k.Num, .Seat = k.Seat});
  }
  g.Waiting = Wait::TakeCards;
  s.Emit(started);
}

void StartPass(Steps& s) {
  GameState& g = s.game;
  GivePrikup(s);
  if (g.Declarer == Human) {
    g.Waiting = Wait::Pass;
    s.Emit(PassStarted{.Declarer = Human});
  } else {
    ComputerPass(s, g.Declarer);
  }
}

// The contract: the human is asked; a computer declares by its rule.
void Declare(Steps& s) {
  GameState& g = s.game;
  if (!IsGolden(g) && g.Declarer == Human) {
    g.Waiting = Wait::Contract;
    return;
  }
  if (!IsGolden(g))
    g.Bid = PlayerContract(g, g.Declarer);
  s.Emit(ContractDeclared{.Seat = g.Declarer, .Contract = g.Bid});
  StartTricks(s);
}

}  // namespace

void ShowPrikup(Steps& s) {
  s.Emit(PrikupShown{});
  s.Emit(Pause{.Ms = PrikupShowMs});
  ContinuePrikupOffers(s, nullptr);
}

void ContinuePrikupOffers(Steps& s, const ThrowInOffer* after) {
  GameState& g = s.game;
  const std::pair<RuleBit, ThrowInReason> offers[] = {
      {RuleTwoNinesPrikup, ThrowInReason::TwoNinesInPrikup},
      {RulePrikupUnder5, ThrowInReason::PrikupUnder5}};
  bool past = after == nullptr;
  for (const auto& [rule, reason] : offers) {
    if (!past) {
      past = reason == after->Reason;
      continue;
    }
    const ThrowInOffer offer{reason, g.Declarer};
    if (!g.Rules.test(rule) || !ThrowInAllowed(g, offer))
      continue;
    if (offer.Seat == Human) {
      g.Offer = offer;
      g.Waiting = Wait::ThrowIn;
      return;
    }
    if (ResolveOffer(s, offer, ClassicRefuses(g, offer)))
      return;
  }
  StartPass(s);
}

bool PassCard(Steps& s, int num) {
  GameState& g = s.game;
  if (g.PassCount > 1 || !HoldsCard(g.Hand(Human), num))
    return false;
  ++g.PassCount;
  RemoveCard(g.Hand(Human), num);
  Card k = CardOfNum(num);
  k.Seat = static_cast<std::uint8_t>(g.PassCount == 1 ? LeftSeat : RightSeat);
  g.DeskCards.push_back(k);
  s.Emit(CardPassed{.Passed = {.Card = k.Num, .Seat = k.Seat}});
  return true;
}

bool TakeBack(Steps& s) {
  GameState& g = s.game;
  if (g.DeskCards.empty())
    return false;
  PassTakenBack back;
  for (const Card& k : g.DeskCards) {
    g.Hand(Human).push_back(CardOfNum(k.Num));
    back.Cards.push_back(k.Num);
  }
  SortBySuit(g.Hand(Human));
  g.DeskCards.clear();
  g.PassCount = 0;
  s.Emit(back);
  return true;
}

bool FinishPass(Steps& s) {
  GameState& g = s.game;
  if (g.PassCount <= 1)
    return false;
  s.Button(ButtonId::Next, false);
  const int declarer = g.Declarer;
  if (declarer == Human)
    SortBySuit(g.Hand(Human));
  s.Emit(HandLaidOut{.Seat = g.Declarer});
  if (g.DeskCards.size() == PassSize) {
    PassFinished finished;
    for (const Card& k : g.DeskCards)
      finished.Passed.push_back({.Card = k.Num, .Seat = k.Seat});
    s.Emit(finished);
  }
  for (const Card& k : g.DeskCards) {
    if (k.Seat >= SeatCount)
      continue;
    g.Memory.Passed.push_back(k);
    g.Hand(k.Seat).push_back(CardOfNum(k.Num));
    if (k.Seat == Human)
      SortBySuit(g.Hand(Human));
    s.Emit(PassedCardJoined{.Joined = {.Card = k.Num, .Seat = k.Seat}});
  }
  g.DeskCards.clear();
  s.Emit(PassClosed{});
  Declare(s);
  return true;
}

QuestionRequest ContractRequest(const GameState& g) {
  return HumanContractRequest(g.Bid, g.Hand(Human));
}

void AnswerContract(Steps& s, QuestionAnswer answer) {
  GameState& g = s.game;
  g.Bid = TrackValue(OfferedAnswer(ContractRequest(g), answer).Position);
  s.Emit(ContractDeclared{.Seat = g.Declarer, .Contract = g.Bid});
  StartTricks(s);
}

}  // namespace drevik::flow
