#pragma once

#include <algorithm>
#include <string>

#include "tests/game/table_fixture.h"

namespace drevik::test {

// Steps a fixture's game and keeps the game and the table as they stood right
// after the first event of one kind: one step runs on through the computers'
// turns, which change again what the human's decision did.
struct SeenAt : EventSink {
  SeenAt(TableFixture& fixture, Event::Kind kind) : f(fixture), at(kind) {}

  void Happened(const Event& event, const GameState& now) override {
    f.Happened(event, now);
    if (seen || event.What != at)
      return;
    seen = true;
    game = now;
    table = f.table;
  }

  bool Step(Decision decision) { return Apply(f.game, decision, this); }

  TableFixture& f;
  Event::Kind at;
  bool seen = false;
  GameState game;
  FakeTable table;
};

inline bool Holds(const CardList& list, const std::string& name) {
  return std::any_of(list.begin(), list.end(), [&](const Card& k) { return k.Num == Num(name); });
}

// Did the table ever show this effect (a line of its log)?
inline bool Logged(const FakeTable& table, const std::string& line) {
  return std::find(table.log.begin(), table.log.end(), line) != table.log.end();
}

}  // namespace drevik::test
