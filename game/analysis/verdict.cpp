#include "game/analysis/verdict.h"

#include <algorithm>
#include <limits>

#include "game/model/question_answer.h"
#include "game/strong/strong_play.h"

namespace drevik {

namespace {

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
  v.OpenCost = best - played;
  MarkVerdict(v);
  return v;
}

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
    card.Fair = static_cast<double>(judged.Sum[static_cast<std::size_t>(BitOfNum(card.Num))]) /
                judged.Worlds;
    if (card.Fair > best) {
      best = card.Fair;
      v.FairBest = card.Num;
    }
    if (card.Num == v.Played)
      played = card.Fair;
  }
  v.Fair = true;
  v.FairCost = best - played;
  MarkVerdict(v);
}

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
  const auto result = [&](int contract) { return v.Makeable >= contract ? contract : -contract; };
  // The highest contract on the track that the points make, and never below the bid.
  const int highest = std::max(least, TrackValue(TrackPosition(v.Makeable)));
  v.Cost = std::max(result(highest), result(least)) - result(v.Contract);
  v.Verdict = v.Cost <= 0 ? Mark::Best : Mark::Mistake;
  return v;
}

}  // namespace drevik
