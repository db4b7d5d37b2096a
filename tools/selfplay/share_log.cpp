/*
 * Collects predicted shares while the deal is bid and pairs them with its result. Before adds
 * shares at the human's decisions, Happened clears them when a deal starts and keeps the declarer
 * and their points after the last trick, and FinishDeal turns them into text lines.
 */
#include "tools/selfplay/share_log.h"

#include <algorithm>
#include <cstdio>
#include <variant>

#include "game/classic/hand_value.h"
#include "game/model/bid.h"
#include "game/model/scoring.h"
#include "game/strong/strong_bidding.h"

namespace drevik::selfplay {

void ShareLog::Weighed(ShareKind kind, const GameState& game, const std::vector<int>& points,
                       int from, int to) {
  if (points.empty())
    return;
  // Seats counted on from the dealer: with the human at 0 and the dealer at 2, (0 - 2 + 3) % 3
  // gives place 1.
  const int place = (Human - game.Dealer + SeatCount) % SeatCount;
  // A bid passes the same value for both ends and so adds one share; a contract adds one for each
  // step.
  for (int contract = from; contract <= to; contract += BidStep)
    shares_.push_back({kind, contract, place, MadeShare(points, contract)});
}

void ShareLog::Before(const GameState& game) {
  const int most = MaxBid(game.Hand(Human));
  // The opening bid is the dealer's without a choice; a barrel's contract is its finish.
  if (game.Waiting == Wait::Bid && game.AuctionTurn > 0 && game.Bid + BidStep <= most)
    Weighed(ShareKind::Bid, game, BidPoints(game, Human), game.Bid + BidStep, game.Bid + BidStep);
  else if (game.Waiting == Wait::Contract && game.Score(Human).Score < Barrel)
    Weighed(ShareKind::Contract, game, ContractPoints(game, Human), game.Bid,
            std::max(game.Bid, most));
}

void ShareLog::Happened(const Event& event, const GameState& now) {
  if (std::holds_alternative<DealStarted>(event)) {
    shares_.clear();
    declarer_ = -1;
  } else if (std::holds_alternative<TrickTaken>(event) && now.TrickNo == TricksPerDeal) {
    declarer_ = now.Declarer;
    points_ = now.Points(now.Declarer);
  }
}

std::string ShareLog::FinishDeal() {
  std::string lines;
  // A deal that never reached its last trick still has -1 here and gives no lines.
  if (declarer_ != Human)
    return lines;
  for (const Share& s : shares_) {
    char line[96];
    std::snprintf(line, sizeof line, "%d %d %d %d %.4f %d %d\n", static_cast<int>(s.Kind),
                  ContractSizeOf(s.Contract), s.Place, ShareBinOf(s.Value), s.Value, s.Contract,
                  points_ >= s.Contract ? 1 : 0);
    lines += line;
  }
  return lines;
}

}  // namespace drevik::selfplay
