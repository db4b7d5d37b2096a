/*
 * Turns a seat's decision into the next state of the game. Apply checks the seat and the present
 * wait, then hands over to the steps in flow::, which run through the computer players' turns and
 * leave Waiting set for the next person. The phase, the seat asked, the pending question and the
 * playable cards are worked out from the game, chiefly from Waiting, whenever they are wanted, so
 * they cannot fall out of step with it. DealAgain enters the same steps with a given deck. Both
 * entries go through Checked.
 */
#include "game/flow/flow.h"

#include "game/flow/flow_steps.h"
#include "game/model/trick.h"
#include "game/text/state_check.h"

namespace drevik {

using flow::Steps;

Phase PhaseOf(const GameState& game) {
  switch (game.Waiting) {
    case Wait::Deal:
      // NewGame also sets GameOver, but clears Sheet. Without the test of Sheet, a game just begun
      // would count as won, and Step would refuse its first deal with GameWon.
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

// The bid and contract requests come from the same functions AnswerBid and AnswerContract use to
// hold the answer to what was offered.
std::optional<QuestionRequest> PendingQuestion(const GameState& game) {
  QuestionRequest request;
  switch (game.Waiting) {
    case Wait::Bid:
      return flow::BidRequest(game);
    case Wait::Contract:
      return flow::ContractRequest(game);
    case Wait::ThrowIn:
      // The question to the person offered it, in whichever seat.
      request.Mode = ThrowInOffer{game.Offer.Reason, 0}.Mode();
      return request;
    case Wait::Marriage:
      request.Mode = Question::Marriage;
      return request;
    default:
      return std::nullopt;
  }
}

int AskedSeat(const GameState& game) {
  const SeatPlayers& players = game.Players;
  switch (game.Waiting) {
    case Wait::Deal:
      return FirstPerson(players);
    case Wait::ThrowIn:
      return game.Offer.Seat;
    case Wait::Bid:
      return game.AuctionSeat;
    case Wait::Pass:
    case Wait::Contract:
      return game.Declarer;
    case Wait::TakeCards:
      // ComputerPass lays the desk cards in seat order, so the first match is the lowest seat
      // played by a person.
      for (const Card& k : game.DeskCards) {
        if (k.Seat < SeatCount && IsPerson(players, k.Seat))
          return k.Seat;
      }
      return FirstPerson(players);
    case Wait::Card:
    case Wait::Marriage:
      return game.Turn;
    case Wait::NextTrick:
      return IsPerson(players, game.Turn) ? game.Turn : FirstPerson(players);
  }
  return FirstPerson(players);
}

CardList PlayableCards(const GameState& game) {
  CardList cards;
  if (game.Waiting != Wait::Card)
    return cards;
  const CardList& hand = game.Hand(game.Turn);
  for (const Card& k : hand) {
    if (IsLegalCard(hand, k, game.DeskCards, game.Trump))
      cards.push_back(k);
  }
  return cards;
}

namespace {

Refusal Answer(Steps& s, Decision d) {
  const QuestionAnswer answer{d.Ok, d.Value};
  switch (s.game.Waiting) {
    case Wait::ThrowIn:
      flow::AnswerThrowIn(s, d.Ok);
      return Refusal::None;
    case Wait::Bid:
      flow::AnswerBid(s, answer);
      return Refusal::None;
    case Wait::Contract:
      flow::AnswerContract(s, answer);
      return Refusal::None;
    case Wait::Marriage:
      flow::AnswerMarriage(s, d.Ok);
      return Refusal::None;
    default:
      return Refusal::NotInWait;
  }
}

// PassCard and PlayCard need no seat: Step has already found it to be the one asked, the declarer
// or the seat to play.
Refusal CardClicked(Steps& s, int seat, int num) {
  const GameState& g = s.game;
  switch (g.Waiting) {
    case Wait::Pass:
      return flow::PassCard(s, num);
    case Wait::Card:
      return flow::PlayCard(s, num);
    case Wait::TakeCards:
      // The card passed to the seat takes the pass like "Берем".
      for (const Card& k : g.DeskCards) {
        // Both card and seat must match, but FinishPass then hands over the whole pass, not just
        // this card.
        if (k.Num == num && k.Seat == seat)
          return flow::FinishPass(s);
      }
      return Refusal::NoSuchCard;
    default:
      return Refusal::NotInWait;
  }
}

Refusal Next(Steps& s) {
  switch (s.game.Waiting) {
    // FinishPass itself refuses while fewer than two cards are passed.
    case Wait::Pass:
    case Wait::TakeCards:
      return flow::FinishPass(s);
    case Wait::NextTrick:
      return flow::NextTrick(s);
    default:
      return Refusal::NotInWait;
  }
}

Refusal Step(GameState& game, int seat, Decision decision, EventSink* out) {
  if (seat < 0 || seat >= SeatCount)
    return Refusal::NoSuchSeat;
  Steps s{game, out};
  // Comes before the tests of phase and asked seat, because a new game may begin in any wait and
  // is the way on from a won one.
  if (decision.What == Decision::Kind::NewGame) {
    if (seat != FirstPerson(game.Players))
      return Refusal::NotAsked;
    flow::NewGame(s);
    return Refusal::None;
  }
  if (PhaseOf(game) == Phase::GameOver)
    return Refusal::GameWon;
  if (seat != AskedSeat(game))
    return Refusal::NotAsked;
  switch (decision.What) {
    case Decision::Kind::NewGame:
      break;
    case Decision::Kind::Deal:
      if (game.Waiting != Wait::Deal)
        return Refusal::NotInWait;
      flow::DealCards(s);
      return Refusal::None;
    case Decision::Kind::Answer:
      return Answer(s, decision);
    case Decision::Kind::Card:
      return CardClicked(s, seat, decision.Value);
    case Decision::Kind::Next:
      return Next(s);
    case Decision::Kind::TakeBack:
      // The desk also holds cards in TakeCards, but a computer declarer passed those, so the wait
      // must be tested here.
      return game.Waiting == Wait::Pass ? flow::TakeBack(s) : Refusal::NotInWait;
  }
  return Refusal::NotInWait;
}

bool Redeal(GameState& game, const std::array<std::uint8_t, CardCount>& deck, EventSink* out) {
  if (game.Waiting != Wait::Deal)
    return false;
  std::array<bool, CardCount + 1> seen{};
  for (std::uint8_t num : deck) {
    // The range is tested before seen is indexed. CardCount numbers, all from 1 to CardCount and
    // none repeated, must be each card once.
    if (num < 1 || num > CardCount || seen[num])
      return false;
    seen[num] = true;
  }
  // Stored only after the whole deck has passed, so a refusal leaves the game unchanged.
  game.Deck = deck;
  Steps s{game, out};
  flow::DealDeck(s);
  return true;
}

// What step gives, the game stepped by it. Builds with assertions check every step: a state
// of play stays one that play reaches, a consistent position set up by hand stays consistent.
template <typename Stepping>
auto Checked([[maybe_unused]] GameState& game, Stepping step) {
#ifdef NDEBUG
  return step();
#else
  // Taken before the step, which changes the game in place. When ReachOf gives nothing, the step
  // runs unchecked.
  const std::optional<Reach> reach = ReachOf(game);
  const auto result = step();
  if (reach)
    AssertChecked(game, *reach);
  return result;
#endif
}

}  // namespace

Refusal Apply(GameState& game, int seat, Decision decision, EventSink* out) {
  return Checked(game, [&] { return Step(game, seat, decision, out); });
}

bool DealAgain(GameState& game, const std::array<std::uint8_t, CardCount>& deck, EventSink* out) {
  return Checked(game, [&] { return Redeal(game, deck, out); });
}

}  // namespace drevik
