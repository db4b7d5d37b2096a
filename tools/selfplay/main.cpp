// drevik-selfplay: whole games headless on the real game core, seat 0 a person
// played by chance unless --seats seats another player there, and any other
// seat a person played by chance where --seats says random. Prints a line of
// totals and a line for each seat; can write a transcript.
#include <time.h>
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "game/flow/flow.h"
#include "history/history_writer.h"
#include "tools/number_option.h"
#include "tools/selfplay/decision_times.h"
#include "tools/selfplay/random_human.h"
#include "tools/selfplay/recorder.h"
#include "tools/selfplay/seat_player.h"
#include "tools/selfplay/share_log.h"
#include "tools/usage_error.h"

namespace {

using namespace drevik;
using namespace drevik::selfplay;

struct Options {
  long games = 1;
  std::uint32_t seed = 1;
  int rules = DefaultRules;
  std::string transcript;
  std::string history;  // the history database to write seat 0's deals and games to
  std::string shares;   // the file for seat 0's auction shares (ShareLog)
  long maxDeals = 10000;
  // The player deciding for seat 0, a person's: nullopt for the random player.
  std::optional<PlayerKind> human;
  // The seats people play: seat 0 always, the others where random.
  SeatPlayers players;
};

constexpr const char* Usage =
    "usage: drevik-selfplay [--games N] [--seed S] [--rules R] [--transcript FILE] "
    "[--max-deals M]\n"
    "       [--seats HUMAN,LEFT,RIGHT] [--strong-samples N] [--strong-threads T]\n"
    "       [--history FILE] [--shares FILE]\n"
    "  seats: random (a person played by chance: the default in seat 0), classic (the\n"
    "  default elsewhere; also spelt rules), strong, master or novice; in seat 0 the\n"
    "  computer players decide for its person\n";

using tools::NumberOption;

PlayerKind KindNamed(const std::string& name) {
  // "rules" is the classic player's older name, still taken.
  if (name == "classic" || name == "rules")
    return PlayerKind::Classic;
  if (name == "strong")
    return PlayerKind::Strong;
  if (name == "master")
    return PlayerKind::Master;
  if (name == "novice")
    return PlayerKind::Novice;
  throw std::invalid_argument("--seats: unknown player " + name);
}

void ParseSeats(const std::string& value, Options& o) {
  std::istringstream in(value);
  std::string name;
  int seat = 0;
  for (; std::getline(in, name, ','); ++seat) {
    if (seat >= SeatCount)
      throw std::invalid_argument("--seats names more than three seats");
    const auto bit = static_cast<std::uint8_t>(1 << seat);
    o.players.People = static_cast<std::uint8_t>(o.players.People & ~bit);
    if (seat == Human) {
      o.players.People |= bit;
      o.human = name == "random" ? std::nullopt : std::optional(KindNamed(name));
    } else if (name == "random") {
      o.players.People |= bit;
    } else {
      o.players.Chosen[static_cast<std::size_t>(seat)] = KindNamed(name);
    }
  }
  if (seat != SeatCount)
    throw std::invalid_argument("--seats wants three players: human's seat, left, right");
}

Options Parse(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string option = argv[i];
    if (i + 1 >= argc)
      throw std::invalid_argument(option == "--help" ? "" : option + " wants a value");
    const char* value = argv[++i];
    if (option == "--games")
      o.games = NumberOption(option, value, 0, 100000000);
    else if (option == "--seed")
      o.seed = static_cast<std::uint32_t>(NumberOption(option, value, 0, 4294967295L));
    else if (option == "--rules")
      o.rules = static_cast<int>(NumberOption(option, value, 0, 65535));
    else if (option == "--transcript")
      o.transcript = value;
    else if (option == "--history")
      o.history = value;
    else if (option == "--shares")
      o.shares = value;
    else if (option == "--seats")
      ParseSeats(value, o);
    else if (option == "--strong-samples")
      o.players.Samples = static_cast<std::uint8_t>(NumberOption(option, value, 1, 255));
    else if (option == "--strong-threads")
      o.players.Threads = static_cast<std::uint8_t>(NumberOption(option, value, 1, 16));
    else if (option == "--max-deals")
      o.maxDeals = NumberOption(option, value, 1, 100000000);
    else
      throw std::invalid_argument("unknown option " + option);
  }
  if (!o.shares.empty() && (!o.human || !Searches(*o.human)))
    throw std::invalid_argument("--shares wants a searching player in seat 0");
  return o;
}

// Each person's seat draws from its own source, so the deals do not depend on it.
constexpr std::uint32_t HumanSeedSalt = 0x9E3779B9u;
constexpr std::uint32_t SeatSeedStep = 0x85EBCA6Bu;
// People who decide this often within one deal without ending it are stuck.
constexpr int MaxDecisionsPerDeal = 100000;

