#pragma once

#include "game/driver_state.h"
#include "game/game_state.h"
#include "game/random.h"
#include "game/table.h"
#include "game/table_view.h"
#include "game/throw_in_offer.h"

namespace drevik {

// What happens in a deal, for those who keep a record of it (tools, tests).
// Every call comes after the step it names has changed the game.
class DealObserver {
 public:
  virtual ~DealObserver() = default;
  // The cards are dealt and Dealer advanced.
  virtual void Dealt() {}
  // A throw-in was offered; thrown tells whether the deal was thrown in.
  virtual void Refusal(ThrowInOffer /*offer*/, bool /*thrown*/) {}
  // A seat's turn in the auction: its bid, or 0 for a pass.
  virtual void BidMade(int /*seat*/, int /*value*/) {}
  // The auction or the golden round has fixed the declarer.
  virtual void DeclarerFixed(int /*seat*/, int /*bid*/) {}
  // The two passed cards, in the order they reached the desk.
  virtual void Passed(int /*first*/, int /*second*/) {}
  virtual void Contract(int /*bid*/) {}
  // A card reached the desk; marriageSuit is the marriage it declared, or 0.
  virtual void CardPlayed(int /*seat*/, int /*num*/, int /*marriageSuit*/) {}
  virtual void TrickTaken(int /*winner*/, int /*points*/) {}
};

// What every handler of the deal works on: the game, its screen and its chance.
struct Session {
  GameState& game;
  DriverState& driver;
  TableView& view;
  Table& table;
  Random& random;
  DealObserver* observer = nullptr;
};

// A deal stops at once when the window closes or a new game begins.
inline bool Stopped(const DriverState& driver) {
  return driver.Quitting || driver.StopDeal;
}

}  // namespace drevik
