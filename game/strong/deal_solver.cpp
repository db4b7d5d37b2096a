#include "game/strong/deal_solver.h"

#include <algorithm>
#include <limits>

#include "game/model/scoring.h"
#include "game/model/trick.h"

namespace drevik {

namespace {

// Table entries: a power of two, so that a hash picks one by its low bits.
constexpr std::size_t TableSize = std::size_t{1} << 18;
constexpr int Infinity = std::numeric_limits<std::int16_t>::max();
constexpr std::uint8_t NoMove = 0xFF;
// A rule's card takes about as long to find as this many positions to search:
// so counted, the work of a search that follows a rule keeps to its time.
constexpr std::uint64_t RuleMoveWork = 10;

int FollowValue(int bit, int leadSuit, int trump) {
  const int suit = SuitOfBit(bit);
  if (suit == trump)
    return PointsOfBit(bit) + TrumpBonus;
  return suit == leadSuit ? PointsOfBit(bit) : 0;
}

// The seat, counted from the leader, whose card takes the trick.
int TrickTaker(const OpenDeal& d) {
  const int lead = SuitOfBit(d.Desk[0]);
  int best = 0;
  int bestValue = FollowValue(d.Desk[0], lead, d.Trump);
  for (int i = 1; i < SeatCount; ++i) {
    const int v = FollowValue(d.Desk[static_cast<std::size_t>(i)], lead, d.Trump);
    if (v > bestValue) {
      best = i;
      bestValue = v;
    }
  }
  return best;
}

std::uint64_t Mix(std::uint64_t x) {
  x ^= x >> 31;
  x *= 0x9E3779B97F4A7C15ULL;
  x ^= x >> 29;
  return x;
}

std::uint8_t ToBit(int bit) {
  return static_cast<std::uint8_t>(bit);
}

// The best card on the desk so far, counted from the leader.
int Winning(const OpenDeal& d) {
  const int lead = SuitOfBit(d.Desk[0]);
  int best = 0;
  for (int i = 1; i < d.DeskCount; ++i) {
    if (FollowValue(d.Desk[static_cast<std::size_t>(i)], lead, d.Trump) >
        FollowValue(d.Desk[static_cast<std::size_t>(best)], lead, d.Trump))
      best = i;
  }
  return best;
}

bool SameSide(const OpenDeal& d, int a, int b) {
  return a == b || (a != d.Declarer && b != d.Declarer);
}

// The moves by points, the ace and ten first; how many there are.
int ByPoints(CardMask moves, std::array<std::uint8_t, 10>& byPoints) {
  int count = 0;
  for (int place = CardsPerSuit - 1; place >= 0; --place) {
    for (int suit = Hearts; suit >= Spades; --suit) {
      const int bit = (suit - 1) * CardsPerSuit + place;
      if (moves >> bit & 1u)
        byPoints[static_cast<std::size_t>(count++)] = ToBit(bit);
    }
  }
  return count;
}

// Cards in the order the search tries them, so that the cutoffs come early: a
// lead tries marriages and then high cards; a follower gives points to a trick
// its side holds, else tries its cheapest winner and then its cheapest card.
// The two orders share take and stay here: split off with it, the search's code
// came out slower.
int OrderedMoves(const OpenDeal& d, CardMask moves, std::uint8_t best,
                 std::array<std::uint8_t, 10>& out) {
  int n = 0;
  const auto take = [&](int bit) {
    if (moves >> bit & 1u) {
      out[static_cast<std::size_t>(n++)] = ToBit(bit);
      moves &= ~(1u << bit);
    }
  };
  if (best != NoMove)
    take(best);
  if (d.DeskCount == 0) {
    for (CardMask m = moves; m != 0; m &= m - 1) {
      if (DeclaresMarriage(d, LowestBit(m)))
        take(LowestBit(m));
    }
    for (int place = CardsPerSuit - 1; place >= 0; --place) {
      for (int suit = Hearts; suit >= Spades; --suit)
        take((suit - 1) * CardsPerSuit + place);
    }
    return n;
  }
  const int lead = SuitOfBit(d.Desk[0]);
  const int top = Winning(d);
  const int topValue = FollowValue(d.Desk[static_cast<std::size_t>(top)], lead, d.Trump);
  const bool ours = SameSide(d, (d.Leader + top) % SeatCount, d.ToMove());
  // By points: the ace and ten first to a trick the side holds, last otherwise.
  std::array<std::uint8_t, 10> byPoints{};
  const int count = ByPoints(moves, byPoints);
  if (ours) {
    for (int i = 0; i < count; ++i)
      take(byPoints[static_cast<std::size_t>(i)]);
    return n;
  }
  for (int i = count - 1; i >= 0; --i) {
    const int bit = byPoints[static_cast<std::size_t>(i)];
    if (FollowValue(bit, lead, d.Trump) > topValue)
      take(bit);
  }
  for (int i = count - 1; i >= 0; --i)
    take(byPoints[static_cast<std::size_t>(i)]);
  return n;
}

// Points still in the hands, and the marriages a seat could still declare.
int PointsLeft(const OpenDeal& d) {
  int sum = 0;
  for (CardMask m = d.Hands[0] | d.Hands[1] | d.Hands[2]; m != 0; m &= m - 1)
    sum += PointsOfBit(LowestBit(m));
  return sum;
}

int MarriagesLeft(const OpenDeal& d, int seat) {
  int sum = 0;
  for (int suit = Spades; suit <= Hearts; ++suit) {
    if ((d.Hands[static_cast<std::size_t>(seat)] & MarriageMask(suit)) == MarriageMask(suit))
      sum += MarriageValue(suit);
  }
  return sum;
}

int ContractMadeOrLost(const OpenDeal& d, int points) {
  return points >= d.Bid ? d.Bid : -d.Bid;
}

// The least and the most a race can still be worth for the declarer's side:
// the rounding is monotone, so the points' bounds bound the rounded points.
std::pair<int, int> RaceBounds(const OpenDeal& d, int racer, int left) {
  const int declared = d.Points[d.Declarer];
  const int most = declared + left + MarriagesLeft(d, d.Declarer);
  const int other = SeatCount - racer - d.Declarer;
  const int own = d.Points[static_cast<std::size_t>(racer)];
  const int others = d.Points[static_cast<std::size_t>(other)];
  return {ContractMadeOrLost(d, declared) + RoundTo5(others) -
              2 * RoundTo5(own + left + MarriagesLeft(d, racer)),
          ContractMadeOrLost(d, most) + RoundTo5(others + left + MarriagesLeft(d, other)) -
              2 * RoundTo5(own)};
}

// The least and the most the deal can still be worth for the declarer's side.
std::pair<int, int> ValueBounds(const OpenDeal& d, Goal goal, int racer) {
  const int left = PointsLeft(d);
  const int declared = d.Points[d.Declarer];
  const int most = declared + left + MarriagesLeft(d, d.Declarer);
  if (goal == Goal::DeclarerPoints)
    return {declared, most};
  if (goal == Goal::Race)
    return RaceBounds(d, racer, left);
  int defenders = 0, defendersMost = left;
  for (int seat = 0; seat < SeatCount; ++seat) {
    if (seat == d.Declarer)
      continue;
    defenders += RoundTo5(d.Points[static_cast<std::size_t>(seat)]);
    defendersMost += d.Points[static_cast<std::size_t>(seat)] + MarriagesLeft(d, seat);
  }
  // Each defender's rounding adds at most 2.
  constexpr int RoundingSlack = 4;
  const auto result = [&](int points) { return 2 * (points >= d.Bid ? d.Bid : -d.Bid); };
  return {result(declared) - defendersMost - RoundingSlack, result(most) - defenders};
}

}  // namespace

OpenDeal OpenDealOf(const GameState& game) {
  OpenDeal d;
  for (int seat = 0; seat < SeatCount; ++seat)
    d.Hands[static_cast<std::size_t>(seat)] = MaskOf(game.Hand(seat));
  d.Leader = game.DeskCards.empty() ? game.Turn : game.DeskCards.front().Seat;
  for (const Card& k : game.DeskCards)
    d.Desk[d.DeskCount++] = static_cast<std::uint8_t>(BitOfNum(k.Num));
  d.Trump = game.Trump;
  d.TrickNo = game.TrickNo;
  d.NoFirstMarriage = game.Rules.test(RuleNoFirstMarriage);
  for (int seat = 0; seat < SeatCount; ++seat)
    d.Points[static_cast<std::size_t>(seat)] = static_cast<std::int16_t>(game.Points(seat));
  d.Declarer = game.Declarer;
  d.Bid = static_cast<std::int16_t>(game.Bid);
  return d;
}

CardMask LegalMoves(const OpenDeal& d) {
  const CardMask hand = d.Hands[static_cast<std::size_t>(d.ToMove())];
  if (d.DeskCount == 0)
    return hand;
  const CardMask lead = hand & SuitMask(SuitOfBit(d.Desk[0]));
  if (lead != 0)
    return lead;
  const CardMask trump = hand & SuitMask(d.Trump);
  return trump != 0 ? trump : hand;
}

bool DeclaresMarriage(const OpenDeal& d, int bit) {
  if (d.DeskCount != 0)
    return false;
  const int place = bit % CardsPerSuit;
  if (place != QueenPlace && place != KingPlace)
    return false;
  const CardMask pair = MarriageMask(SuitOfBit(bit));
  if ((d.Hands[d.ToMove()] & pair) != pair)
    return false;
  return d.TrickNo > 1 || !d.NoFirstMarriage;
}

void PlayCard(OpenDeal& d, int bit) {
  const int seat = d.ToMove();
  if (DeclaresMarriage(d, bit)) {
    d.Trump = static_cast<std::uint8_t>(SuitOfBit(bit));
    d.Points[static_cast<std::size_t>(seat)] += static_cast<std::int16_t>(MarriageValue(d.Trump));
  }
  d.Hands[static_cast<std::size_t>(seat)] &= ~(1u << bit);
  d.Desk[d.DeskCount++] = static_cast<std::uint8_t>(bit);
  if (d.DeskCount < SeatCount)
    return;
  const int taker = (d.Leader + TrickTaker(d)) % SeatCount;
  int sum = 0;
  for (std::uint8_t k : d.Desk)
    sum += PointsOfBit(k);
  d.Points[static_cast<std::size_t>(taker)] += static_cast<std::int16_t>(sum);
  d.Leader = static_cast<std::uint8_t>(taker);
  d.DeskCount = 0;
  ++d.TrickNo;
}

int FinalValue(const OpenDeal& d, Goal goal, int racer) {
  const int declared = d.Points[d.Declarer];
  if (goal == Goal::DeclarerPoints)
    return declared;
  if (goal == Goal::Race) {
    const int other = SeatCount - racer - d.Declarer;
    return ContractMadeOrLost(d, declared) + RoundTo5(d.Points[static_cast<std::size_t>(other)]) -
           2 * RoundTo5(d.Points[static_cast<std::size_t>(racer)]);
  }
  int value = 2 * (declared >= d.Bid ? d.Bid : -d.Bid);
  for (int seat = 0; seat < SeatCount; ++seat) {
    if (seat != d.Declarer)
      value -= RoundTo5(d.Points[static_cast<std::size_t>(seat)]);
  }
  return value;
}

DealSolver::DealSolver() : table_(TableSize) {}

void DealSolver::NewGeneration() {
  // Only when the counter comes round may an old entry pass for a new one.
  if (++generation_ == 0) {
    std::fill(table_.begin(), table_.end(), Entry{});
    generation_ = 1;
  }
}

void DealSolver::BeginWork(std::uint64_t limit) {
  NewGeneration();
  workLeft_ = limit;
  gaveUp_ = false;
}

void DealSolver::FollowRule(MoveRule* rule, std::uint8_t seats) {
  rule_ = seats != 0 ? rule : nullptr;
  ruleSeats_ = rule_ != nullptr ? seats : 0;
}

void DealSolver::Prepare(const OpenDeal& deal, Goal goal) {
  // A table filled for another contract or goal holds other values.
  const int racer = goal == Goal::Race ? deal.ToMove() : 0;
  if (goal != goal_ || deal.Declarer != declarer_ || deal.Bid != bid_ ||
      deal.NoFirstMarriage != firstRule_ || racer != racer_ || rule_ != tableRule_ ||
      ruleSeats_ != tableRuleSeats_) {
    NewGeneration();
    tableRule_ = rule_;
    tableRuleSeats_ = ruleSeats_;
    racer_ = static_cast<std::uint8_t>(racer);
    goal_ = goal;
    declarer_ = deal.Declarer;
    bid_ = deal.Bid;
    firstRule_ = deal.NoFirstMarriage;
  }
}

int DealSolver::Solve(const OpenDeal& deal, Goal goal) {
  Prepare(deal, goal);
  OpenDeal d = deal;
  return Search(d, -Infinity, Infinity);
}

FixedList<DealSolver::MoveValue, TricksPerDeal + 2> DealSolver::SolveMoves(const OpenDeal& deal,
                                                                           Goal goal) {
  Prepare(deal, goal);
  FixedList<MoveValue, TricksPerDeal + 2> values;
  for (CardMask moves = LegalMoves(deal); moves != 0; moves &= moves - 1) {
    const int bit = LowestBit(moves);
    OpenDeal d = deal;
    PlayCard(d, bit);
    values.push_back({static_cast<std::uint8_t>(bit), Search(d, -Infinity, Infinity)});
    if (gaveUp_)
      break;
  }
  return values;
}

// Kept whole: the search's hot loop, which every node passes through; its steps share
// the bounds, the table's entry and the cut-offs.
// NOLINTNEXTLINE(readability-function-size,readability-function-cognitive-complexity)
int DealSolver::Search(OpenDeal& d, int alpha, int beta) {
  if (workLeft_ == 0) {
    gaveUp_ = true;
    return 0;
  }
  --workLeft_;
  ++nodes_;
  if (d.Over())
    return FinalValue(d, goal_, racer_);
  Entry* entry = nullptr;
  std::uint64_t key1 = 0, key2 = 0;
  std::uint8_t best = NoMove;
  int base = 0;  // what the table's values are counted from
  if (d.DeskCount == 0) {
    const auto [least, most] = ValueBounds(d, goal_, racer_);
    if (most <= alpha)
      return most;
    if (least >= beta)
      return least;
    key1 = d.Hands[0] | std::uint64_t{d.Hands[1]} << 24 | std::uint64_t{d.Leader} << 48 |
           std::uint64_t{d.Trump} << 52;
    key2 = d.Hands[2];
    // The declarer's points to come do not depend on the points already taken,
    // so that goal's table keeps them and serves every way the tricks gone
    // were shared; the deal's score depends on all of them.
    if (goal_ != Goal::DeclarerPoints) {
      key2 |= std::uint64_t(d.Points[0]) << 24 | std::uint64_t(d.Points[1]) << 37 |
              std::uint64_t(d.Points[2]) << 50;
    } else {
      base = d.Points[d.Declarer];
    }
    entry = &table_[Mix(key1 ^ Mix(key2)) & (TableSize - 1)];
    if (Holds(*entry, key1, key2)) {
      const int lower = entry->Lower == -Infinity ? -Infinity : entry->Lower + base;
      const int upper = entry->Upper == Infinity ? Infinity : entry->Upper + base;
      if (lower >= beta)
        return lower;
      if (upper <= alpha)
        return upper;
      // An exact value closes the window; the search below needs it open.
      if (lower == upper)
        return lower;
      alpha = std::max(alpha, lower);
      beta = std::min(beta, upper);
      best = entry->Best;
    }
  }
  const int alpha0 = alpha, beta0 = beta;
  const bool maximizing = d.ToMove() == d.Declarer;
  std::array<std::uint8_t, 10> moves{};
  int n = 0;
  if ((ruleSeats_ >> d.ToMove() & 1) != 0 && LegalMoves(d) != 0) {
    moves[static_cast<std::size_t>(n++)] = static_cast<std::uint8_t>(rule_->Move(d));
    workLeft_ -= std::min(workLeft_, RuleMoveWork);
  } else
    n = OrderedMoves(d, LegalMoves(d), best, moves);
  // Only hands of unequal sizes leave a seat nothing to play: the deal ends there.
  if (n == 0)
    return FinalValue(d, goal_, racer_);
  int bestValue = maximizing ? -Infinity : Infinity;
  for (int i = 0; i < n; ++i) {
    OpenDeal next = d;
    PlayCard(next, moves[static_cast<std::size_t>(i)]);
    const int v = Search(next, alpha, beta);
    // A search given up leaves nothing behind: its values are not bounds.
    if (gaveUp_)
      return 0;
    if (maximizing ? v > bestValue : v < bestValue) {
      bestValue = v;
      best = moves[static_cast<std::size_t>(i)];
    }
    if (maximizing)
      alpha = std::max(alpha, v);
    else
      beta = std::min(beta, v);
    if (alpha >= beta)
      break;
  }
  if (entry) {
    Entry e{key1, key2, -Infinity, Infinity, best, generation_};
    if (Holds(*entry, key1, key2)) {
      e.Lower = entry->Lower;
      e.Upper = entry->Upper;
    }
    // Fail-soft: a value at or below the window's floor is an upper bound, at
    // or above its ceiling a lower bound, and in between exact.
    const auto stored = static_cast<std::int16_t>(bestValue - base);
    if (bestValue <= alpha0)
      e.Upper = stored;
    else if (bestValue >= beta0)
      e.Lower = stored;
    else
      e.Lower = e.Upper = stored;
    *entry = e;
  }
  return bestValue;
}

}  // namespace drevik