struct SeatTotals {
  long won = 0, points = 0, made = 0, failed = 0;
};

struct Totals {
  long games = 0, deals = 0, thrown = 0, unfinished = 0;
  int messages = 0;  // message boxes: the core met something it should not
  std::array<SeatTotals, SeatCount> seats{};
  DecisionTimes decisions;
};

// A person's seat: played by chance, or (seat 0) by a computer player.
using HumanPlayer = std::variant<RandomHuman, SeatPlayer>;
// By seat; none for a computer's.
using People = std::array<std::optional<HumanPlayer>, SeatCount>;

// A scored deal's values and contract go to the seats' totals.
void CountDeal(const GameState& g, Totals& t) {
  for (int seat = 0; seat < SeatCount; ++seat)
    t.seats[static_cast<std::size_t>(seat)].points += g.Points(seat);
  SeatTotals& declarer = t.seats[g.Declarer];
  ++(g.Points(g.Declarer) > 0 ? declarer.made : declarer.failed);
}

// The game goes to the highest score; a tie to the first seat with it.
void CountWinner(const GameState& g, Totals& t) {
  int best = 0;
  for (int seat = 1; seat < SeatCount; ++seat) {
    if (g.Score(seat).Score > g.Score(best).Score)
      best = seat;
  }
  ++t.seats[static_cast<std::size_t>(best)].won;
}

// The events go to the recorder and, when they are written, to the history
// and the shares.
struct Sinks : EventSink {
  Recorder& recorder;
  HistoryWriter* history;
  ShareLog* shares;
  Sinks(Recorder& r, HistoryWriter* h, ShareLog* s) : recorder(r), history(h), shares(s) {}
  void Happened(const Event& event, const GameState& now) override {
    recorder.Happened(event, now);
    if (shares)
      shares->Happened(event, now);
    if (!history)
      return;
    if (std::optional<HistoryRecord> record = HistoryRecordOf(event, now, SecondsNow()))
      history->Add(std::move(*record));
  }
};

// The member the history keeps seat 0 for.
constexpr char HistoryMember[] = "selfplay";

// The processor time of every thread of the process so far.
double ProcessorMs() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// One deal from the deal button to the next time the game waits for it.
void PlayOneDeal(GameState& game, People& people, Sinks& recorder, Totals& t) {
  Apply(game, FirstPerson(game.Players), Decision::Deal(), &recorder);
  for (int decisions = 0; game.Waiting != Wait::Deal; ++decisions) {
    if (decisions == MaxDecisionsPerDeal)
      throw std::runtime_error("a deal that the people's decisions never ended");
    const int seat = AskedSeat(game);
    std::optional<HumanPlayer>& player = people[static_cast<std::size_t>(seat)];
    if (!player)
      throw std::runtime_error("the game asked a computer's seat to decide");
    if (recorder.shares && seat == Human)
      recorder.shares->Before(game);
    const auto start = std::chrono::steady_clock::now();
    const double processorStart = ProcessorMs();
    const Decision decision = std::visit([&game](auto& p) { return p.Decide(game); }, *player);
    const std::chrono::duration<double, std::milli> spent =
        std::chrono::steady_clock::now() - start;
    if (std::holds_alternative<SeatPlayer>(*player))
      t.decisions.Add(game, spent.count(), ProcessorMs() - processorStart);
    const std::size_t hand = game.Hand(seat).size();
    const Refusal why = Apply(game, seat, decision, &recorder);
    const RandomHuman* random = std::get_if<RandomHuman>(&*player);
    if (random && random->offeredIllegalCard()) {
      if (why != Refusal::AgainstRules || game.Hand(seat).size() != hand ||
          game.Waiting != Wait::Card)
        throw std::runtime_error("an illegal card was accepted");
    } else if (why != Refusal::None) {
      throw std::runtime_error("the game refused a decision it offered");
    }
  }
}

// The players of the people's seats; those played by chance draw from chances.
People PeopleOf(const Options& o, std::array<Random, SeatCount>& chances) {
  People people;
  for (int seat = 0; seat < SeatCount; ++seat) {
    if (!IsPerson(o.players, seat))
      continue;
    auto& player = people[static_cast<std::size_t>(seat)];
    if (seat == Human && o.human)
      player.emplace(SeatPlayer(*o.human));
    else
      player.emplace(RandomHuman(chances[static_cast<std::size_t>(seat)], seat));
  }
  return people;
}

