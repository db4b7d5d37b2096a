#include "game/model/game_summary.h"

#include <cmath>

#include "game/model/player_kind.h"
#include "game/model/scoring.h"

namespace drevik {

std::optional<GameSummary> SummaryOf(const GameState& game) {
  if (!game.GameOver || game.Sheet.empty())
    return std::nullopt;
  GameSummary s;
  // Only the declarer can leave the barrel, so one seat wins; the order of seats breaks
  // a tie of damaged standings.
  for (int seat = 1; seat < SeatCount; ++seat) {
    if (game.Score(seat).Score > game.Score(s.Winner).Score)
      s.Winner = seat;
  }
  s.WinnerScore = game.Score(s.Winner).Score;
  s.RunnerUp = NextSeat(s.Winner);
  const int other = NextSeat(s.RunnerUp);
  if (game.Score(other).Score > game.Score(s.RunnerUp).Score)
    s.RunnerUp = other;
  s.Margin = s.WinnerScore - game.Score(s.RunnerUp).Score;
  if (IsPerson(game.Players, Human) && game.Player.Games > 0) {
    const MemberRecord& p = game.Player;
    GameSummary::Club club{.Result = GameResult(game), .RatingAfter = p.Rating};
    // The rating as UpdatePlayer gave it before this game: halves to the even neighbour.
    const std::int32_t earlier = p.Games - 1;
    club.RatingBefore =
        earlier > 0 ? static_cast<std::int32_t>(std::nearbyint(
                          static_cast<double>(std::int64_t{p.Result} - club.Result) / earlier))
                    : 0;
    s.Member = club;
  }
  return s;
}

}  // namespace drevik
