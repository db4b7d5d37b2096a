#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "game/model/fixed_list.h"
#include "game/model/game_state.h"
#include "game/strong/deal_solver.h"

namespace drevik {

// How a decision reads at a glance.
enum class Mark : std::uint8_t {
  Forced,   // one card could be played: nothing to judge
  Best,     // ✓ one of the best with every hand open
  Excused,  // ?! costs with every hand open, but was right on what the seat could see
  Mistake   // ? costs on both
};

// Values are the deal's worth for the deciding seat's side, as the solver
// counts it: the declarer's result against each of the two defenders, summed,
// less the defenders' points rounded to 5; a defender's side counts it the
// other way round.
struct CardValue {
  std::uint8_t Num = 0;
  // Every hand open, best play on both sides after this card.
  int Open = 0;
  // The strong player's average over the worlds it sampled from what the seat saw.
  double Fair = 0;
};

struct CardVerdict {
  std::uint8_t Seat = 0;
  std::uint8_t Played = 0;
  FixedList<CardValue, TricksPerDeal + 2> Cards;  // every card the seat could play
  std::uint8_t OpenBest = 0;                      // a best card with every hand open
  int OpenCost = 0;                               // what the card played gave up, at least 0
  bool Fair = false;                              // judged on the evidence too
  std::uint8_t FairBest = 0;                      // the card the evidence favoured
  double FairCost = 0;
  Mark Verdict = Mark::Forced;
};

// An average this close to the best counts as right on the evidence: the
// worlds' averages differ by chance as little.
inline constexpr double FairSlack = 2.5;

// The open-hand verdict on playing card num at deal, with every hand open.
CardVerdict JudgeOpen(const OpenDeal& deal, int num, DealSolver& solver);

// Adds the verdict on the evidence: the strong player's judgement from what
// the seat saw in game, the position of the verdict; then marks it.
void JudgeFair(CardVerdict& verdict, const GameState& game);

// Marks the verdict by its open cost and, where judged, its fair cost.
void MarkVerdict(CardVerdict& verdict);

// The contract against what the cards made with best play.
struct ContractVerdict {
  std::uint8_t Declarer = 0;
  int Contract = 0;
  // The least contract the declarer could declare: the auction's bid.
  int Least = 0;
  // The declarer's points with every hand open and best play on both sides.
  int Makeable = 0;
  // The deal's worth for the declarer's side at the play's start (as CardValue).
  int StartValue = 0;
  // What the contract gave up against the best the declarer could have
  // declared, in points of the declarer's result.
  int Cost = 0;
  // The strong player's contract from what a person declaring saw.
  std::optional<int> Fair;
  Mark Verdict = Mark::Best;
};

ContractVerdict JudgeContract(const OpenDeal& playStart, int least, DealSolver& solver);

// The declarer's pass against every other: the declarer's points with every
// hand open and best play after each way of giving two of its ten cards, one
// to each defender.
struct PassVerdict {
  std::uint8_t Declarer = 0;
  // The cards passed to the seat after the declarer and to the one after that.
  std::array<std::uint8_t, 2> Passed{};
  int Makeable = 0;
  std::array<std::uint8_t, 2> Best{};
  int BestMakeable = 0;
  int Cost = 0;  // the declarer's points the pass gave up
  // The strong player's pass from what a person declaring saw, in Passed's order.
  std::optional<std::array<std::uint8_t, 2>> Fair;
  Mark Verdict = Mark::Best;
};

// A person's bid against the strong player's from what the person saw; the
// solver cannot say which was right before the prikup and the pass.
struct BidVerdict {
  int Bid = 0;     // 0 a pass
  int Strong = 0;  // likewise
};

// The strong player's choices in the person's place: game as the person met
// the bid, the contract or the pass.
int FairBid(const GameState& game);
int FairContract(const GameState& game);
std::array<std::uint8_t, 2> FairPass(const GameState& game);

// A contract or pass that gave points up is excused when the strong player,
// from what could be seen, chose the same.
void MarkContract(ContractVerdict& verdict);
void MarkPass(PassVerdict& verdict);

// The declarer's points after each pass that gives card first to the seat
// after the declarer: by the card given to the other defender.
struct PassTry {
  std::uint8_t First = 0, Second = 0;
  int Points = 0;
};
std::vector<PassTry> TryPasses(const OpenDeal& beforePass, int first, DealSolver& solver);

// Adds tries to verdict, whose Passed names the pass made; marks it.
void AddPassTries(PassVerdict& verdict, const std::vector<PassTry>& tries);

}  // namespace drevik
