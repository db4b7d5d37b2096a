#include "game/model/scoring.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace drevik {

namespace {

// A damaged record may hold totals at the edge of their range: they stop there
// rather than wrap round.
std::int32_t Saturated(std::int64_t v) {
  using Limits = std::numeric_limits<std::int32_t>;
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, Limits::min(), Limits::max()));
}

void ScoreBelowBarrel(ScoreCell& cell, Standing& s, std::int32_t v, RuleSwitches rules) {
  if (s.Score + v >= Barrel) {
    ++s.Barrels;
    s.Bolts = 0;
    s.Score = Barrel;
    cell.Kind = static_cast<std::uint8_t>(s.Barrels + 1);
    return;
  }
  s.Bolts = v == 0 ? static_cast<std::uint8_t>(s.Bolts + 1) : 0;
  if (rules.test(RuleThreeBolts) && s.Bolts == 3) {
    s.Bolts = 0;
    s.Score -= Penalty;
    cell.Kind = KindScore;
  } else {
    s.Score += v;
    cell.Kind = v == 0 ? KindBolt : KindScore;
  }
  cell.Value = s.Score;
}

void ScoreOnBarrel(ScoreCell& cell, Standing& s, std::int32_t v, bool isDeclarer,
                   RuleSwitches rules) {
  const std::int32_t finish = FinishScore(rules);
  if (isDeclarer && s.Score + v >= finish) {
    s.Score = finish;
    cell.Value = finish;
    cell.Kind = KindFinished;
    return;
  }
  ++s.Bolts;
  cell.Kind = KindScore;
  if (s.Bolts == 3 || v < 0) {
    if (s.Barrels == 3) {
      s.Barrels = 0;
      s.Score = 0;
    } else if (v < 0 && -v > Penalty) {
      s.Score += v;
    } else {
      s.Score -= Penalty;
    }
    s.Bolts = 0;
  } else {
    cell.Kind = KindOnBarrel;
  }
  cell.Value = s.Score;
}

}  // namespace

std::int32_t FinishScore(RuleSwitches rules) {
  return rules.test(RuleFinish120) ? GameTarget : GameTarget + 1;
}

std::int32_t RoundTo5(std::int32_t points) {
  // Integer points never give a quotient ending in .5, so the direction of halves is moot.
  return static_cast<std::int32_t>(std::lround(points / 5.0)) * 5;
}

void ScorePlayer(ScoreCell& cell, Standing& s, std::int32_t v, int seat, int declarer,
                 RuleSwitches rules) {
  if (s.Score < Barrel) {
    ScoreBelowBarrel(cell, s, v, rules);
  } else {
    ScoreOnBarrel(cell, s, v, seat == declarer, rules);
  }
}

bool ScoreDeal(GameState& game) {
  ScoreRow& row = game.Sheet.emplace_back();
  row.Declarer = static_cast<std::int8_t>(game.Declarer);
  row.Contract = game.Bid;
  std::int32_t& declared = game.Points(game.Declarer);
  row.Result = declared >= game.Bid ? ContractResult::Made : ContractResult::Failed;
  declared = declared >= game.Bid ? game.Bid : -game.Bid;

  const int m = IsGolden(game) ? 2 : 1;
  for (int seat = 0; seat < SeatCount; ++seat) {
    game.Points(seat) = RoundTo5(game.Points(seat)) * m;
  }
  for (int seat = 0; seat < SeatCount; ++seat) {
    ScorePlayer(row.Cells[ScoreColumn(seat)], game.Score(seat), game.Points(seat), seat,
                game.Declarer, game.Rules);
  }
  game.GameOver = game.Score(Human).Score >= GameTarget ||
                  game.Score(LeftSeat).Score >= GameTarget ||
                  game.Score(RightSeat).Score >= GameTarget;
  return game.GameOver;
}

std::int32_t GameResult(const GameState& game) {
  if (game.Score(Human).Score >= GameTarget) {
    return (GameTarget - game.Score(LeftSeat).Score) + (GameTarget - game.Score(RightSeat).Score);
  }
  return game.Score(Human).Score - GameTarget;
}

void UpdatePlayer(GameState& game) {
  MemberRecord& p = game.Player;
  p.Result = Saturated(std::int64_t{p.Result} + GameResult(game));
  p.Games = Saturated(std::int64_t{p.Games} + 1);
  if (p.Games <= 0) {  // only a damaged record gets here; keep the rating defined
    p.Rating = 0;
    return;
  }
  // Halves go to the even neighbour: -401 / 2 gives -200.
  p.Rating = static_cast<std::int32_t>(std::nearbyint(static_cast<double>(p.Result) / p.Games));
}

}  // namespace drevik
