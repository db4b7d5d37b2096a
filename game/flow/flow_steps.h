#pragma once

// The steps of a game between the people's decisions, shared by the flow's files.
// Each runs on until a person must decide and leaves Waiting set for it.

#include "game/flow/flow.h"
#include "game/flow/record_in_log.h"

namespace drevik::flow {

inline constexpr int PrikupShowMs = 1000;

// The game being stepped and where its events go.
struct Steps {
  GameState& game;
  EventSink* out;

  void Emit(const Event& event) const {
    RecordInLog(game.Log, event, game);
    // A new log, new lines.
    if (game.Log.empty())
      game.Said.clear();
    if (out)
      out->Happened(event, game);
  }
  void Text(TextId label, Talk words) const { Emit(TextShown{.Label = label, .Words = words}); }
  void Button(ButtonId id, bool shown) const { Emit(ButtonShown{.Button = id, .Shown = shown}); }
};

// flow_deal.cpp
void NewGame(Steps& s);
void DealCards(Steps& s);
// Deals the deck as it lies, without a shuffle.
void DealDeck(Steps& s);
void AnswerThrowIn(Steps& s, bool thrown);

// flow_auction.cpp
void StartAuction(Steps& s);
void AnswerBid(Steps& s, QuestionAnswer answer);
QuestionRequest BidRequest(const GameState& game);

// flow_pass.cpp
void ShowPrikup(Steps& s);  // then the prikup's throw-in offers
void ContinuePrikupOffers(Steps& s, const ThrowInOffer* after);
Refusal PassCard(Steps& s, int num);
Refusal TakeBack(Steps& s);
Refusal FinishPass(Steps& s);
void AnswerContract(Steps& s, QuestionAnswer answer);
QuestionRequest ContractRequest(const GameState& game);

// flow_tricks.cpp
void StartTricks(Steps& s);
Refusal PlayCard(Steps& s, int num);  // the card of the seat whose turn it is
void AnswerMarriage(Steps& s, bool wanted);
Refusal NextTrick(Steps& s);

// A person plays the seat: the game waits for its decisions.
inline bool PersonAt(const GameState& game, int seat) {
  return IsPerson(game.Players, seat);
}

// Resolves a throw-in offer: true when the deal was thrown in and is over.
bool ResolveOffer(Steps& s, ThrowInOffer offer, bool thrown);

}  // namespace drevik::flow
