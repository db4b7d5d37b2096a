#include "tools/selfplay/random_human.h"

#include <array>

#include "game/deal.h"
#include "game/prikup.h"
#include "game/trick.h"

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

// The questions the human answers; the other modes announce a computer's refusal.
bool IsQuestion(Question mode) {
  return mode == Question::Under14 || mode == Question::TwoNines || mode == Question::FourNines ||
         mode == Question::PrikupUnder5 || mode == Question::Marriage;
}

}  // namespace

QuestionAnswer RandomHuman::Answer(const QuestionRequest& r) {
  QuestionAnswer a;
  a.Position = r.TrackMin;
  if (r.Mode == Question::Bid || r.Mode == Question::Declare) {
    a.Ok = r.OkEnabled && (!r.CancelEnabled || Chance(2));
    if (a.Ok && r.TrackVisible)
      a.Position = Between(r.TrackMin, r.TrackMax);
    return a;
  }
  a.Ok = IsQuestion(r.Mode) ? Chance(2) : true;
  return a;
}

void RandomHuman::Act() {
  GameState& g = s_.game;
  const bool passing = g.TrickNo == 0;
  if (g.PassCount >= 2) {
    if (passing && g.Declarer == Human && Chance(BackOneIn))
      TakeBackPassedCards(s_);
    else
      Next(s_);
    return;
  }
  if (passing)
    Pass();
  else
    PlayCard();
}

void RandomHuman::Pass() {
  GameState& g = s_.game;
  if (g.PassCount == 1 && Chance(BackOneIn)) {
    TakeBackPassedCards(s_);
    return;
  }
  Cards cards;
  for (const Card& k : g.Hand(Human)) {
    if (s_.driver.CardClick[k.Num] == CardHandler::Pass)
      cards.Add(k.Num);
  }
  if (cards.size == 0)
    throw std::runtime_error("the human is to pass without a card to pass");
  CardClicked(s_, cards.Pick(random_));
}

void RandomHuman::PlayCard() {
  GameState& g = s_.game;
  Cards legal, illegal;
  const int suit = SuitToPlay(g.Hand(Human), g.DeskCards, g.Trump);
  for (const Card& k : g.Hand(Human))
    (suit == 0 || k.Suit == suit ? legal : illegal).Add(k.Num);
  if (legal.size == 0)
    throw std::runtime_error("the human is to play without a legal card");
  if (illegal.size != 0 && Chance(IllegalOneIn)) {
    ++illegalTries;
    const std::size_t hand = g.Hand(Human).size();
    const std::size_t desk = g.DeskCards.size();
    CardClicked(s_, illegal.Pick(random_));
    if (s_.driver.UserDone || g.Hand(Human).size() != hand || g.DeskCards.size() != desk)
      throw std::runtime_error("an illegal card was accepted");
    return;
  }
  CardClicked(s_, legal.Pick(random_));
}

}  // namespace drevik::selfplay