Totals Play(const Options& o, std::ostream* out, std::ostream* sharesOut) {
  GameState game;
  game.Rules = IntToRules(o.rules);
  game.Chance = Random(o.seed);
  game.Players = o.players;
  std::array<Random, SeatCount> chances{Random(o.seed ^ HumanSeedSalt),
                                        Random((o.seed ^ HumanSeedSalt) + SeatSeedStep),
                                        Random((o.seed ^ HumanSeedSalt) + 2 * SeatSeedStep)};
  People people = PeopleOf(o, chances);
  Recorder recorder(out != nullptr);
  std::optional<HistoryWriter> history;
  if (!o.history.empty()) {
    history.emplace(o.history, [](const std::string& message) {
      std::cerr << "drevik-selfplay: " << message << '\n';
    });
    game.Player.Name.Length = static_cast<std::uint8_t>(sizeof HistoryMember - 1);
    std::copy_n(HistoryMember, sizeof HistoryMember - 1, game.Player.Name.Chars.begin());
  }
  std::optional<ShareLog> shares;
  if (sharesOut)
    shares.emplace();
  Sinks sinks(recorder, history ? &*history : nullptr, shares ? &*shares : nullptr);
  Totals t;
  const int host = FirstPerson(game.Players);
  Apply(game, host, Decision::NewGame(), &sinks);
  for (long gameNo = 1; gameNo <= o.games; ++gameNo) {
    bool ended = false;
    for (long dealNo = 1; !ended && dealNo <= o.maxDeals; ++dealNo) {
      recorder.StartDeal(static_cast<int>(gameNo), static_cast<int>(dealNo), game);
      PlayOneDeal(game, people, sinks, t);
      ++t.deals;
      if (recorder.thrownIn())
        ++t.thrown;
      else
        CountDeal(game, t);
      ended = recorder.gameEnded();
      if (out)
        *out << recorder.FinishDeal();
      if (shares)
        *sharesOut << shares->FinishDeal();
    }
    ++t.games;
    if (ended)
      CountWinner(game, t);
    if (!ended) {
      ++t.unfinished;
      std::cerr << "game " << gameNo << " did not end within " << o.maxDeals << " deals\n";
    }
    // The club window's OK after a won game starts the next, as does giving up on one.
    Apply(game, host, Decision::NewGame(), &sinks);
  }
  t.messages = recorder.messages();
  return t;
}

// An output file opened when it is named; false, said, when it cannot be written.
bool Opened(const std::string& path, std::ofstream& file) {
  if (path.empty())
    return true;
  file.open(path, std::ios::binary | std::ios::trunc);
  if (!file)
    std::cerr << "drevik-selfplay: cannot write " << path << '\n';
  return static_cast<bool>(file);
}

// False, said, when what was written to an opened file did not reach it.
bool Closed(const std::string& path, std::ofstream& file) {
  if (!file.is_open())
    return true;
  file.close();
  if (!file)
    std::cerr << "drevik-selfplay: writing " << path << " failed\n";
  return static_cast<bool>(file);
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  try {
    o = Parse(argc, argv);
  } catch (const std::invalid_argument& e) {
    return drevik::tools::UsageError("drevik-selfplay", e, Usage);
  }
  std::ofstream file, sharesFile;
  if (!Opened(o.transcript, file) || !Opened(o.shares, sharesFile))
    return 2;
  const std::clock_t start = std::clock();
  Totals t;
  try {
    t = Play(o, file.is_open() ? &file : nullptr, sharesFile.is_open() ? &sharesFile : nullptr);
  } catch (const std::exception& e) {
    std::cerr << "drevik-selfplay: " << e.what() << '\n';
    return 1;
  }
  // Processor time, so that a busy machine does not make the core look slow.
  const double seconds = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
  if (!Closed(o.transcript, file) || !Closed(o.shares, sharesFile))
    return 1;
  if (t.messages > 0)
    std::cerr << "drevik-selfplay: the game showed " << t.messages
              << " message boxes (a computer player found no card by its rules)\n";
  std::printf("games %ld, deals %ld, thrown in %ld, seconds %.3f, deals per second %.0f\n", t.games,
              t.deals, t.thrown, seconds, seconds > 0 ? t.deals / seconds : 0.0);
  const char* names[SeatCount] = {"human", "left", "right"};
  for (int seat = 0; seat < SeatCount; ++seat) {
    const SeatTotals& s = t.seats[static_cast<std::size_t>(seat)];
    std::printf("%s: games won %ld, points per deal %.2f, contracts made %ld, failed %ld\n",
                names[seat], s.won, t.deals > 0 ? static_cast<double>(s.points) / t.deals : 0.0,
                s.made, s.failed);
  }
  t.decisions.Print();
  return t.unfinished == 0 ? 0 : 1;
}
