// A new game, the deal, and the throw-ins.
#include <array>
#include <utility>

#include "game/classic/throw_in_choice.h"
#include "game/flow/flow_steps.h"
#include "game/flow/seat_players.h"
#include "game/model/bid.h"
#include "game/model/shuffle.h"

namespace drevik::flow {

namespace {

// A golden deal is played for the highest bid without a marriage.
constexpr int GoldenBid = MaxBidWithoutMarriage;

bool IsDealtReason(ThrowInReason reason) {
  return reason == ThrowInReason::FourNinesDealt || reason == ThrowInReason::DealtUnder14;
}

// The offers on the dealt hands by the rules in force, in the order they are made.
FixedList<ThrowInOffer, 6> DealtOffers(const RuleSwitches& rules) {
  FixedList<ThrowInOffer, 6> offers;
  for (const auto& [rule, reason] : {std::pair{RuleFourNines, ThrowInReason::FourNinesDealt},
                                     std::pair{RuleUnder14, ThrowInReason::DealtUnder14}}) {
    if (!rules.test(rule))
      continue;
    for (std::uint8_t seat = 0; seat < SeatCount; ++seat)
      offers.push_back({reason, seat});
  }
  return offers;
}

void GoldenDeclarer(Steps& s) {
  GameState& g = s.game;
  g.Bid = GoldenBid;
  // Golden deals 1, 2, 3 are played by left, right, human.
  g.Declarer = static_cast<std::uint8_t>(g.GoldenRound % GoldenRounds);
  s.Emit(DeclarerFixed{.Seat = g.Declarer, .Bid = g.Bid, .Golden = true});
  ShowPrikup(s);
}

// The dealt hands' offers after `after` (from the first without it), then the
// auction or the golden deal.
void ContinueDealtOffers(Steps& s, const ThrowInOffer* after) {
  GameState& g = s.game;
  const auto offers = DealtOffers(g.Rules);
  auto it = offers.begin();
  if (after) {
    while (it != offers.end() && !(*it == *after))
      ++it;
    if (it != offers.end())
      ++it;
  }
  for (; it != offers.end(); ++it) {
    if (!ThrowInAllowed(g, *it))
      continue;
    if (PersonAt(g, it->Seat)) {
      g.Offer = *it;
      g.Waiting = Wait::ThrowIn;
      return;
    }
    if (ResolveOffer(s, *it, PlayerRefuses(g, *it)))
      return;
  }
  if (IsGolden(g))
    GoldenDeclarer(s);
  else
    StartAuction(s);
}

}  // namespace

void NewGame(Steps& s) {
  GameState& g = s.game;
  g.Dealer = 0;
  g.Score(Human) = g.Score(LeftSeat) = g.Score(RightSeat) = Standing{};
  g.Sheet.clear();
  g.Points(Human) = g.Points(LeftSeat) = g.Points(RightSeat) = 0;
  g.Trump = 0;
  g.GameOver = true;
  g.GoldenRound = 1;
  g.ClearCards();
  g.Waiting = Wait::Deal;
  s.Emit(GameStarted{.SettingsOpen = !g.Rules.test(RuleNoSettingsAtNew)});
}

void DealCards(Steps& s) {
  Shuffle(s.game.Deck, s.game.Chance);
  DealDeck(s);
}

void DealDeck(Steps& s) {
  GameState& g = s.game;
  g.TrickNo = 0;
  g.Trump = 0;
  g.Voids = {};
  g.Memory = {};
  g.Players.Kinds = g.Players.Chosen;
  g.ClearCards();
  for (int i = 0; i < CardCount; ++i) {
    const int num = g.Deck[static_cast<std::size_t>(i)];
    const int block = i / HandSize;
    (block < SeatCount ? g.Hand(block) : g.Prikup).push_back(CardOfNum(num));
  }
  // A person sees the hand by suit; a computer's keeps the dealt order its rules break ties by.
  for (int seat = 0; seat < SeatCount; ++seat) {
    if (PersonAt(g, seat))
      SortBySuit(g.Hand(seat));
  }
  g.Points(LeftSeat) = g.Points(RightSeat) = g.Points(Human) = 0;
  g.Dealer = g.Dealer + 1 >= SeatCount ? 0 : g.Dealer + 1;
  g.GameOver = false;
  s.Emit(DealStarted{});
  g.PassCount = 0;
  ContinueDealtOffers(s, nullptr);
}

bool ResolveOffer(Steps& s, ThrowInOffer offer, bool thrown) {
  GameState& g = s.game;
  s.Emit(ThrowInAnswered{.Offer = offer, .Thrown = thrown});
  if (!thrown)
    return false;
  g.Dealer = g.Dealer == 0 ? SeatCount - 1 : g.Dealer - 1;
  // A computer that throws in its dealt hand shows it.
  if (!PersonAt(g, offer.Seat))
    s.Emit(ThrowInShown{.Offer = offer, .HandShown = IsDealtReason(offer.Reason)});
  g.ClearCards();
  g.Waiting = Wait::Deal;
  s.Emit(TableCleared{.Offer = offer});
  return true;
}

void AnswerThrowIn(Steps& s, bool thrown) {
  const ThrowInOffer offer = s.game.Offer;
  if (ResolveOffer(s, offer, thrown))
    return;
  if (IsDealtReason(offer.Reason))
    ContinueDealtOffers(s, &offer);
  else
    ContinuePrikupOffers(s, &offer);
}

}  // namespace drevik::flow
