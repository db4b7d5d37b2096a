#pragma once

#include <string>
#include <vector>

#include "game/model/game_state.h"
#include "game/strong/share_calibration.h"
#include "game/table/event.h"

namespace drevik::selfplay {

// The auction's shares of seat 0's searching player with what became of them,
// for scripts/calibrate: before each bid that weighs its worlds, the share of
// them that made the next bid; before its contract, the share that made each
// contract it might declare. Once the deal is played, a line for each share
// of a deal seat 0 declared: the cell of the calibration table it falls in
// (kind, size, place, bin), the share, the contract and 1 when the
// declarer's points reached it.
class ShareLog : public EventSink {
 public:
  // Seat 0 is to decide in game.
  void Before(const GameState& game);
  void Happened(const Event& event, const GameState& now) override;
  // The deal's lines; none for a deal seat 0 did not declare or play out.
  std::string FinishDeal();

 private:
  struct Share {
    ShareKind Kind;
    int Contract = 0;
    int Place = 0;
    double Value = 0;
  };
  void Weighed(ShareKind kind, const GameState& game, const std::vector<int>& points, int from,
               int to);

  std::vector<Share> shares_;
  int declarer_ = -1;
  int points_ = 0;
};

}  // namespace drevik::selfplay
