/*
 * Decides for a person's seat by chance, according to what the game is waiting for. Decide answers
 * simple waits itself and leaves bids and contracts to Answer, and cards to Pass or PlayCard.
 * PlayCard sometimes offers an illegal card on purpose and marks it in illegal_, so that the
 * caller can check the refusal. Adding or reordering draws changes the games a seed gives.
 */
#include "tools/selfplay/random_human.h"

#include <array>
#include <stdexcept>

#include "game/flow/flow.h"
#include "game/model/trick.h"

namespace drevik::selfplay {

namespace {

constexpr int BackOneIn = 6;     // "Взад" pressed now and then during the pass
constexpr int IllegalOneIn = 4;  // an illegal card offered first now and then

// A few card numbers to choose from, without touching the heap.
struct Cards {
  std::array<int, CardCount> nums{};
  int size = 0;
  void Add(int num) { nums[static_cast<std::size_t>(size++)] = num; }
  int Pick(Random& random) const { return nums[static_cast<std::size_t>(random.Below(size))]; }
};

}  // namespace

Decision RandomHuman::Decide(const GameState& g) {
  // Cleared on every call, so the mark speaks only of the latest decision.
  illegal_ = false;
  switch (g.Waiting) {
    case Wait::Deal:
      return Decision::Deal();
    case Wait::ThrowIn:
    case Wait::Marriage:
      return Decision::Answer(Chance(2));
    case Wait::Bid:
    case Wait::Contract:
      return Answer(g);
    case Wait::Pass:
      if (g.PassCount >= 2)
        return Chance(BackOneIn) ? Decision::TakeBack() : Decision::Next();
      return Pass(g);
    case Wait::TakeCards:
    case Wait::NextTrick:
      return Decision::Next();
    case Wait::Card:
      return PlayCard(g);
  }
  throw std::logic_error("a wait the person does not know");
}

Decision RandomHuman::Answer(const GameState& g) {
  const QuestionRequest r = *PendingQuestion(g);
  // Chance decides only when both buttons are enabled; a disabled OK always gives a refusal.
  const bool ok = r.OkEnabled && (!r.CancelEnabled || Chance(2));
  return Decision::Answer(ok, ok && r.TrackVisible ? Between(r.TrackMin, r.TrackMax) : r.TrackMin);
}

Decision RandomHuman::Pass(const GameState& g) {
  // Before the first card there is nothing to take back, so no draw is made then.
  if (g.PassCount == 1 && Chance(BackOneIn))
    return Decision::TakeBack();
  Cards cards;
  for (const Card& k : g.Hand(seat_))
    cards.Add(k.Num);
  if (cards.size == 0)
    throw std::runtime_error("a person is to pass without a card to pass");
  return Decision::Card(cards.Pick(random_));
}

Decision RandomHuman::PlayCard(const GameState& g) {
  Cards legal, illegal;
  const int suit = SuitToPlay(g.Hand(seat_), g.DeskCards, g.Trump);
  // Suit 0 leaves the whole hand legal; with suit 2, a hand of suits 2, 2 and 3 gives two legal
  // cards and one illegal.
  for (const Card& k : g.Hand(seat_))
    (suit == 0 || k.Suit == suit ? legal : illegal).Add(k.Num);
  if (legal.size == 0)
    throw std::runtime_error("a person is to play without a legal card");
  if (illegal.size != 0 && Chance(IllegalOneIn)) {
    ++illegalTries;
    illegal_ = true;
    return Decision::Card(illegal.Pick(random_));
  }
  return Decision::Card(legal.Pick(random_));
}

}  // namespace drevik::selfplay
