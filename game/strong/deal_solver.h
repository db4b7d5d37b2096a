#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <vector>

#include "game/model/fixed_list.h"
#include "game/model/game_state.h"
#include "game/strong/card_mask.h"

namespace drevik {

// A deal's card play with every hand open: what the search steps through.
struct OpenDeal {
  std::array<CardMask, SeatCount> Hands{};
  // The trick on the desk, in order of play, as bits; Leader played the first.
  std::array<std::uint8_t, SeatCount> Desk{};
  std::uint8_t DeskCount = 0;
  std::uint8_t Leader = 0;
  std::uint8_t Trump = 0;
  std::uint8_t TrickNo = 1;  // the trick on the desk or about to be led, 1..8
  bool NoFirstMarriage = false;
  std::array<std::int16_t, SeatCount> Points{};
  std::uint8_t Declarer = 0;
  std::int16_t Bid = 0;

  int ToMove() const { return (Leader + DeskCount) % SeatCount; }
  bool Over() const { return DeskCount == 0 && (Hands[0] | Hands[1] | Hands[2]) == 0; }
  friend bool operator==(const OpenDeal&, const OpenDeal&) = default;
};

// The card play of the game in progress, from Wait::Card or a computer seat's
// turn: hands, desk, trump, trick, deal points, declarer and contract.
OpenDeal OpenDealOf(const GameState& game);

// The cards seat may play now, by the rules of following suit and trumping.
CardMask LegalMoves(const OpenDeal& deal);

// Does playing bit now declare a marriage?
bool DeclaresMarriage(const OpenDeal& deal, int bit);

// Plays bit for the seat to move: a marriage it declares makes the trump and
// scores, a full trick goes to its winner, who leads next.
void PlayCard(OpenDeal& deal, int bit);

// What the search makes as large as it can for the declarer and as small as it
// can for the defenders.
enum class Goal : std::uint8_t {
  // The deal as it is scored, twice over: the declarer's contract made or lost,
  // less each defender's points rounded to 5 (so the declarer's side against
  // the average defender).
  Deal,
  // The declarer's own points: how high a contract the cards can make.
  DeclarerPoints,
  // The deal as it is scored for the defender to move where the search
  // starts, racing for himself: his points rounded to 5 against the average
  // of his rivals' results (the declarer's contract made or lost, the other
  // defender's points), counted for the declarer's side as the others are.
  Race
};

// The value of a finished deal for the declarer's side; racer is the
// defender a Race is scored for.
int FinalValue(const OpenDeal& deal, Goal goal, int racer = 0);

// The card a seat whose play follows known rules plays in an open deal: the
// bit of a legal card for the seat to move.
class MoveRule {
 public:
  virtual ~MoveRule() = default;
  virtual int Move(const OpenDeal& deal) = 0;
};

// The exact value of open deals by alpha-beta search with a transposition table
// at the start of each trick. One solver serves one thread; the table holds over
// from one solve to the next, since a position names all it depends on, until a
// piece of work begins.
class DealSolver {
 public:
  DealSolver();

  // The value, for the declarer's side, of the deal played out from here;
  // a Race is scored for the seat to move here.
  int Solve(const OpenDeal& deal, Goal goal);

  struct MoveValue {
    std::uint8_t Bit = 0;
    int Value = 0;
  };
  // The value of each card the seat to move may play.
  FixedList<MoveValue, TricksPerDeal + 2> SolveMoves(const OpenDeal& deal, Goal goal);

  // Starts a piece of work (a sampled world's searches) that reads nothing the
  // searches before it left in the table and gives up after limit positions:
  // so what it costs, and whether it finishes, depend on it alone, whichever
  // thread takes it after whatever else.
  void BeginWork(std::uint64_t limit);
  // Did the work begun last give up? Its values are then meaningless.
  bool GaveUp() const { return gaveUp_; }

  // The seats (a bit 1 << seat each) whose cards rule plays rather than the
  // search, until set again; none by default. Rule is asked on this thread.
  void FollowRule(MoveRule* rule, std::uint8_t seats);

  // Positions searched since the solver was made.
  std::uint64_t nodes() const { return nodes_; }

 private:
  struct Entry {
    std::uint64_t Key1 = 0, Key2 = 0;
    std::int16_t Lower = 0, Upper = 0;
    std::uint8_t Best = 0xFF;
    std::uint16_t Generation = 0;  // an entry of another generation is empty
  };
  int Search(OpenDeal& deal, int alpha, int beta);
  void Prepare(const OpenDeal& deal, Goal goal);
  // Empties the table at the cost of a counter.
  void NewGeneration();
  bool Holds(const Entry& entry, std::uint64_t key1, std::uint64_t key2) const {
    return entry.Key1 == key1 && entry.Key2 == key2 && entry.Generation == generation_;
  }

  std::vector<Entry> table_;
  std::uint16_t generation_ = 0;
  Goal goal_ = Goal::Deal;
  std::uint8_t declarer_ = 0;
  std::uint8_t racer_ = 0;
  MoveRule* rule_ = nullptr;
  std::uint8_t ruleSeats_ = 0;
  // The rule the table was filled with, which its values depend on.
  MoveRule* tableRule_ = nullptr;
  std::uint8_t tableRuleSeats_ = 0;
  std::int16_t bid_ = 0;
  bool firstRule_ = false;
  std::uint64_t nodes_ = 0;
  std::uint64_t workLeft_ = std::numeric_limits<std::uint64_t>::max();
  bool gaveUp_ = false;
};

}  // namespace drevik
