/*
 * Judges the decisions of one recorded deal in background threads and hands out the verdicts as
 * they come in. Start launches the threads: the first one replays the record and fills the task
 * list while the others wait for ready_, then all of them draw tasks through the counter next_.
 * From then on the task list and positions are only read; the results change under mutex_, and the
 * getters copy them out under the same lock, giving nothing for what is not yet solved. Stop asks
 * the threads to end, Wait joins them.
 */
#include "game/analysis/deal_analysis.h"

#include <algorithm>

#include "game/strong/sample_threads.h"

namespace drevik {

namespace {

// The auction's last bid, the least the declarer could declare.
int AuctionBid(const RecordedDeal& r) {
  // Stays 0 when the record holds no bid.
  int bid = 0;
  for (const DealAction& a : r.Actions) {
    if (a.What == DealAction::Kind::Bid)
      bid = std::max(bid, a.Value);
  }
  return bid;
}

}  // namespace

DealAnalysis::DealAnalysis(RecordedDeal record, AnalysisOptions options)
    : record_(std::move(record)), options_(options) {}

// Stop only asks; the join is left to the std::jthread destructors, so threads_ has to be
// destroyed before whatever the threads use. A task already begun is finished first.
DealAnalysis::~DealAnalysis() {
  Stop();
}

void DealAnalysis::Prepare() {
  replayed_ = ReplayDeal(record_);
  positions_.resize(record_.Actions.size());
  verdicts_.resize(record_.Actions.size());
  bids_.resize(record_.Actions.size());
  if (replayed_.Error)
    return;
  // The strong player's bid, pass and contract where a person chose them.
  for (std::size_t i = 0; options_.Fair && i < record_.Actions.size(); ++i) {
    if (!replayed_.Before[i])
      continue;
    switch (record_.Actions[i].What) {
      case DealAction::Kind::Bid:
        tasks_.push_back({Task::Kind::FairBid, i});
        break;
      case DealAction::Kind::Contract:
        tasks_.push_back({Task::Kind::FairContract, i});
        break;
      case DealAction::Kind::Pass:
        tasks_.push_back({Task::Kind::FairPass, i});
        break;
      default:
        break;
    }
  }
  if (!replayed_.Play)
    return;
  tasks_.push_back({Task::Kind::Contract});
  PreparePass();
  // A running copy: each position is stored before its card is played. Cards that are not judged
  // are played too, since later positions depend on them.
  OpenDeal deal = *replayed_.Play;
  for (std::size_t i = 0; i < record_.Actions.size(); ++i) {
    const DealAction& a = record_.Actions[i];
    if (a.What != DealAction::Kind::Card)
      continue;
    positions_[i] = deal;
    if (options_.AllSeats || IsPerson(record_.Start.Players, a.Seat))
      tasks_.push_back({Task::Kind::Card, i});
    PlayCard(deal, BitOfNum(a.Value));
  }
}

// Works back from the deal after the pass: both cards return to the declarer's hand. Without
// exactly two passed cards beforePass_ stays empty, and Pass() then gives nothing.
void DealAnalysis::PreparePass() {
  std::vector<const DealAction*> passed;
  for (const DealAction& a : record_.Actions) {
    if (a.What == DealAction::Kind::Pass)
      passed.push_back(&a);
  }
  if (passed.size() != 2 ||
      !(options_.AllSeats || IsPerson(record_.Start.Players, passed[0]->Seat)))
    return;
  OpenDeal d = *replayed_.Play;
  pass_.Declarer = d.Declarer;
  for (const DealAction* a : passed) {
    const CardMask bit = 1u << BitOfNum(a->Value);
    d.Hands[d.Declarer] |= bit;
    d.Hands[a->To] &= ~bit;
    pass_.Passed[a->To == NextSeat(d.Declarer) ? 0 : 1] = static_cast<std::uint8_t>(a->Value);
  }
  beforePass_ = d;
  // One task per card the declarer held, with the card's number, not an action's, as Index. m &= m
  // - 1 drops the lowest bit: 1100 becomes 1000, then 0.
  for (CardMask m = d.Hands[d.Declarer]; m != 0; m &= m - 1) {
    tasks_.push_back({Task::Kind::Pass, static_cast<std::size_t>(NumOfBit(LowestBit(m)))});
    ++passTriesLeft_;
  }
}

void DealAnalysis::Start() {
  if (!threads_.empty() || stopped_)
    return;
  // hardware_concurrency may return 0 when the count is unknown.
  const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  const int count = std::max(1, options_.Threads > 0 ? options_.Threads : cores);
  // Set before the first thread starts, because each thread counts itself out on leaving.
  working_ = count;
  for (int t = 0; t < count; ++t)
    threads_.emplace_back([this, t](const std::stop_token& stop) { Work(stop, t == 0); });
}

void DealAnalysis::Stop() {
  stopped_ = true;
  for (std::jthread& t : threads_)
    t.request_stop();
  readyChanged_.notify_all();
}

void DealAnalysis::Wait() {
  for (std::jthread& t : threads_) {
    if (t.joinable())
      t.join();
  }
}

void DealAnalysis::Work(const std::stop_token& stop, bool first) {
  struct Leaving {
    std::atomic<int>& working;
    ~Leaving() { --working; }
  } leaving{working_};
  if (first) {
    Prepare();
    {
      // Set under the lock, or a waiter between its check and its sleep could miss the
      // notification.
      const std::lock_guard lock(mutex_);
      ready_ = true;
    }
    readyChanged_.notify_all();
  } else {
    std::unique_lock lock(mutex_);
    if (!readyChanged_.wait(lock, stop, [this] { return ready_.load(); }))
      return;
  }
  while (!stop.stop_requested()) {
    // Each index goes to one thread. The counter runs past the end: 3 tasks and 2 threads can
    // leave it at 5, so done_ counts the finished ones.
    const std::size_t task = next_.fetch_add(1);
    if (task >= tasks_.size())
      return;
    Solve(tasks_[task]);
    done_.fetch_add(1);
  }
}

void DealAnalysis::Solve(const Task& task) {
  DealSolver& solver = ThreadSolver();
  switch (task.What) {
    case Task::Kind::Contract: {
      ContractVerdict v = JudgeContract(*replayed_.Play, AuctionBid(record_), solver);
      const std::lock_guard lock(mutex_);
      contract_ = v;
      return;
    }
    case Task::Kind::Pass: {
      const std::vector<PassTry> tries =
          TryPasses(*beforePass_, static_cast<int>(task.Index), solver);
      const std::lock_guard lock(mutex_);
      AddPassTries(pass_, tries);
      // Counted down under the same lock as the tries are added, so at zero pass_ holds them all.
      --passTriesLeft_;
      return;
    }
    case Task::Kind::FairBid: {
      const BidVerdict v{record_.Actions[task.Index].Value, FairBid(*replayed_.Before[task.Index])};
      const std::lock_guard lock(mutex_);
      bids_[task.Index] = v;
      return;
    }
    case Task::Kind::FairContract: {
      const int contract = FairContract(*replayed_.Before[task.Index]);
      const std::lock_guard lock(mutex_);
      fairContract_ = contract;
      return;
    }
    case Task::Kind::FairPass: {
      const std::array<std::uint8_t, 2> pass = FairPass(*replayed_.Before[task.Index]);
      const std::lock_guard lock(mutex_);
      fairPass_ = pass;
      return;
    }
    case Task::Kind::Card:
      break;
  }
  const DealAction& a = record_.Actions[task.Index];
  CardVerdict v = JudgeOpen(*positions_[task.Index], a.Value, solver);
  if (options_.Fair && replayed_.Before[task.Index])
    JudgeFair(v, *replayed_.Before[task.Index]);
  const std::lock_guard lock(mutex_);
  verdicts_[task.Index] = v;
}

std::optional<PassVerdict> DealAnalysis::Pass() const {
  const std::lock_guard lock(mutex_);
  if (!ready_ || !beforePass_ || passTriesLeft_ > 0)
    return std::nullopt;
  // Marked on a copy, as the fair pass may arrive after the last try.
  PassVerdict v = pass_;
  v.Fair = fairPass_;
  MarkPass(v);
  return v;
}

std::optional<CardVerdict> DealAnalysis::Verdict(std::size_t action) const {
  const std::lock_guard lock(mutex_);
  return ready_ && action < verdicts_.size() ? verdicts_[action] : std::nullopt;
}

// Needs no look at ready_: contract_ is set only by a task, after Prepare.
std::optional<ContractVerdict> DealAnalysis::Contract() const {
  const std::lock_guard lock(mutex_);
  std::optional<ContractVerdict> v = contract_;
  if (v) {
    v->Fair = fairContract_;
    MarkContract(*v);
  }
  return v;
}

std::optional<BidVerdict> DealAnalysis::Bid(std::size_t action) const {
  const std::lock_guard lock(mutex_);
  return ready_ && action < bids_.size() ? bids_[action] : std::nullopt;
}

DealSummary Summarise(const DealAnalysis& analysis, int seat) {
  DealSummary s;
  int worst = 0;
  for (std::size_t i = 0; i < analysis.record().Actions.size(); ++i) {
    const std::optional<CardVerdict> v = analysis.Verdict(i);
    if (!v || v->Seat != seat)
      continue;
    s.Cost += v->OpenCost;
    s.Mistakes += v->Verdict == Mark::Mistake ? 1 : 0;
    s.Excused += v->Verdict == Mark::Excused ? 1 : 0;
    // Strictly greater: of costs 0, 20, 20 the first 20 is kept, and with no cost above 0
    // Costliest is left unset here.
    if (v->OpenCost > worst) {
      worst = v->OpenCost;
      s.Costliest = i;
    }
  }
  return s;
}

}  // namespace drevik
