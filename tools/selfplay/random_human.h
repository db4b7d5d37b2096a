#pragma once

#include "game/model/decision.h"
#include "game/model/game_state.h"
#include "game/model/random.h"

namespace drevik::selfplay {

// A person's seat played by chance, making only legal choices: a random legal
// bid or a pass where allowed, yes or no at random to each question, two random
// cards to pass with "Взад" now and then, a random contract in the offered
// range, and a random card, sometimes first an illegal one, which the game must
// refuse.
class RandomHuman {
 public:
  RandomHuman(Random& random, int seat) : random_(random), seat_(seat) {}

  // What the person does in the game's present wait, which asks its seat.
  Decision Decide(const GameState& game);
  // Whether the last decision offered a card the rules forbid.
  bool offeredIllegalCard() const { return illegal_; }

  int illegalTries = 0;  // illegal cards offered, each refused

 private:
  bool Chance(int oneIn) { return random_.Below(oneIn) == 0; }
  int Between(int low, int high) { return low + random_.Below(high - low + 1); }
  Decision Answer(const GameState& game);
  Decision Pass(const GameState& game);
  Decision PlayCard(const GameState& game);

  Random& random_;
  int seat_;
  bool illegal_ = false;
};

}  // namespace drevik::selfplay
