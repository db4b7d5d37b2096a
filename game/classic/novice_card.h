#pragma once

#include "game/model/game_state.h"

namespace drevik {

// The novice plays as the classic player but now and then takes a weaker card:
// in about one position in NoviceSlipOdds where it has a choice, the legal card
// next below the classic player's in the trick's terms (its points, a trump's
// above any other suit's). Which positions is told by a hash of the position
// itself, so a replayed or undone deal meets the same cards.
inline constexpr int NoviceSlipOdds = 3;

// The card the novice at seat plays where the classic player would play
// classicNum: that card, or the weaker one when it slips here and has one.
int NoviceCard(const GameState& game, int seat, int classicNum);

}  // namespace drevik
