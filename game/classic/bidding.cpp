/*
 * Works out a computer seat's bid from the estimated value of its hand and from who stands on the
 * barrel. ClassicSeatBid condenses the game into a BidView, which goes to OpeningTurn on turn 0
 * and to LaterTurn afterwards. The opening turn never passes, while later turns may return 0.
 * Nothing is kept between calls.
 */
#include "game/classic/bidding.h"

#include "game/classic/classic_limits.h"
#include "game/classic/hand_value.h"
#include "game/model/scoring.h"

namespace drevik {

namespace {

using namespace classic;

// Hand values at which a computer seat reaches for the finishing bid.
constexpr int StrongOpening = 90;
constexpr int StrongOnBarrel = 70;
constexpr int RivalOpening = 50;
constexpr int StrongRaise = 60;
// How far the next bid may stand above the hand's value.
constexpr int BarrelLastGap = 70;
// The gaps from here down are exclusive limits, but BarrelLastGap is inclusive: a gap of 70 still
// raises there, one of 50 here does not.
constexpr int BarrelGap = 50;
constexpr int RivalJumpGap = 60;
constexpr int RivalGap = 50;
constexpr int PlainGap = 45;

struct BidView {
  int max = 0;
  bool married = false;
  int value = 0;
  bool rivalOnBarrel = false;
  int barrel = -1;  // deals already played on the barrel, -1 when not on it
  int extra = 0;
};

BidView ViewOf(const GameState& game, int seat) {
  const CardList& hand = game.Hand(seat);
  BidView v;
  v.max = MaxBid(hand);
  v.married = CountMarriages(hand) > 0;
  v.value = HandValue(hand);
  v.rivalOnBarrel =
      game.Score(OtherComputer(seat)).Score == Barrel || game.Score(Human).Score == Barrel;
  const Standing& own = game.Score(seat);
  v.barrel = own.Score == Barrel ? own.Bolts : -1;
  v.extra = v.married ? FinishExtra(game.Rules) : 0;
  return v;
}

int OpeningTurn(const BidView& v) {
  if (v.barrel == 2)
    return FinishBid + v.extra;
  if (v.rivalOnBarrel)
    return v.value > RivalOpening || v.married ? FinishBid : OpeningBid;
  if (v.value > StrongOpening || (v.barrel >= 0 && v.value > StrongOnBarrel))
    return FinishBid + (v.barrel >= 0 ? v.extra : 0);
  return OpeningBid;
}

int RaiseIf(bool raise, int cur) {
  return raise ? cur + BidStep : 0;
}

int LaterTurn(const BidView& v, int cur) {
  const int next = cur + BidStep;
  const int gap = next - v.value;
  const bool belowFinish = cur < FinishBid || (cur == FinishBid && v.extra > 0);
  // Checked first, so the jumps to FinishBid below stay within the hand's limit: without a
  // marriage extra is 0 and max is FinishBid.
  if (v.max < next)
    return 0;
  if (v.barrel == 2)
    return belowFinish ? FinishBid + v.extra : RaiseIf(gap <= BarrelLastGap, cur);
  if (v.barrel == 0 || v.barrel == 1) {
    if (v.value > StrongRaise && belowFinish)
      return FinishBid + v.extra;
    return RaiseIf(gap < BarrelGap, cur);
  }
  if (v.rivalOnBarrel) {
    if (gap < RivalJumpGap && cur < FinishBid)
      return FinishBid;
    // This raises only once cur has reached FinishBid; below it, a gap that failed the test above
    // fails here too.
    return RaiseIf(gap < RivalGap, cur);
  }
  // At cur 100 a hand worth 65 leaves a gap of 40 and bids 105; one worth 60 leaves 45 and passes.
  return RaiseIf(gap < PlainGap, cur);
}

}  // namespace

int ClassicSeatBid(const GameState& game, int turn, int cur, int seat) {
  if (!IsComputer(seat))
    return 0;
  const BidView v = ViewOf(game, seat);
  return turn == 0 ? OpeningTurn(v) : LaterTurn(v, cur);
}

}  // namespace drevik
