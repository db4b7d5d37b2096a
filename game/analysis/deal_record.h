#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "game/model/card.h"
#include "game/model/game_state.h"

namespace drevik {

// One decision of a deal, by any seat.
struct DealAction {
  enum class Kind : std::uint8_t {
    Bid,       // Seat bids Value, 0 for a pass
    ThrowIn,   // Seat throws the deal in for the ThrowInReason Value
    Pass,      // declarer Seat passes card Value to seat To
    Contract,  // declarer Seat plays Value
    Card       // Seat plays card Value
  };
  Kind What = Kind::Bid;
  std::uint8_t Seat = 0;
  std::uint8_t To = 0;
  std::int32_t Value = 0;
  friend bool operator==(const DealAction&, const DealAction&) = default;
};

// A deal as it was played, so that it can be played again, analysed and passed
// on: the game at its deal button, the cards as they lay after the shuffle, and
// every decision of every seat so far.
struct RecordedDeal {
  // Waiting for the deal, with the chance as the shuffle left it, so that the
  // deal's table talk comes again too.
  GameState Start;
  std::array<std::uint8_t, CardCount> Deck{};
  std::vector<DealAction> Actions;
  friend bool operator==(const RecordedDeal& a, const RecordedDeal& b) {
    return a.Deck == b.Deck && a.Actions == b.Actions;
  }
};

// The decisions of the deal in game, in progress or over, as its log, its
// memory and the cards on the desk keep them.
std::vector<DealAction> ActionsOfDeal(const GameState& game);

// The record of the deal in game. beforeDeal is the game at the deal's button
// where it is known (one whose shuffle deals other cards is of another deal,
// and left alone); without it the start is made from game itself, whose
// standings stand as before the deal until the deal is scored. Nothing when no
// deal has been dealt.
std::optional<RecordedDeal> RecordOfDeal(const GameState& game, const GameState* beforeDeal);

// Has the deal in game been dealt, and not thrown in?
bool HasDeal(const GameState& game);

}  // namespace drevik
