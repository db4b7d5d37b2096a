// drevik-responsiveness: plays whole deals of the real program through its
// windows, as the end-to-end test's robot does, while a thread of its own pings
// the GUI thread every 20 ms; prints the longest time the window handled no
// event, overall and by phase of the deal. A phase's figure is the longest a ping
// sent during it waited: a wait that runs on into the next phase counts whole
// in the phase it began in. Runs in a fresh temporary directory.
//   xvfb-run -a -s "-screen 0 1280x1024x24" drevik-responsiveness [--deals N] [--seed S]
//       [--human-bids] [--strong]
// Without --human-bids the human says "Пас" to every bid, so that a computer
// nearly always declares and passes the human a card; with it the human bids at
// every turn and declares in most deals, passing two cards. The first line says
// how many of each there were. With --strong the strong opponents play, as
// chosen in the settings file.
#include <QApplication>
#include <QEvent>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "app/program.h"
#include "tests/e2e/robot.h"
#include "tests/temp_cwd.h"
#include "tools/number_option.h"
#include "tools/responsiveness/deal_phase.h"
#include "tools/responsiveness/ping_watcher.h"

namespace {

using namespace drevik;
using namespace drevik::responsiveness;

struct Options {
  int deals = 3;
  std::uint32_t seed = 1;
  bool humanBids = false;
  bool strong = false;
};

constexpr const char* Usage =
    "usage: drevik-responsiveness [--deals N] [--seed S] [--human-bids] [--strong]\n";

// Robot ticks allowed for each deal before the run counts as stuck: minutes of play.
constexpr int TicksPerDeal = 100000;

using tools::NumberOption;

Options Parse(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string option = argv[i];
    if (option == "--human-bids" || option == "--strong") {
      (option == "--strong" ? o.strong : o.humanBids) = true;
      continue;
    }
    if (i + 1 >= argc)
      throw std::invalid_argument(option == "--help" ? "" : option + " wants a value");
    const char* value = argv[++i];
    if (option == "--deals")
      o.deals = static_cast<int>(NumberOption(option, value, 1, 1000));
    else if (option == "--seed")
      o.seed = static_cast<std::uint32_t>(NumberOption(option, value, 0, 4294967295L));
    else
      throw std::invalid_argument("unknown option " + option);
  }
  return o;
}

bool BetweenDealsAtRest(Program& program) {
  return QApplication::activeModalWidget() == nullptr && PhaseOf(program) == Phase::BetweenDeals;
}

// Looks at the game with every paint and every queued call: a pause or a card
// movement that blocked the GUI thread would still paint, so a phase that begins
// inside one is seen although no ping is answered. Events sent in the middle of
// the table's changes (a card moved or hidden while dealing) are passed over.
class PhaseSampler : public QObject {
 public:
  PhaseSampler(Program& program, PingWatcher& watcher) : program_(program), watcher_(watcher) {}

  int humanDeclared = 0, computerDeclared = 0;  // counted as each pass begins

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::Paint && event->type() != QEvent::MetaCall) {
      return false;
    }
    const Phase now = PhaseOf(program_);
    if (now == Phase::Pass && phase_ != Phase::Pass) {
      ++(program_.shown().Declarer == Human ? humanDeclared : computerDeclared);
    }
    phase_ = now;
    watcher_.See(now);
    return false;
  }

 private:
  Program& program_;
  PingWatcher& watcher_;
  Phase phase_ = Phase::BetweenDeals;
};

}  // namespace

int main(int argc, char** argv) {
  Options options;
  try {
    options = Parse(argc, argv);
  } catch (const std::invalid_argument& e) {
    std::fprintf(stderr, "%s%s%s", e.what(), *e.what() != '\0' ? "\n" : "", Usage);
    return 2;
  }
  QApplication app(argc, argv);
  const test::TempCwd cwd;
  if (options.strong)
    test::WriteText("drevik.ini", "[Settings]\nOpponents=1\n");
  Program program(options.seed);

  PingWatcher watcher;
  PhaseSampler sampler(program, watcher);
  QApplication::instance()->installEventFilter(&sampler);

  test::Robot::Plan plan;
  plan.bid = options.humanBids;
  plan.dealsToFinish = options.deals;
  plan.closeWhen = BetweenDealsAtRest;
  plan.maxTicks = TicksPerDeal * (options.deals + 1);
  test::Robot robot(program, std::move(plan));
  program.Start();
  const int code = QApplication::exec();
  watcher.Stop();
  QApplication::instance()->removeEventFilter(&sampler);

  if (robot.stuck() || robot.scoreSheetsSeen() < options.deals) {
    std::fprintf(stderr, "the robot finished %d of %d deals\n", robot.scoreSheetsSeen(),
                 options.deals);
    return 1;
  }
  long answered = 0;
  long longest = 0;
  for (const PingWatcher::Answers& a : watcher.answers()) {
    answered += a.count;
    longest = std::max<long>(longest, a.latest.count());
  }
  std::printf(
      "deals %d, seed %u, the human %s, %s opponents; declared by the human %d, by a "
      "computer %d\n",
      options.deals, options.seed, options.humanBids ? "bids" : "passes",
      options.strong ? "strong" : "usual", sampler.humanDeclared, sampler.computerDeclared);
  std::printf("pings %ld, every %lld ms, answered %ld\n", watcher.sent(),
              static_cast<long long>(PingWatcher::Interval.count()), answered);
  std::printf("longest without handling events: %ld ms\n", longest);
  for (int p = 0; p < PhaseCount; ++p) {
    const PingWatcher::Answers& a = watcher.answers()[static_cast<std::size_t>(p)];
    const std::string_view name = PhaseName(static_cast<Phase>(p));
    std::printf("  %.*s: %lld ms (%ld pings)\n", static_cast<int>(name.size()), name.data(),
                static_cast<long long>(a.latest.count()), a.count);
  }
  return code;
}
