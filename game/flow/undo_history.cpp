#include "game/flow/undo_history.h"

#include "game/flow/flow.h"

namespace drevik {

namespace {

bool OnePerson(const SeatPlayers& players) {
  return players.People != 0 && (players.People & (players.People - 1)) == 0;
}

bool TakesBack(Wait wait, Decision::Kind what) {
  using Kind = Decision::Kind;
  switch (wait) {
    case Wait::ThrowIn:
    case Wait::Bid:
    case Wait::Contract:
      return what == Kind::Answer;
    case Wait::Pass:
      return what == Kind::Card || what == Kind::TakeBack;
    case Wait::Card:
      return what == Kind::Card;
    default:
      return false;
  }
}

}  // namespace

void UndoHistory::Applied(const GameState& before, Decision decision, const GameState& after) {
  const bool newDeal =
      decision.What == Decision::Kind::Deal || decision.What == Decision::Kind::NewGame;
  if (decision.What == Decision::Kind::Deal)
    dealStart_ = before;
  else if (decision.What == Decision::Kind::NewGame)
    dealStart_.reset();
  if (newDeal || after.GameOver || !OnePerson(after.Players)) {
    states_.clear();
    return;
  }
  // A card the rules refuse changes only the table talk: nothing to take back.
  const int seat = AskedSeat(before);
  const bool moved = after.Waiting != before.Waiting ||
                     after.Hand(seat).size() != before.Hand(seat).size() ||
                     after.AuctionTurn != before.AuctionTurn;
  if (moved && TakesBack(before.Waiting, decision.What))
    states_.push_back(before);
}

std::optional<GameState> UndoHistory::Undo() {
  if (states_.empty())
    return std::nullopt;
  GameState before = std::move(states_.back());
  states_.pop_back();
  return before;
}

}  // namespace drevik
