#pragma once

#include <cstdint>

#include "game/model/game_state.h"
#include "game/strong/deal_solver.h"

namespace drevik {

// The classic computer players' cards in an open deal, for the search: they
// follow their rules, which see their own hand, the cards gone and the voids
// the table was shown. The voids shown later in the search are not followed,
// but a suit whose every card is gone is known void for all. The order of a
// hand, which the rules break ties by, is taken as the cards' own.
class ClassicMoves : public MoveRule {
 public:
  explicit ClassicMoves(const GameState& game);
  int Move(const OpenDeal& deal) override;

  // The seats other than seat that classic computer players play, a bit each.
  static std::uint8_t SeatsOf(const GameState& game, int seat);

 private:
  GameState table_;
  std::array<std::array<bool, 5>, SeatCount> voids_{};
};

}  // namespace drevik
