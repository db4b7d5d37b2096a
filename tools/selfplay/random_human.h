#pragma once

#include <stdexcept>

#include "game/session.h"
#include "tools/selfplay/headless_table.h"

namespace drevik::selfplay {

// The human's seat played by chance, making only legal choices: a random legal
// bid or a pass where allowed, yes or no at random to each question, two random
// cards to pass with "Взад" now and then, a random contract in the offered
// range, and a random card, sometimes first an illegal one, which the game must
// refuse. Throws when the game accepts an illegal card.
class RandomHuman : public HumanSeat {
 public:
  RandomHuman(Session& session, Random& random) : s_(session), random_(random) {}

  QuestionAnswer Answer(const QuestionRequest& request) override;
  void Act() override;

  int illegalTries = 0;  // illegal cards offered, each refused

 private:
  bool Chance(int oneIn) { return random_.Below(oneIn) == 0; }
  int Between(int low, int high) { return low + random_.Below(high - low + 1); }
  void Pass();
  void PlayCard();

  Session& s_;
  Random& random_;
};

}  // namespace drevik::selfplay
