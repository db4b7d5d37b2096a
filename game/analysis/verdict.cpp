/*
 * Weighs the decisions of a deal by what they gave up against the best choice. The cost comes from
 * solving with every hand open; a second judgement, made on the evidence, can only soften a costly
 * decision's mark from mistake to excused. The Mark functions derive the verdict from both, so
 * they must run again whenever the cost or the fair choice changes. Card verdicts go through
 * JudgeOpen before JudgeFair, and pass verdicts grow from the tries TryPasses makes and
 * AddPassTries adds.
 */
#include "game/analysis/verdict.h"

#include <algorithm>
#include <limits>

#include "game/model/question_answer.h"
#include "game/strong/strong_bidding.h"
#include "game/strong/strong_play.h"

namespace drevik {

namespace {

// The solver's values count for the declarer, so the other two seats take them with the sign
// turned, and a higher number is better for whoever plays.
int SideOf(const OpenDeal& deal, int seat) {
  return seat == deal.Declarer ? 1 : -1;
}

}  // namespace

CardVerdict JudgeOpen(const OpenDeal& deal, int num, DealSolver& solver) {
  CardVerdict v;
  v.Seat = static_cast<std::uint8_t>(deal.ToMove());
  v.Played = static_cast<std::uint8_t>(num);
  const CardMask legal = LegalMoves(deal);
  if (CountCards(legal) <= 1) {
    v.OpenBest = v.Played;
    v.Cards.push_back({v.Played, 0, 0});
    return v;
  }
  solver.BeginWork(std::numeric_limits<std::uint64_t>::max());
  const int side = SideOf(deal, v.Seat);
  int best = std::numeric_limits<int>::min();
  int played = 0;
  for (const DealSolver::MoveValue& m : solver.SolveMoves(deal, Goal::Deal)) {
    const CardValue card{static_cast<std::uint8_t>(NumOfBit(m.Bit)), side * m.Value, 0};
    v.Cards.push_back(card);
    if (card.Open > best) {
      best = card.Open;
      v.OpenBest = card.Num;
    }
    if (card.Num == num)
      played = card.Open;
  }
  // For a defender whose two moves are worth 30 and 10 to the declarer, the cards stand at -30 and
  // -10; the best is -10, and playing the first costs 20.
  v.OpenCost = best - played;
  MarkVerdict(v);
  return v;
}

// Needs the cards JudgeOpen listed. With a forced card, or no worlds to judge by, v keeps the mark
// it had.
void JudgeFair(CardVerdict& v, const GameState& game) {
  if (v.Cards.size() <= 1)
    return;
  GameState g = game;
  // The analysis spreads its positions over the cores; each judges on one.
  g.Players.Threads = 1;
  const CardJudgement judged = JudgeCards(g, v.Seat);
  if (judged.Worlds == 0)
    return;
  double best = std::numeric_limits<double>::lowest();
  double played = 0;
  for (CardValue& card : v.Cards) {
    card.Fair = judged.Sum[static_cast<std::size_t>(BitOfNum(card.Num))] / judged.Weight;
    if (card.Fair > best) {
      best = card.Fair;
      v.FairBest = card.Num;
    }
    if (card.Num == v.Played)
      played = card.Fair;
  }
  // Set before MarkVerdict, which excuses a costly card only when Fair is true and FairCost is
  // within FairSlack.
  v.Fair = true;
  v.FairCost = best - played;
  MarkVerdict(v);
}

// The order decides: a sole card is forced whatever its cost, and a card that costs nothing with
// open hands is best even where the evidence spoke against it.
void MarkVerdict(CardVerdict& v) {
  if (v.Cards.size() <= 1)
    v.Verdict = Mark::Forced;
  else if (v.OpenCost <= 0)
    v.Verdict = Mark::Best;
  else if (v.Fair && v.FairCost <= FairSlack)
    v.Verdict = Mark::Excused;
  else
    v.Verdict = Mark::Mistake;
}

ContractVerdict JudgeContract(const OpenDeal& start, int least, DealSolver& solver) {
  ContractVerdict v;
  v.Declarer = start.Declarer;
  v.Contract = start.Bid;
  v.Least = least;
  solver.BeginWork(std::numeric_limits<std::uint64_t>::max());
  v.Makeable = solver.Solve(start, Goal::DeclarerPoints);
  v.StartValue = solver.Solve(start, Goal::Deal);
  // Points beyond the contract add nothing: it counts in full for the declarer when made and in
  // full against when not.
  const auto result = [&](int contract) { return v.Makeable >= contract ? contract : -contract; };
  // The highest contract on the track that the points make, and never below the bid.
  const int highest = std::max(least, TrackValue(TrackPosition(v.Makeable)));
  // With 90 points makeable, a least of 100 and 120 declared, both candidates are 100 and fail at
  // -100, against -120 for the contract, so the cost is 20. Declaring 100 there costs 0.
  v.Cost = std::max(result(highest), result(least)) - result(v.Contract);
  MarkContract(v);
  return v;
}

namespace {

// The game as the strong player in the person's seat would search it: on one
// thread, since the analysis spreads its positions over the cores.
GameState OnOneThread(const GameState& game) {
  GameState g = game;
  g.Players.Threads = 1;
  return g;
}

}  // namespace

int FairBid(const GameState& game) {
  return StrongBid(OnOneThread(game), game.AuctionTurn, game.Bid, game.AuctionSeat);
}

int FairContract(const GameState& game) {
  return StrongContract(OnOneThread(game), game.Declarer);
}

std::array<std::uint8_t, 2> FairPass(const GameState& game) {
  const std::array<int, SeatCount> pass = StrongPass(OnOneThread(game), game.Declarer);
  // The seat after the declarer comes first, the same order as in Passed, so that MarkPass can
  // compare the two pairs directly.
  const int left = NextSeat(game.Declarer);
  return {static_cast<std::uint8_t>(pass[static_cast<std::size_t>(left)]),
          static_cast<std::uint8_t>(pass[static_cast<std::size_t>(NextSeat(left))])};
}

void MarkContract(ContractVerdict& v) {
  v.Verdict = v.Cost <= 0                       ? Mark::Best
              : v.Fair && *v.Fair == v.Contract ? Mark::Excused
                                                : Mark::Mistake;
}

void MarkPass(PassVerdict& v) {
  // Both cards must agree, each with its receiver: the same two cards given the other way round
  // excuse nothing.
  v.Verdict = v.Cost <= 0                     ? Mark::Best
              : v.Fair && *v.Fair == v.Passed ? Mark::Excused
                                              : Mark::Mistake;
}

std::vector<PassTry> TryPasses(const OpenDeal& beforePass, int first, DealSolver& solver) {
  std::vector<PassTry> tries;
  const int declarer = beforePass.Declarer;
  const auto left = static_cast<std::size_t>(NextSeat(declarer));
  const auto right = static_cast<std::size_t>(NextSeat(NextSeat(declarer)));
  const CardMask hand = beforePass.Hands[static_cast<std::size_t>(declarer)];
  const CardMask firstBit = 1u << BitOfNum(first);
  solver.BeginWork(std::numeric_limits<std::uint64_t>::max());
  // Clearing the lowest bit each round tries every card but first once as the second: nine tries
  // for a hand of ten.
  for (CardMask m = hand & ~firstBit; m != 0; m &= m - 1) {
    OpenDeal d = beforePass;
    d.Hands[static_cast<std::size_t>(declarer)] &= ~(firstBit | (1u << LowestBit(m)));
    d.Hands[left] |= firstBit;
    d.Hands[right] |= 1u << LowestBit(m);
    tries.push_back({static_cast<std::uint8_t>(first),
                     static_cast<std::uint8_t>(NumOfBit(LowestBit(m))),
                     solver.Solve(d, Goal::DeclarerPoints)});
  }
  return tries;
}

// The tries may come in batches, in any order; the cost and the mark are settled only once all of
// them are in, the pass made among them.
void AddPassTries(PassVerdict& v, const std::vector<PassTry>& tries) {
  for (const PassTry& t : tries) {
    if (t.First == v.Passed[0] && t.Second == v.Passed[1])
      v.Makeable = t.Points;
    // Of passes worth the same, the one made, else the first by card: the
    // verdict does not depend on the order the tries came in.
    const bool made = t.First == v.Passed[0] && t.Second == v.Passed[1];
    const bool bestMade = v.Best == v.Passed;
    const bool before = std::pair(t.First, t.Second) < std::pair(v.Best[0], v.Best[1]);
    // Card numbers begin at 1, so a 0 in Best means no try yet. If passes 3, 5 and 2, 7 tie, 2, 7
    // stands whichever came first, unless the pass made ties with them and takes the place.
    if (v.Best[0] == 0 || t.Points > v.BestMakeable ||
        (t.Points == v.BestMakeable && !bestMade && (made || before))) {
      v.BestMakeable = t.Points;
      v.Best = {t.First, t.Second};
    }
  }
  v.Cost = v.BestMakeable - v.Makeable;
  MarkPass(v);
}

}  // namespace drevik
