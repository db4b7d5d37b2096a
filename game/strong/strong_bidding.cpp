#include "game/strong/strong_bidding.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "game/classic/classic_choice.h"
#include "game/classic/classic_limits.h"
#include "game/classic/hand_value.h"
#include "game/classic/pass_choice.h"
#include "game/model/scoring.h"
#include "game/strong/card_mask.h"
#include "game/strong/sample_threads.h"
#include "game/strong/share_calibration.h"
#include "game/strong/world_sampler.h"

namespace drevik {

namespace {

using classic::FinishBid;
using classic::FinishExtra;

// What a defender's deal is worth on average, against which a contract's
// expected result is weighed.
constexpr int DefenderValue = 35;
// The least-kept cards among which a searching declarer chooses its pass: a
// fourth would double the pass's time, past what a decision may take.
constexpr int PassCandidates = 3;

std::uint64_t SeedOf(CardMask own, int seat, int salt) {
  std::uint64_t h = own * 0x9E3779B97F4A7C15ULL + static_cast<std::uint64_t>(seat);
  h ^= static_cast<std::uint64_t>(salt) << 40;
  return h ^ (h >> 29);
}

CardList ListOf(CardMask m) {
  CardList list;
  for (; m != 0; m &= m - 1)
    list.push_back(CardOfNum(NumOfBit(LowestBit(m))));
  return list;
}

// The open deal from the first lead: the declarer leads, no trump yet.
OpenDeal FirstTrick(const GameState& game, int declarer, std::array<CardMask, SeatCount> hands) {
  OpenDeal d;
  d.Hands = hands;
  d.Leader = static_cast<std::uint8_t>(declarer);
  d.Declarer = static_cast<std::uint8_t>(declarer);
  d.NoFirstMarriage = game.Rules.test(RuleNoFirstMarriage);
  return d;
}

// The expected result of a contract made in share of the deals.
double Expected(double share, int contract) {
  return contract * (2 * share - 1);
}

// The share of the sampled worlds that made a contract, as the level reads
// it: as it is, or through its calibration for the decision and the seat's
// place in the auction.
class ShareReading {
 public:
  ShareReading(const GameState& game, int seat, ShareKind kind, const StrongLevel& level)
      : table_(kind == ShareKind::Bid && !level.CalibratedBids ? nullptr : level.Calibration),
        kind_(kind),
        place_((seat - game.Dealer + SeatCount) % SeatCount) {}
  bool Calibrated() const { return table_ != nullptr; }
  double operator()(double share, int contract) const {
    return table_ ? CalibratedShare(*table_, kind_, contract, place_, share) : share;
  }
  double operator()(const std::vector<int>& points, int contract) const {
    return (*this)(MadeShare(points, contract), contract);
  }

 private:
  const ShareCalibration* table_;
  ShareKind kind_;
  int place_;
};

// The least contract that finishes the game for a declarer on the barrel.
int LeastContract(const GameState& game, int declarer) {
  const bool onBarrel = game.Score(declarer).Score >= Barrel;
  return onBarrel ? std::max(game.Bid, FinishBid + FinishExtra(game.Rules)) : game.Bid;
}

// A bid or a contract weighs as many worlds as a card in mid-deal: they are
// few beside a deal's cards, and a finish from the barrel, or a rival's
// stopped there, hangs on the share of them made.
int Samples(const GameState& game) {
  return SampleShare(game.Players, 1, 1);
}

// What the game's standings make of this auction for a seat.
struct Stakes {
  bool OwnBarrel = false;       // the seat finishes the game by making its contract
  bool RivalMayFinish = false;  // a rival on the barrel is still bidding
};

Stakes StakesOf(const GameState& game, int seat) {
  Stakes stakes;
  stakes.OwnBarrel = game.Score(seat).Score >= Barrel;
  for (int rival = NextSeat(seat); rival != seat; rival = NextSeat(rival)) {
    if (game.Score(rival).Score >= Barrel && (game.InAuction >> rival & 1) != 0)
      stakes.RivalMayFinish = true;
  }
  return stakes;
}

// The least share of sampled deals made at which a seat on the barrel bids
// its finish, by the deals it has already spent there: passing keeps it on the
// barrel, and after the third deal it falls off anyway, so then any chance is
// worth the try.
double OwnBarrelShare(int dealsOnBarrel) {
  constexpr std::array<double, 3> Shares = {0.45, 0.35, 0.0};
  return Shares[static_cast<std::size_t>(std::clamp(dealsOnBarrel, 0, 2))];
}

// The least share at which a seat outbids a rival on the barrel: his finish
// ends the game, a contract lost costs only points.
constexpr double BlockShare = 0.25;

}  // namespace

double MadeShare(const std::vector<int>& points, int contract) {
  int made = 0;
  for (int p : points)
    made += p >= contract;
  return static_cast<double>(made) / static_cast<double>(points.size());
}

std::vector<int> BidPoints(const GameState& game, int seat) {
  const CardMask own = MaskOf(game.Hand(seat));
  const CardMask unseen = WholeDeck & ~own;
  const int left = NextSeat(seat), right = NextSeat(left);
  std::vector<int> points(static_cast<std::size_t>(Samples(game)));
  const std::uint64_t seed = SeedOf(own, seat, 1);
  const auto finished = ForSamples(Samples(game), game.Players, [&](int i, DealSolver& solver) {
    Random random(seed + static_cast<std::uint64_t>(i));
    const CardMask prikup = DrawCards(unseen, PrikupSize, random);
    std::array<CardMask, SeatCount> hands{};
    hands[static_cast<std::size_t>(left)] = DrawCards(unseen & ~prikup, HandSize, random);
    hands[static_cast<std::size_t>(right)] =
        unseen & ~prikup & ~hands[static_cast<std::size_t>(left)];
    const PassCards pass = ChoosePassCards(ListOf(own | prikup));
    hands[static_cast<std::size_t>(left)] |= 1u << BitOfNum(pass.ToHuman);
    hands[static_cast<std::size_t>(right)] |= 1u << BitOfNum(pass.ToOther);
    hands[static_cast<std::size_t>(seat)] =
        (own | prikup) & ~(1u << BitOfNum(pass.ToHuman)) & ~(1u << BitOfNum(pass.ToOther));
    points[static_cast<std::size_t>(i)] =
        solver.Solve(FirstTrick(game, seat, hands), Goal::DeclarerPoints);
  });
  return FinishedOnly(points, finished);
}

namespace {

// The declarer's points in the sampled worlds: drawn when a choice first hangs on
// them, and once.
class SampledPoints {
 public:
  SampledPoints(const GameState& game, int seat, const StrongLevel& level)
      : game_(game), seat_(seat), reading_(game, seat, ShareKind::Bid, level) {}
  const std::vector<int>& operator()() {
    if (!points_)
      points_ = BidPoints(game_, seat_);
    return *points_;
  }
  // The share of them that made contract, as the level reads it.
  double Share(int contract) { return reading_((*this)(), contract); }

