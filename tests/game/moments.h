#pragma once

#include <algorithm>
#include <cstdint>
#include <string>

#include "tests/game/table_fixture.h"

namespace drevik::test {

// The game and the table as they stood right after the first event of one
// kind while it watches the fixture: one step runs on through the computers'
// turns, which change again what the human's decision did.
struct SeenAt {
  SeenAt(TableFixture& fixture, std::size_t kind) : f(fixture) {
    f.onEvent = [this, kind](const Event& event) {
      if (seen || event.index() != kind)
        return;
      seen = true;
      game = f.shown;
      table = f.table;
    };
  }
  ~SeenAt() { f.onEvent = nullptr; }
  SeenAt(const SeenAt&) = delete;
  SeenAt& operator=(const SeenAt&) = delete;

  TableFixture& f;
  bool seen = false;
  GameState game;
  FakeTable table;
};

// The human is to play in trick trickNo with the table laid out; the computers'
// hands are there for the cards they play after the human's.
inline void HumansTurn(TableFixture& f, const std::string& my, int trickNo,
                       const std::string& left = "9D JD QD KD 10D AD 9C",
                       const std::string& right = "JC QC KC 10C AC JH AH") {
  f.SetHands(my, left, right);
  f.game.TrickNo = static_cast<std::uint8_t>(trickNo);
  f.game.Turn = Human;
  f.game.Waiting = Wait::Card;
}

// Trick trickNo - 1 lies on the desk, taken by winner: "Дальше" sweeps it and
// the winner leads trick trickNo.
inline void TrickOnDesk(TableFixture& f, int winner, int trickNo) {
  f.game.DeskCards = {CardNamed("JH", LeftSeat), CardNamed("QH", RightSeat),
                      CardNamed("10H", Human)};
  f.game.TrickNo = static_cast<std::uint8_t>(trickNo - 1);
  f.game.PassCount = 2;
  f.game.Turn = static_cast<std::uint8_t>(winner);
  f.game.Waiting = Wait::NextTrick;
}

inline bool Holds(const CardList& list, const std::string& name) {
  return std::any_of(list.begin(), list.end(), [&](const Card& k) { return k.Num == Num(name); });
}

// Did the table ever show this effect (a line of its log)?
inline bool Logged(const FakeTable& table, const std::string& line) {
  return std::find(table.log.begin(), table.log.end(), line) != table.log.end();
}

}  // namespace drevik::test
