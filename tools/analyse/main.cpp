// drevik-analyse: what each decision of played deals cost. Reads drevik-selfplay
// transcripts (a deal a line), deals as text ("drevik-deal 1" ... "end") or
// games as their state line (alone, or as the saved games file holds them),
// plays each deal again and prints, for each card of a choice, its cost with
// every hand open (and on the evidence for the people's seats with --fair),
// the contract against what the cards made, and each seat's totals.
#include <array>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "game/analysis/deal_analysis.h"
#include "game/analysis/deal_text.h"
#include "game/text/state_text.h"
#include "tools/analyse/transcript_deal.h"
#include "tools/number_option.h"
#include "tools/usage_error.h"

namespace {

using namespace drevik;
using namespace drevik::analyse;

struct Options {
  std::vector<std::string> files;
  SeatPlayers players;
  bool fair = false;
  bool quiet = false;
  int threads = 0;
};

constexpr const char* Usage =
    "usage: drevik-analyse [--seats HUMAN,LEFT,RIGHT] [--strong-samples N] [--fair] [--quiet]\n"
    "                      [--threads N] FILE...\n"
    "  FILE: a drevik-selfplay transcript, deals as text (\"drevik-deal 1\" ... \"end\"), or\n"
    "  games' state lines (a saved game's deal so far; drevik.sav itself too); \"-\" reads the\n"
    "  standard input.\n"
    "  seats: who played each seat of the transcripts: random (a person's seat: its decisions\n"
    "  come from the transcript; the human's seat by default), classic (the default elsewhere),\n"
    "  strong, master or novice, with the samples drevik-selfplay was given. Deals as text name\n"
    "  their own players.\n"
    "  --fair: also the strong player's verdict on the people's cards, from what they saw.\n"
    "  --quiet: only each deal's summary and the totals.\n";

constexpr const char* SeatNames[SeatCount] = {"human", "left", "right"};

void ParseSeats(const std::string& value, SeatPlayers& players) {
  std::istringstream in(value);
  std::string name;
  int seat = 0;
  players.People = 0;
  for (; std::getline(in, name, ','); ++seat) {
    if (seat >= SeatCount)
      throw std::invalid_argument("--seats names more than three seats");
    const auto i = static_cast<std::size_t>(seat);
    if (name == "random")
      players.People |= static_cast<std::uint8_t>(1 << seat);
    else if (name == "classic")
      players.Kinds[i] = PlayerKind::Classic;
    else if (name == "strong")
      players.Kinds[i] = PlayerKind::Strong;
    else if (name == "master")
      players.Kinds[i] = PlayerKind::Master;
    else if (name == "novice")
      players.Kinds[i] = PlayerKind::Novice;
    else
      throw std::invalid_argument("--seats: unknown player " + name);
  }
  if (seat != SeatCount)
    throw std::invalid_argument("--seats wants three players: human's seat, left, right");
}

Options Parse(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string option = argv[i];
    if (option == "--help")
      throw std::invalid_argument("");
    if (option == "--fair") {
      o.fair = true;
    } else if (option == "--quiet") {
      o.quiet = true;
    } else if (option == "--seats" || option == "--threads" || option == "--strong-samples") {
      if (i + 1 >= argc)
        throw std::invalid_argument(option + " wants a value");
      const char* value = argv[++i];
      if (option == "--seats")
        ParseSeats(value, o.players);
      else if (option == "--strong-samples")
        o.players.Samples = static_cast<std::uint8_t>(tools::NumberOption(option, value, 1, 255));
      else
        o.threads = static_cast<int>(tools::NumberOption(option, value, 1, 64));
    } else if (option.starts_with("--")) {
      throw std::invalid_argument("unknown option " + option);
    } else {
      o.files.push_back(option);
    }
  }
  if (o.files.empty())
    throw std::invalid_argument("no file to read");
  return o;
}

std::string Signed(int value) {
  return (value > 0 ? "+" : "") + std::to_string(value);
}

const char* MarkText(Mark mark) {
  switch (mark) {
    case Mark::Best:
      return "✓";
    case Mark::Excused:
      return "?!";
    case Mark::Mistake:
      return "?";
    case Mark::Forced:
      break;
  }
  return "";
}

struct SeatTotal {
  long cost = 0, decisions = 0, mistakes = 0, excused = 0;
};

struct Totals {
  long deals = 0, analysed = 0, thrown = 0, refused = 0;
  std::array<SeatTotal, SeatCount> seats{};
};

