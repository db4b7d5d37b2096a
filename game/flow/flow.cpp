#include "game/flow/flow.h"

#include "game/flow/flow_steps.h"
#include "game/model/trick.h"

namespace drevik {

using flow::Steps;

Phase PhaseOf(const GameState& game) {
  switch (game.Waiting) {
    case Wait::Deal:
      return game.GameOver && !game.Sheet.empty() ? Phase::GameOver : Phase::DealOver;
    case Wait::ThrowIn:
      return Phase::ThrowIn;
    case Wait::Bid:
      return Phase::Bidding;
    case Wait::Pass:
    case Wait::TakeCards:
      return Phase::Pass;
    case Wait::Contract:
      return Phase::Contract;
    case Wait::Card:
    case Wait::Marriage:
    case Wait::NextTrick:
      return Phase::Tricks;
  }
  return Phase::DealOver;
}

std::optional<QuestionRequest> PendingQuestion(const GameState& game) {
  QuestionRequest request;
  switch (game.Waiting) {
    case Wait::Bid:
      return flow::BidRequest(game);
    case Wait::Contract:
      return flow::ContractRequest(game);
    case Wait::ThrowIn:
      request.Mode = game.Offer.Mode();
      return request;
    case Wait::Marriage:
      request.Mode = Question::Marriage;
      return request;
    default:
      return std::nullopt;
  }
}

CardList PlayableCards(const GameState& game) {
  CardList cards;
  if (game.Waiting != Wait::Card)
    return cards;
  const CardList& hand = game.Hand(Human);
  for (const Card& k : hand) {
    if (IsLegalCard(hand, k, game.DeskCards, game.Trump))
      cards.push_back(k);
  }
  return cards;
}

namespace {

bool Answer(Steps& s, Decision d) {
  const QuestionAnswer answer{d.Ok, d.Value};
  switch (s.game.Waiting) {
    case Wait::ThrowIn:
      flow::AnswerThrowIn(s, d.Ok);
      return true;
    case Wait::Bid:
      flow::AnswerBid(s, answer);
      return true;
    case Wait::Contract:
      flow::AnswerContract(s, answer);
      return true;
    case Wait::Marriage:
      flow::AnswerMarriage(s, d.Ok);
      return true;
    default:
      return false;
  }
}

bool CardClicked(Steps& s, int num) {
  const GameState& g = s.game;
  switch (g.Waiting) {
    case Wait::Pass:
      return flow::PassCard(s, num);
    case Wait::Card:
      return flow::HumanCard(s, num);
    case Wait::TakeCards:
      // The card passed to the human takes the pass like "Берем".
      for (const Card& k : g.DeskCards) {
        if (k.Num == num && k.Seat == Human)
          return flow::FinishPass(s);
      }
      return false;
    default:
      return false;
  }
}

bool Next(Steps& s) {
  switch (s.game.Waiting) {
    case Wait::Pass:
    case Wait::TakeCards:
      return flow::FinishPass(s);
    case Wait::NextTrick:
      return flow::NextTrick(s);
    default:
      return false;
  }
}

}  // namespace

bool Apply(GameState& game, Decision decision, EventSink* out) {
  Steps s{game, out};
  switch (decision.What) {
    case Decision::Kind::NewGame:
      flow::NewGame(s);
      return true;
    case Decision::Kind::Deal:
      if (game.Waiting != Wait::Deal)
        return false;
      flow::DealCards(s);
      return true;
    case Decision::Kind::Answer:
      return Answer(s, decision);
    case Decision::Kind::Card:
      return CardClicked(s, decision.Value);
    case Decision::Kind::Next:
      return Next(s);
    case Decision::Kind::TakeBack:
      return game.Waiting == Wait::Pass && flow::TakeBack(s);
  }
  return false;
}

}  // namespace drevik
