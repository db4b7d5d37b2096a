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
  // Copied before Prikup is cleared below, so the memory keeps the shown cards after they join the
  // hand.
  g.Memory.ShownPrikup = g.Prikup;
  for (const Card& k : g.Prikup) {
    g.Hand(declarer).push_back(k);
    taken.Cards.push_back(k.Num);
  }
  g.Prikup.clear();
  if (PersonAt(g, declarer))
    SortBySuit(g.Hand(declarer));
  s.Emit(taken);
}

// A computer declarer puts its two cards on the desk, in seat order, for the
// people they go to to take; with none among them the pass closes at once.
void ComputerPass(Steps& s, int declarer) {
  GameState& g = s.game;
  CardList& hand = g.Hand(declarer);
  const std::array<int, SeatCount> pass = PlayerPass(g, declarer);
  // These cards do not go through PassCard, so the count is set here; FinishPass refuses at 1 or
  // less.
  g.PassCount = 2;
  PassStarted started{.Declarer = static_cast<std::uint8_t>(declarer)};
  bool personTakes = false;
  for (int to = 0; to < SeatCount; ++to) {
    if (to == declarer)
      continue;
    personTakes = personTakes || PersonAt(g, to);
    // The choice is indexed by the receiving seat; the declarer's own entry is skipped above.
    const int num = pass[static_cast<std::size_t>(to)];
    RemoveCard(hand, num);
    Card k = CardOfNum(num);
    k.Seat = static_cast<std::uint8_t>(to);
    g.DeskCards.push_back(k);
    started.Given.push_back({.Card = k.Num, .Seat = k.Seat});
  }
  g.Waiting = Wait::TakeCards;
  s.Emit(started);
  // FinishPass does not look at Waiting, so it can close the pass straight away and run on into
  // the contract.
  if (!personTakes)
    FinishPass(s);
}

void StartPass(Steps& s) {
  GameState& g = s.game;
  GivePrikup(s);
  if (PersonAt(g, g.Declarer)) {
    g.Waiting = Wait::Pass;
    s.Emit(PassStarted{.Declarer = g.Declarer});
  } else {
    ComputerPass(s, g.Declarer);
  }
}

// The contract: a person is asked; a computer declares by its rule.
void Declare(Steps& s) {
  GameState& g = s.game;
  // In a golden deal even a person is not asked: the bid set by GoldenDeclarer stands as the
  // contract.
  if (!IsGolden(g) && PersonAt(g, g.Declarer)) {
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
  // When resuming, offers up to and including the answered one are skipped. After TwoNinesInPrikup
  // only PrikupUnder5 is left; after PrikupUnder5 none is, and the pass starts.
  bool past = after == nullptr;
  for (const auto& [rule, reason] : offers) {
    if (!past) {
      past = reason == after->Reason;
      continue;
    }
    const ThrowInOffer offer{reason, g.Declarer};
    if (!g.Rules.test(rule) || !ThrowInAllowed(g, offer))
      continue;
    if (PersonAt(g, offer.Seat)) {
      g.Offer = offer;
      g.Waiting = Wait::ThrowIn;
      return;
    }
    // True means the deal was thrown in and its cards cleared, so StartPass must not be reached.
    if (ResolveOffer(s, offer, ClassicRefuses(g, offer)))
      return;
  }
  StartPass(s);
}

// The declarer's first card goes to the next seat (the left of it), the second to the one after.
Refusal PassCard(Steps& s, int num) {
  GameState& g = s.game;
  CardList& hand = g.Hand(g.Declarer);
  if (g.PassCount > 1)
    return Refusal::NotInWait;
  if (!HoldsCard(hand, num))
    return Refusal::NoSuchCard;
  // Counted before the seat is chosen, so 1 means the first card. Both refusals come earlier and
  // leave hand and desk untouched.
  ++g.PassCount;
  RemoveCard(hand, num);
  Card k = CardOfNum(num);
  const int left = NextSeat(g.Declarer);
  k.Seat = static_cast<std::uint8_t>(g.PassCount == 1 ? left : NextSeat(left));
  g.DeskCards.push_back(k);
  s.Emit(CardPassed{.Passed = {.Card = k.Num, .Seat = k.Seat}});
  // The second card does not close the pass: the wait stays Pass until FinishPass, so the declarer
  // can still take the cards back.
  return Refusal::None;
}

Refusal TakeBack(Steps& s) {
  GameState& g = s.game;
  if (g.DeskCards.empty())
    return Refusal::NotInWait;
  CardList& hand = g.Hand(g.Declarer);
  PassTakenBack back;
  for (const Card& k : g.DeskCards) {
    // Every passed card returns, one or two. Building each afresh from its number leaves behind
    // the receiver's seat it carried on the desk.
    hand.push_back(CardOfNum(k.Num));
    back.Cards.push_back(k.Num);
  }
  SortBySuit(hand);
  g.DeskCards.clear();
  // Reset along with the desk, so that the next card passed goes to the left seat again.
  g.PassCount = 0;
  s.Emit(back);
  return Refusal::None;
}

Refusal FinishPass(Steps& s) {
  GameState& g = s.game;
  if (g.PassCount <= 1)
    return Refusal::NotInWait;
  s.Button(ButtonId::Next, false);
  const int declarer = g.Declarer;
  if (PersonAt(g, declarer))
    SortBySuit(g.Hand(declarer));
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
    // The memory keeps the card with its receiver's seat, while the hand gets a fresh one without
    // it.
    g.Memory.Passed.push_back(k);
    g.Hand(k.Seat).push_back(CardOfNum(k.Num));
    if (PersonAt(g, k.Seat))
      SortBySuit(g.Hand(k.Seat));
    s.Emit(PassedCardJoined{.Joined = {.Card = k.Num, .Seat = k.Seat}});
  }
  // Cleared only after the loop, which still reads the desk, and before Declare, which may run on
  // into the tricks.
  g.DeskCards.clear();
  s.Emit(PassClosed{});
  Declare(s);
  return Refusal::None;
}

QuestionRequest ContractRequest(const GameState& g) {
  return HumanContractRequest(g.Bid, g.Hand(g.Declarer));
}

void AnswerContract(Steps& s, QuestionAnswer answer) {
  GameState& g = s.game;
  // The request is built from the auction's bid, still in g.Bid, before the contract overwrites
  // it. Only the position counts here; unlike a bid, a contract cannot be passed.
  g.Bid = TrackValue(OfferedAnswer(ContractRequest(g), answer).Position);
  s.Emit(ContractDeclared{.Seat = g.Declarer, .Contract = g.Bid});
  StartTricks(s);
}

}  // namespace drevik::flow