 private:
  const GameState& game_;
  int seat_;
  ShareReading reading_;
  std::optional<std::vector<int>> points_;
};

// What a pass's worlds make of it, as the card play weighs a deal: the
// contract made or lost, then the points. Read through a calibration, the
// contract is made in the share of them the calibration gives.
double PassValue(const std::vector<int>& points, int contract, const ShareReading& share) {
  long sum = 0;
  for (int p : points)
    sum += share.Calibrated() ? p : 2 * (p >= contract ? contract : -contract) + p;
  if (!share.Calibrated())
    return static_cast<double>(sum);
  const double worlds = static_cast<double>(points.size());
  return 2 * worlds * Expected(share(points, contract), contract) + static_cast<double>(sum);
}

// Where a finish is at stake, its own or a rival's: the bid goes straight to the
// finishing contract, and on while the deal would be made often enough. None when
// the usual choice decides after all.
std::optional<int> BidAtStake(const GameState& game, int turn, int cur, int seat,
                              const Stakes& stakes, int next, SampledPoints& sampled) {
  const int bid = std::max(next, stakes.OwnBarrel ? LeastContract(game, seat) : FinishBid);
  if (bid <= MaxBid(game.Hand(seat))) {
    // Its own finish or a rival's stopped, whichever asks the lesser share.
    const double need = std::min(stakes.OwnBarrel ? OwnBarrelShare(game.Score(seat).Bolts) : 1.0,
                                 stakes.RivalMayFinish ? BlockShare : 1.0);
    if (need <= 0)
      return bid;
    if (sampled().empty())
      return ClassicBid(game, turn, cur, seat);
    if (sampled.Share(bid) >= need)
      return bid;
  }
  if (turn == 0)
    return OpeningBid;
  if (stakes.OwnBarrel)
    return 0;
  return std::nullopt;
}

}  // namespace

int StrongBid(const GameState& game, int turn, int cur, int seat, const StrongLevel& level) {
  const Stakes stakes = StakesOf(game, seat);
  if (turn == 0 && !stakes.OwnBarrel && !stakes.RivalMayFinish)
    return OpeningBid;
  const int next = turn == 0 ? OpeningBid : cur + BidStep;
  if (next > MaxBid(game.Hand(seat)))
    return 0;
  SampledPoints sampled(game, seat, level);
  if (stakes.OwnBarrel || stakes.RivalMayFinish) {
    if (const std::optional<int> bid = BidAtStake(game, turn, cur, seat, stakes, next, sampled))
      return *bid;
  }
  if (sampled().empty())
    return ClassicBid(game, turn, cur, seat);
  return Expected(sampled.Share(next), next) > DefenderValue ? next : 0;
}

std::array<int, SeatCount> StrongPass(const GameState& game, int declarer,
                                      const StrongLevel& level) {
  const CardList& hand = game.Hand(declarer);
  const CardMask own = MaskOf(hand);
  const CardMask unseen = WholeDeck & ~own;
  const int left = NextSeat(declarer), right = NextSeat(left);
  // The candidates: the least-kept cards by the classic keep scores.
  CardList scored = KeepScores(hand);
  std::stable_sort(scored.begin(), scored.end(),
                   [](const Card& a, const Card& b) { return a.Keep < b.Keep; });
  const int n = std::min(PassCandidates, static_cast<int>(scored.size()));
  struct Option {
    int toLeft = 0, toRight = 0;
    double value = 0;
  };
  std::vector<Option> options;
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j) {
      if (i != j)
        options.push_back(
            {scored[static_cast<std::size_t>(i)].Num, scored[static_cast<std::size_t>(j)].Num});
    }
  }
  std::array<int, SeatCount> pass{};
  if (options.empty())
    return pass;
  // The pass weighs each choice on every world.
  const int samples = SampleShare(game.Players, 1, 4);
  const std::uint64_t seed = SeedOf(own, declarer, 2);
  // Every option meets the same worlds, so that luck does not choose between them.
  std::vector<std::vector<int>> values(options.size(),
                                       std::vector<int>(static_cast<std::size_t>(samples)));
  const auto finished = ForSamples(samples, game.Players, [&](int s, DealSolver& solver) {
    Random random(seed + static_cast<std::uint64_t>(s));
    const CardMask leftHand = DrawCards(unseen, CountCards(unseen) / 2, random);
    for (std::size_t o = 0; o < options.size(); ++o) {
      const CardMask l = 1u << BitOfNum(options[o].toLeft);
      const CardMask r = 1u << BitOfNum(options[o].toRight);
      std::array<CardMask, SeatCount> hands{};
      hands[static_cast<std::size_t>(declarer)] = own & ~l & ~r;
      hands[static_cast<std::size_t>(left)] = leftHand | l;
      hands[static_cast<std::size_t>(right)] = (unseen & ~leftHand) | r;
      values[o][static_cast<std::size_t>(s)] =
          solver.Solve(FirstTrick(game, declarer, hands), Goal::DeclarerPoints);
    }
  });
  if (std::find(finished.begin(), finished.end(), 1) == finished.end())
    return ClassicPass(game, declarer);
  const ShareReading share(game, declarer, ShareKind::Contract, level);
  std::size_t best = 0;
  for (std::size_t o = 0; o < options.size(); ++o) {
    options[o].value =
        PassValue(FinishedOnly(values[o], finished), LeastContract(game, declarer), share);
    if (options[o].value > options[best].value)
      best = o;
  }
  pass[static_cast<std::size_t>(left)] = options[best].toLeft;
  pass[static_cast<std::size_t>(right)] = options[best].toRight;
  return pass;
}

