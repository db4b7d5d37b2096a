#pragma once

#include <cstdint>

#include "game/model/game_state.h"

namespace drevik {

inline constexpr std::int32_t Barrel = 880;
inline constexpr std::int32_t GameTarget = 1000;
inline constexpr std::int32_t Penalty = 120;

// The score that leaves the barrel upwards and wins: 1000, or 1001 where 120 from the barrel
// is not enough.
std::int32_t FinishScore(RuleSwitches rules);

// Rounds deal points to the nearest multiple of 5 (37 -> 35, 38 -> 40, -38 -> -40).
std::int32_t RoundTo5(std::int32_t points);

// Moves one player's standing s by the deal value v and fills his cell.
void ScorePlayer(ScoreCell& cell, Standing& s, std::int32_t v, int seat, int declarer,
                 RuleSwitches rules);

// Scores the finished deal: the deal points become deal values, the standings
// move, a score-sheet row is appended. Returns (and sets) GameOver.
bool ScoreDeal(GameState& game);

// The result of a finished game for the human, by the three final scores.
std::int32_t GameResult(const GameState& game);

// Adds a finished game to the playing member's result, games and rating: the member of
// this program's club plays seat 0.
void UpdatePlayer(GameState& game);

}  // namespace drevik
