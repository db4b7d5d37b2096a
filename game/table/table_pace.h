#pragma once

#include <functional>

namespace drevik {

// The pace of a table whose effects take time (cards that move, pauses,
// windows): they take place one after the other while the program goes on, and
// what must follow them waits its turn.
class TablePace {
 public:
  virtual ~TablePace() = default;

  // Effects are still waiting or under way.
  virtual bool Busy() const = 0;
  // Runs effect in its turn among the table's effects.
  virtual void Then(std::function<void()> effect) = 0;
  // Runs idle once every effect has taken place: at once when none waits. A later
  // call takes the place of one still waiting.
  virtual void WhenIdle(std::function<void()> idle) = 0;
};

}  // namespace drevik