std::vector<int> ContractPoints(const GameState& game, int declarer) {
  const CardList& hand = game.Hand(declarer);
  const CardMask own = MaskOf(hand);
  const CardMask unseen = WholeDeck & ~own;
  const int left = NextSeat(declarer), right = NextSeat(left);
  // The declarer knows where its two passed cards went.
  CardMask toLeft = 0, toRight = 0;
  for (const Card& p : game.Memory.Passed) {
    if (p.Seat == left)
      toLeft |= 1u << BitOfNum(p.Num);
    else if (p.Seat == right)
      toRight |= 1u << BitOfNum(p.Num);
  }
  const CardMask hidden = unseen & ~toLeft & ~toRight;
  const int leftCount = static_cast<int>(game.Hand(left).size()) - CountCards(toLeft);
  std::vector<int> points(static_cast<std::size_t>(Samples(game)));
  const std::uint64_t seed = SeedOf(own, declarer, 3) ^ (std::uint64_t{toLeft} << 32);
  const auto finished = ForSamples(Samples(game), game.Players, [&](int i, DealSolver& solver) {
    Random random(seed + static_cast<std::uint64_t>(i));
    const CardMask leftHand = DrawCards(hidden, leftCount, random);
    std::array<CardMask, SeatCount> hands{};
    hands[static_cast<std::size_t>(declarer)] = own;
    hands[static_cast<std::size_t>(left)] = leftHand | toLeft;
    hands[static_cast<std::size_t>(right)] = (hidden & ~leftHand) | toRight;
    points[static_cast<std::size_t>(i)] =
        solver.Solve(FirstTrick(game, declarer, hands), Goal::DeclarerPoints);
  });
  return FinishedOnly(points, finished);
}

int StrongContract(const GameState& game, int declarer, const StrongLevel& level) {
  // On the barrel only the finish counts: a bigger contract finishes no better
  // and costs more when lost.
  if (game.Score(declarer).Score >= Barrel)
    return LeastContract(game, declarer);
  const std::vector<int> points = ContractPoints(game, declarer);
  if (points.empty())
    return ClassicContract(game, declarer);
  const CardList& hand = game.Hand(declarer);
  const int least = LeastContract(game, declarer);
  const int most = std::max(least, MaxBid(hand));
  const ShareReading share(game, declarer, ShareKind::Contract, level);
  int best = least;
  for (int c = least; c <= most; c += BidStep) {
    if (Expected(share(points, c), c) > Expected(share(points, best), best))
      best = c;
  }
  return best;
}

}  // namespace drevik