// Counts a deal that could not be played again or had no card play, and says so;
// false for a deal with a play to analyse.
bool ReportUnplayed(const std::string& name, const ReplayedDeal& replayed, Totals& t) {
  if (replayed.Error) {
    ++t.refused;
    std::printf("%s: not analysed: %s\n", name.c_str(), replayed.Error->c_str());
    return true;
  }
  if (!replayed.Play) {
    ++t.thrown;
    std::printf("%s: no card play\n", name.c_str());
    return true;
  }
  return false;
}

void PrintBids(const RecordedDeal& record, const DealAnalysis& analysis) {
  for (std::size_t i = 0; i < record.Actions.size(); ++i) {
    if (const std::optional<BidVerdict> b = analysis.Bid(i))
      std::printf("  bid %-5s %3d, the strong player %3d\n", SeatNames[record.Actions[i].Seat],
                  b->Bid, b->Strong);
  }
}

void PrintPass(const PassVerdict& pass) {
  std::printf("  pass %s, %s: makes %d", DealCardName(pass.Passed[0]).c_str(),
              DealCardName(pass.Passed[1]).c_str(), pass.Makeable);
  if (pass.Cost > 0)
    std::printf("; best %s, %s makes %d  %d", DealCardName(pass.Best[0]).c_str(),
                DealCardName(pass.Best[1]).c_str(), pass.BestMakeable, -pass.Cost);
  if (pass.Fair)
    std::printf("; the strong player %s, %s", DealCardName((*pass.Fair)[0]).c_str(),
                DealCardName((*pass.Fair)[1]).c_str());
  std::printf("  %s\n", MarkText(pass.Verdict));
}

void CountCard(const CardVerdict& v, SeatTotal& seat) {
  ++seat.decisions;
  seat.cost += v.OpenCost;
  seat.mistakes += v.Verdict == Mark::Mistake ? 1 : 0;
  seat.excused += v.Verdict == Mark::Excused ? 1 : 0;
}

// The card numbered cardNo (from 1) of the play.
void PrintCard(int cardNo, const CardVerdict& v) {
  std::printf("  trick %d card %d  %-5s %-3s", (cardNo - 1) / SeatCount + 1,
              (cardNo - 1) % SeatCount + 1, SeatNames[v.Seat], DealCardName(v.Played).c_str());
  if (v.OpenCost > 0)
    std::printf(" %5d instead of %-3s", -v.OpenCost, DealCardName(v.OpenBest).c_str());
  else
    std::printf(" %5d %14s", 0, "");
  if (v.Fair)
    std::printf("  on the evidence %s %.1f", DealCardName(v.FairBest).c_str(), -v.FairCost);
  std::printf("  %s\n", MarkText(v.Verdict));
}

// Each card that was a choice: into its seat's totals, and printed unless quiet.
void ReportCards(const RecordedDeal& record, const DealAnalysis& analysis, const Options& o,
                 Totals& t) {
  int cardNo = 0;
  for (std::size_t i = 0; i < record.Actions.size(); ++i) {
    if (record.Actions[i].What != DealAction::Kind::Card)
      continue;
    ++cardNo;
    const std::optional<CardVerdict> v = analysis.Verdict(i);
    if (!v || v->Verdict == Mark::Forced)
      continue;
    CountCard(*v, t.seats[v->Seat]);
    if (!o.quiet)
      PrintCard(cardNo, *v);
  }
}

void PrintSummaries(const RecordedDeal& record, const DealAnalysis& analysis) {
  for (int seat = 0; seat < SeatCount; ++seat) {
    const DealSummary s = Summarise(analysis, seat);
    std::printf("  %s gave up %d", SeatNames[seat], s.Cost);
    if (s.Costliest)
      std::printf(", most with %s", DealCardName(record.Actions[*s.Costliest].Value).c_str());
    std::printf("\n");
  }
}

void Report(const std::string& name, const RecordedDeal& record, const Options& o, Totals& t) {
  ++t.deals;
  DealAnalysis analysis(record, {.AllSeats = true, .Fair = o.fair, .Threads = o.threads});
  analysis.Start();
  analysis.Wait();
  if (ReportUnplayed(name, analysis.replayed(), t))
    return;
  ++t.analysed;
  const ContractVerdict c = *analysis.Contract();
  std::printf("%s: %s declares %d (bid %d), best play makes %d, value at the start %s\n",
              name.c_str(), SeatNames[c.Declarer], c.Contract, c.Least, c.Makeable,
              Signed(c.StartValue).c_str());
  PrintBids(record, analysis);
  if (c.Fair)
    std::printf("  contract: the strong player %d  %s\n", *c.Fair, MarkText(c.Verdict));
  if (const std::optional<PassVerdict> pass = analysis.Pass())
    PrintPass(*pass);
  ReportCards(record, analysis, o, t);
  PrintSummaries(record, analysis);
}

