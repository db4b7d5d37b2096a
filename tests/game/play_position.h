#pragma once

#include "game/model/game_state.h"
#include "tests/card_text.h"

namespace drevik::test {

// A trick position as a computer seat meets it: its hand, the played pile and the desk.
struct Position {
  int seat = LeftSeat;
  const char* hand = "";
  const char* played = "";
  // The desk in order of play; each card's Seat is the seat that played it.
  const char* desk = "";
  int trump = 0;
  int trickNo = 2;
  bool noFirstMarriage = true;  // Rules bit 3
  int declarer = 0;
};

// The seat before `seat`, which led when `seat` is second.
constexpr int SeatBefore(int seat) {
  return seat == 0 ? 2 : seat - 1;
}

inline GameState GameAt(const Position& p) {
  GameState g;
  g.Rules = IntToRules(DefaultRules);
  g.Rules.set(RuleNoFirstMarriage, p.noFirstMarriage);
  g.Hand(p.seat) = Cards(p.hand);
  g.Played = Cards(p.played);
  g.DeskCards = Cards(p.desk);
  // The desk's last card was played by the seat before this one, and so on back.
  int who = p.seat;
  for (auto it = g.DeskCards.rbegin(); it != g.DeskCards.rend(); ++it) {
    who = SeatBefore(who);
    it->Seat = static_cast<std::uint8_t>(who);
  }
  g.Trump = static_cast<std::uint8_t>(p.trump);
  g.TrickNo = static_cast<std::uint8_t>(p.trickNo);
  g.Declarer = static_cast<std::uint8_t>(p.declarer);
  return g;
}

}  // namespace drevik::test
