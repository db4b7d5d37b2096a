#include "game/classic/weigh_cards.h"

#include <bit>

#include "game/model/trick.h"

namespace drevik {

namespace {

constexpr int StartWeight = 2;
// A suit this long holding its marriage is worth keeping whole.
constexpr int MarriedShort = 3, MarriedLong = 4;
// Few enough hidden cards of a suit that an opponent may soon be void in it.
constexpr int FewHidden = 3;
constexpr int FewHiddenWithPair = 4;

enum class Situation { Lead, Follow, NotFollowing };

// What one candidate's suit looks like from the seat.
struct SuitView {
  PointSet own;
  int j;  // own cards of the suit
  PointSet hid;
  int h;  // hidden cards of the suit
  bool hv;

  // Two cards whose better one can be caught by a hidden card, while a lower
  // hidden card is still about: a guard worth keeping.
  bool guardedPair() const {
    return j == 2 && h > 1 && BottomPoints(hid) < TopPoints(own) && TopPoints(own) < TopPoints(hid);
  }
  bool marriedSuit() const { return (j == MarriedShort || j == MarriedLong) && hv; }
};

SuitView ViewOf(const SeenCards& seen, int suit) {
  SuitView v{};
  v.own = SetOf(seen.own, suit);
  v.j = std::popcount(static_cast<unsigned>(v.own));
  v.hid = HiddenSet(seen, suit);
  v.h = std::popcount(static_cast<unsigned>(v.hid));
  v.hv = HasMarriage(v.own);
  return v;
}

constexpr int LeaderBefore(int seat) {
  return seat == LeftSeat ? Human : LeftSeat;
}

int LeadWeight(const GameState& game, const Card& x, const SuitView& v) {
  int w = StartWeight;
  if (v.guardedPair())
    return w - 2;
  if (v.marriedSuit())
    --w;
  if (x.Points < Ace)
    ++w;
  if ((v.hid & PointBit(Queen)) && (v.hid & PointBit(King)) && v.h < FewHiddenWithPair)
    ++w;
  if (game.Trump != 0 && x.Suit != game.Trump && v.h < FewHidden)
    ++w;
  return w;
}

int SecondWeight(const GameState& game, const Card& x, const SuitView& v, Situation at, int seat) {
  int w = StartWeight;
  if (x.Points == Ace && v.h > 1)
    return w - 2;
  const auto leader = static_cast<std::size_t>(LeaderBefore(seat));
  if (x.Points == Ace && v.h == 1 && game.Voids[leader][x.Suit])
    --w;
  if (at == Situation::Follow && v.hv && v.h > 0 && v.j > 2 &&
      (x.Points == Queen || x.Points == King))
    return w - 2;
  if (at == Situation::NotFollowing && v.j == 2 && v.h > 1 &&
      TopPoints(v.own) > BottomPoints(v.hid))
    return w - 2;
  return w;
}

int ThirdWeight(const GameState& game, const Card& x, const SuitView& v, int seat) {
  int w = StartWeight;
  if (x.Points == Ace || v.guardedPair())
    return w - 2;
  if (v.marriedSuit())
    --w;
  if (game.Declarer != seat) {
    Card mine = x;
    mine.Seat = static_cast<std::uint8_t>(seat);
    const int taker = TrickCompare(game.DeskCards[0], game.DeskCards[1], mine, game.Trump);
    // A defender feeds the declarer only its cheap cards.
    w += taker == game.Declarer && x.Points < Ten ? 1 : -1;
  }
  return w;
}

}  // namespace

void WeighCards(const GameState& game, CardList& candidates, int seat) {
  WeighCards(game, SeenBy(game, game.Hand(seat)), candidates, seat);
}

void WeighCards(const GameState& game, const SeenCards& seen, CardList& candidates, int seat) {
  if (candidates.size() < 2)
    return;
  const CardList& desk = game.DeskCards;
  const std::size_t n = desk.size();
  Situation at = Situation::Lead;
  if (n > 0)
    at = candidates.front().Suit == desk.front().Suit ? Situation::Follow : Situation::NotFollowing;
  for (Card& x : candidates) {
    const SuitView v = ViewOf(seen, x.Suit);
    int w = 0;
    if (n == 0)
      w = LeadWeight(game, x, v);
    else if (n == 1)
      w = SecondWeight(game, x, v, at, seat);
    else
      w = ThirdWeight(game, x, v, seat);
    x.Weight = static_cast<std::uint8_t>(w);
  }
}

}  // namespace drevik