// Where a game's state line begins in line: the line itself, or after the
// member's name in the saved games file; npos for none.
std::size_t StateLineAt(std::string_view line) {
  const auto isState = [&](std::size_t at) {
    return line.substr(at, 6) == "drevik" && line.size() > at + 6 &&
           std::isdigit(static_cast<unsigned char>(line[at + 6])) != 0;
  };
  if (isState(0))
    return 0;
  const std::size_t space = line.find(' ');
  return space != std::string_view::npos && isState(space + 1) ? space + 1 : std::string_view::npos;
}

// A deal's text, from its tag through its end line, that ends at name's line.
void ReportDealText(const std::string& name, const std::string& text, const Options& o, Totals& t) {
  std::string why;
  const std::optional<RecordedDeal> record = ReadDealText(text, &why);
  if (record)
    Report(name, *record, o, t);
  else
    std::printf("%s: not a deal: %s\n", name.c_str(), why.c_str());
}

// A game's state line: the deal it is in, as far as it went.
void ReportStateLine(const std::string& name, std::string_view line, const Options& o, Totals& t) {
  std::string why;
  const std::optional<GameState> game = ReadStateText(line, &why);
  std::optional<RecordedDeal> record = game ? RecordOfDeal(*game, nullptr) : std::nullopt;
  if (record)
    Report(name, *record, o, t);
  else
    std::printf("%s: no deal to analyse%s%s\n", name.c_str(), game ? "" : ": ", why.c_str());
}

// A drevik-selfplay transcript's line: one deal of one game.
void ReportTranscriptLine(const std::string& file, long lineNo, const std::string& line,
                          const Options& o, Totals& t) {
  std::string why;
  const std::optional<TranscriptDeal> deal = ReadTranscriptDeal(line, o.players, &why);
  if (!deal) {
    std::printf("%s:%ld: %s\n", file.c_str(), lineNo, why.c_str());
    ++t.refused;
    return;
  }
  if (deal->Thrown) {
    ++t.deals;
    ++t.thrown;
    return;
  }
  Report("game " + std::to_string(deal->Game) + " deal " + std::to_string(deal->Deal), deal->Record,
         o, t);
}

// Reads one file: transcript lines, deals as text, or games' state lines.
bool ReadFile(const std::string& file, std::istream& in, const Options& o, Totals& t) {
  std::string line, text;
  long lineNo = 0;
  bool inText = false;
  while (std::getline(in, line)) {
    ++lineNo;
    const std::string name = file + ":" + std::to_string(lineNo);
    if (inText) {
      text += line + '\n';
      if (line == "end" || line == "end\r") {
        inText = false;
        ReportDealText(name, text, o, t);
      }
      continue;
    }
    if (const std::size_t at = StateLineAt(line); at != std::string_view::npos) {
      ReportStateLine(name, std::string_view(line).substr(at), o, t);
    } else if (line.starts_with("drevik-deal")) {
      inText = true;
      text = line + '\n';
    } else if (line.starts_with("{")) {
      ReportTranscriptLine(file, lineNo, line, o, t);
    }
  }
  if (inText)
    std::printf("%s: the last deal's text has no end line\n", file.c_str());
  return !in.bad();
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  try {
    o = Parse(argc, argv);
  } catch (const std::invalid_argument& e) {
    return drevik::tools::UsageError("drevik-analyse", e, Usage);
  }
  Totals t;
  for (const std::string& file : o.files) {
    if (file == "-") {
      ReadFile("stdin", std::cin, o, t);
      continue;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in || !ReadFile(file, in, o, t)) {
      std::cerr << "drevik-analyse: cannot read " << file << '\n';
      return 1;
    }
  }
  std::printf("deals %ld, analysed %ld, thrown in %ld, not analysed %ld\n", t.deals, t.analysed,
              t.thrown, t.refused);
  for (int seat = 0; seat < SeatCount; ++seat) {
    const SeatTotal& s = t.seats[static_cast<std::size_t>(seat)];
    std::printf("%s: decisions %ld, gave up %ld (%.1f a deal), mistakes %ld, excused %ld\n",
                SeatNames[seat], s.decisions, s.cost,
                t.analysed > 0 ? static_cast<double>(s.cost) / t.analysed : 0.0, s.mistakes,
                s.excused);
  }
  return t.refused > 0 ? 1 : 0;
}
