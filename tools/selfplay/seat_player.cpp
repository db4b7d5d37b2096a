#include "tools/selfplay/seat_player.h"

#include <algorithm>
#include <stdexcept>

#include "game/classic/novice_card.h"
#include "game/flow/flow.h"
#include "game/flow/hint.h"
#include "game/model/question_answer.h"
#include "game/strong/strong_bidding.h"
#include "game/strong/strong_play.h"

namespace drevik::selfplay {

namespace {

// A bid or contract as the dialog takes it: the track's position, within the
// range it offers; a pass where passing is offered.
Decision Answered(const GameState& game, int value) {
  const QuestionRequest r = *PendingQuestion(game);
  if (value <= 0 && r.CancelEnabled)
    return Decision::Answer(false, r.TrackMin);
  return Decision::Answer(true, std::clamp(TrackPosition(value), r.TrackMin, r.TrackMax));
}

}  // namespace

Decision SeatPlayer::Decide(const GameState& g) {
  switch (g.Waiting) {
    case Wait::Deal:
      return Decision::Deal();
    case Wait::ThrowIn:
      return Decision::Answer(HintFor(g)->Yes);
    case Wait::Marriage:
      return Decision::Answer(false);
    case Wait::Bid:
      return Bid(g);
    case Wait::Contract:
      return Contract(g);
    case Wait::Pass:
      return g.PassCount >= 2 ? Decision::Next() : Pass(g);
    case Wait::TakeCards:
    case Wait::NextTrick:
      return Decision::Next();
    case Wait::Card:
      return Card(g);
  }
  throw std::logic_error("a wait the seat's player does not know");
}

Decision SeatPlayer::Bid(const GameState& g) const {
  const int value =
      Searches(kind_) ? StrongBid(g, g.AuctionTurn, g.Bid, Human, LevelOf(kind_)) : HintFor(g)->Bid;
  return Answered(g, value);
}

Decision SeatPlayer::Contract(const GameState& g) const {
  const int value = Searches(kind_) ? StrongContract(g, Human, LevelOf(kind_)) : HintFor(g)->Bid;
  return Answered(g, value);
}

// The human's first card passed goes to the left seat, the second to the right;
// both are chosen from the whole hand.
Decision SeatPlayer::Pass(const GameState& g) {
  if (g.PassCount == 1)
    return Decision::Card(secondPass_);
  int toLeft = 0, toRight = 0;
  if (Searches(kind_)) {
    const auto pass = StrongPass(g, Human, LevelOf(kind_));
    toLeft = pass[LeftSeat];
    toRight = pass[RightSeat];
  } else {
    const Hint hint = *HintFor(g);
    toLeft = hint.ToLeft;
    toRight = hint.ToRight;
  }
  secondPass_ = toRight;
  return Decision::Card(toLeft);
}

Decision SeatPlayer::Card(const GameState& g) const {
  if (Searches(kind_))
    return Decision::Card(StrongCard(g, Human, LevelOf(kind_)));
  if (kind_ == PlayerKind::Novice)
    return Decision::Card(NoviceCard(g, Human, HintFor(g)->Card));
  return Decision::Card(HintFor(g)->Card);
}

}  // namespace drevik::selfplay
