// drevik-duel: the same deals for every build, to screen a change of the strong
// player or the master. Deal n is dealt from a fixed seed at fixed random
// standings, with the searching player in the left seat for even n and the
// right seat for odd n and classic players in the other two seats. Prints a
// line per deal: its number, the searching player's gain over the mean gain of
// its two rivals, the declarer (-1 for a deal thrown in), the contract and the
// declarer's points. Two runs over the same deals are compared deal by deal
// (scripts/duel).
#include <array>
#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <string>

#include "game/flow/flow.h"
#include "game/model/bid.h"
#include "game/model/scoring.h"
#include "tools/number_option.h"
#include "tools/selfplay/seat_player.h"
#include "tools/usage_error.h"

namespace {

using namespace drevik;

struct Options {
  long first = 0;
  long deals = 1200;
  SeatPlayers players;
  PlayerKind searching = PlayerKind::Strong;  // the player screened: strong or master
};

constexpr const char* Usage =
    "usage: drevik-duel [--first N] [--deals N] [--strong-samples N] [--player strong|master]\n";

// A deal that ends the game is worth this much to its winner: more than any
// deal's points, less than a whole game's worth of them.
constexpr double GameWonGain = 400;
// The standings are drawn in steps of 5 from 0 to this, a fifth of the deals
// with one seat on the barrel.
constexpr int MostDrawnScore = 850;
constexpr int BarrelSharePercent = 20;
constexpr int MostBolts = 2;

Options Parse(int argc, char** argv) {
  using drevik::tools::NumberOption;
  Options o;
  o.players.Threads = 1;
  for (int i = 1; i < argc; ++i) {
    const std::string option = argv[i];
    if (i + 1 >= argc)
      throw std::invalid_argument(option == "--help" ? "" : option + " wants a value");
    const std::string value = argv[++i];
    if (option == "--first")
      o.first = NumberOption(option, value.c_str(), 0, 100000000);
    else if (option == "--deals")
      o.deals = NumberOption(option, value.c_str(), 1, 100000000);
    else if (option == "--strong-samples")
      o.players.Samples = static_cast<std::uint8_t>(NumberOption(option, value.c_str(), 1, 255));
    else if (option == "--player" && (value == "strong" || value == "master"))
      o.searching = value == "master" ? PlayerKind::Master : PlayerKind::Strong;
    else
      throw std::invalid_argument("unknown option " + option + " " + value);
  }
  return o;
}

// The game before deal n: its rules, players, seeds and standings.
GameState Before(const Options& o, long n) {
  const auto salt = static_cast<std::uint64_t>(n);
  Random drawn(1234567u + salt);
  GameState g;
  g.Rules = IntToRules(DefaultRules);
  g.Chance = Random(99991u * salt + 7);
  g.Players = o.players;
  g.Players.Chosen = {PlayerKind::Classic, PlayerKind::Classic, PlayerKind::Classic};
  g.Players.Chosen[static_cast<std::size_t>(LeftSeat + n % 2)] = o.searching;
  Apply(g, Human, Decision::NewGame());
  for (int s = 0; s < SeatCount; ++s)
    g.Score(s).Score = BidStep * drawn.Below(MostDrawnScore / BidStep + 1);
  if (drawn.Below(100) < BarrelSharePercent) {
    Standing& onBarrel = g.Score(drawn.Below(SeatCount));
    onBarrel.Score = Barrel;
    onBarrel.Bolts = static_cast<std::uint8_t>(drawn.Below(MostBolts + 1));
    onBarrel.Barrels = 1;
  }
  g.Dealer = static_cast<std::int32_t>(n / 2 % SeatCount);
  return g;
}

void PlayDeal(const Options& o, long n) {
  GameState g = Before(o, n);
  std::array<int, SeatCount> before{};
  for (int s = 0; s < SeatCount; ++s)
    before[static_cast<std::size_t>(s)] = g.Score(s).Score;
  selfplay::SeatPlayer human(PlayerKind::Classic);
  Apply(g, Human, Decision::Deal());
  while (g.Waiting != Wait::Deal)
    Apply(g, Human, human.Decide(g));
  const bool played = !g.Sheet.empty();
  std::array<double, SeatCount> gain{};
  for (int s = 0; s < SeatCount && played; ++s) {
    const auto i = static_cast<std::size_t>(s);
    gain[i] = g.Score(s).Score >= GameTarget ? GameWonGain : g.Score(s).Score - before[i];
  }
  const int strong = LeftSeat + static_cast<int>(n % 2);
  const double rivals = (gain[static_cast<std::size_t>(NextSeat(strong))] +
                         gain[static_cast<std::size_t>(NextSeat(NextSeat(strong)))]) /
                        2;
  std::printf("%ld %.1f %d %d %d\n", n, gain[static_cast<std::size_t>(strong)] - rivals,
              played ? g.Declarer : -1, g.Bid, played ? g.Points(g.Declarer) : 0);
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  try {
    o = Parse(argc, argv);
  } catch (const std::invalid_argument& e) {
    return drevik::tools::UsageError("drevik-duel", e, Usage);
  }
  for (long n = o.first; n < o.first + o.deals; ++n)
    PlayDeal(o, n);
  return 0;
}
