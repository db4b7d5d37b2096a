/*
 * Condenses a game state into the plain records that a member's history keeps. Deals, scored or
 * thrown in, start from the same common part, and each kind then adds its own fields; a finished
 * game gets a separate record. The functions only read the state, so the result depends on calling
 * them at the right moment: a scored deal needs its row already on the score sheet, and a
 * thrown-in deal needs the dealer already stepped back.
 */
#include "history/deal_record.h"

#include <algorithm>
#include <chrono>

#include "common/cp1251.h"
#include "game/model/player_kind.h"
#include "game/model/scoring.h"

namespace drevik {
namespace {

// People are looked for first, so one person at either side seat decides the answer whatever the
// other seat's kind is.
Opponents OpponentsOf(const SeatPlayers& players) {
  if (IsPerson(players, LeftSeat) || IsPerson(players, RightSeat))
    return Opponents::People;
  const PlayerKind left = players.Kinds[LeftSeat], right = players.Kinds[RightSeat];
  if (left != right)
    return Opponents::Mixed;
  switch (left) {
    case PlayerKind::Classic:
      break;
    case PlayerKind::Strong:
      return Opponents::Strong;
    case PlayerKind::Master:
      return Opponents::Master;
    case PlayerKind::Novice:
      return Opponents::Novice;
  }
  return Opponents::Classic;
}

std::string AuctionOf(const DealLog& log) {
  std::string auction;
  for (const LogEntry& entry : log) {
    if (entry.What != LogEntry::Kind::Bid)
      continue;
    if (!auction.empty())
      auction += ' ';
    auction += std::to_string(entry.Seat) + ':' + std::to_string(entry.Value);
  }
  return auction;
}

// What is common to every finished deal.
DealRecord DealOf(const GameState& now, std::int64_t when) {
  DealRecord deal;
  deal.Member = HistoryName(now.Player);
  deal.When = when;
  deal.Rules = RulesToInt(now.Rules);
  deal.Against = OpponentsOf(now.Players);
  deal.Dealer = static_cast<std::uint8_t>(now.Dealer);
  deal.Auction = AuctionOf(now.Log);
  deal.Golden = IsGolden(now);
  deal.SheetRows = static_cast<std::int32_t>(now.Sheet.size());
  for (int seat = 0; seat < SeatCount; ++seat)
    deal.Seats[static_cast<std::size_t>(seat)].Score = now.Score(seat).Score;
  return deal;
}

// The standing a score-sheet cell stands for: a cell of the barrel holds no number.
std::int32_t CellScore(const ScoreCell& cell) {
  return cell.Kind >= KindBarrel1 && cell.Kind <= KindBarrel3 ? Barrel : cell.Value;
}

}  // namespace

Opponents StoredOpponents(std::int64_t value) {
  // The range is tested before the cast, which would otherwise wrap to eight bits and turn 256
  // into 0, Classic.
  return value >= 0 && value < OpponentKinds ? static_cast<Opponents>(value) : Opponents::Mixed;
}

std::string HistoryName(const MemberRecord& member) {
  // The stored length is capped at the array's size, so a larger one cannot make the read run past
  // the characters.
  const std::size_t length = std::min<std::size_t>(member.Name.Length, member.Name.Chars.size());
  return FromCp1251({member.Name.Chars.data(), length});
}

DealRecord ScoredDeal(const GameState& now, std::int64_t when) {
  DealRecord deal = DealOf(now, when);
  deal.Declarer = now.Declarer;
  deal.Contract = now.Bid;
  // A deal worth 0 to the declarer counts as not made, just like a negative one.
  deal.Made = now.Points(now.Declarer) > 0;
  const std::size_t rows = now.Sheet.size();
  for (int seat = 0; seat < SeatCount; ++seat) {
    SeatResult& result = deal.Seats[static_cast<std::size_t>(seat)];
    const auto column = static_cast<std::size_t>(ScoreColumn(seat));
    // The last row is this deal's own, so the standing before it is in the row above. With one row
    // the deal was the game's first and the standing was 0.
    const std::int32_t before = rows >= 2 ? CellScore(now.Sheet[rows - 2].Cells[column]) : 0;
    result.Points = now.Points(seat);
    result.Kind = rows >= 1 ? now.Sheet.back().Cells[column].Kind : KindScore;
    result.Bolt = before < Barrel && result.Points == 0;
    result.Reached = result.Kind >= KindBarrel1 && result.Kind <= KindBarrel3;
    result.Finished = result.Kind == KindFinished;
    // Relies on the Score that DealOf has already filled in, the standing after the deal.
    result.Fell = before >= Barrel && result.Score < Barrel;
  }
  return deal;
}

DealRecord ThrownInDeal(const GameState& now, ThrowInOffer offer, std::int64_t when) {
  DealRecord deal = DealOf(now, when);
  // The thrown-in deal's dealer deals again: the game has already stepped back to the one before.
  deal.Dealer = static_cast<std::uint8_t>(NextSeat(now.Dealer));
  deal.ThrownIn = true;
  deal.ThrowInSeat = offer.Seat;
  deal.ThrowInReason = static_cast<std::uint8_t>(offer.Reason);
  // Declarer and contract come from the log here; if it has several such entries the last one
  // counts, and with none both stay 0.
  for (const LogEntry& entry : now.Log) {
    if (entry.What == LogEntry::Kind::Declarer) {
      deal.Declarer = entry.Seat;
      deal.Contract = entry.Value;
    }
  }
  return deal;
}

GameRecord FinishedGame(const GameState& now, std::int64_t when) {
  GameRecord game;
  game.Member = HistoryName(now.Player);
  game.When = when;
  game.SheetRows = static_cast<std::int32_t>(now.Sheet.size());
  game.Won = now.Score(Human).Score >= GameTarget;
  game.Result = GameResult(now);
  game.Rating = now.Player.Rating;
  for (int seat = 0; seat < SeatCount; ++seat)
    game.Scores[static_cast<std::size_t>(seat)] = now.Score(seat).Score;
  return game;
}

std::int64_t SecondsNow() {
  return std::chrono::duration_cast<std::chrono::seconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

}  // namespace drevik
