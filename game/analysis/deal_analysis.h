#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "game/analysis/deal_record.h"
#include "game/analysis/deal_replay.h"
#include "game/analysis/verdict.h"

namespace drevik {

struct AnalysisOptions {
  // Judge every seat's cards, not only the people's.
  bool AllSeats = false;
  // Add the verdicts on the evidence (the people's cards only: the computer
  // seats' evidence is theirs).
  bool Fair = true;
  // The threads to work on; 0 for one on each core.
  int Threads = 0;
};

// The analysis of one deal, all of it on its own threads: the record played
// again (the computer seats decide anew, which for strong ones takes their
// searches), then each position of the card play solved with every hand open
// and weighed on the evidence. Every result is kept once found, so that
// reading it costs nothing; after Stop no new position is begun.
class DealAnalysis {
 public:
  DealAnalysis(RecordedDeal record, AnalysisOptions options);
  ~DealAnalysis();
  DealAnalysis(const DealAnalysis&) = delete;
  DealAnalysis& operator=(const DealAnalysis&) = delete;

  const RecordedDeal& record() const { return record_; }
  // Has the record been played again? What follows is read only once it has.
  bool ready() const { return ready_.load(); }
  const ReplayedDeal& replayed() const { return replayed_; }
  // The card play's positions, by action of the record: the open deal before
  // each card played (empty for the other actions).
  const std::vector<std::optional<OpenDeal>>& positions() const { return positions_; }

  // Begins the work on its threads; at once when there is nothing to do.
  void Start();
  // No position is begun after this; those under way finish on their own.
  void Stop();
  bool stopped() const { return stopped_.load(); }
  // No thread works any more: all done, or stopped and the last position ended.
  bool idle() const { return working_.load() == 0; }
  // Waits for the work to end (all done, or stopped).
  void Wait();

  // The positions to judge (known once ready) and those judged.
  int total() const { return ready() ? static_cast<int>(tasks_.size()) : 0; }
  int done() const { return done_.load(); }
  bool finished() const { return ready() && done_.load() == total(); }

  // The verdict on the card of action i, once found.
  std::optional<CardVerdict> Verdict(std::size_t action) const;
  std::optional<ContractVerdict> Contract() const;
  // The verdict on the pass, once every pass has been tried; nothing for a
  // deal without one (a computer's pass unless AllSeats).
  std::optional<PassVerdict> Pass() const;
  // The strong player's bid beside a person's bid of action i, once found.
  std::optional<BidVerdict> Bid(std::size_t action) const;

 private:
  // Plays the record again and lists the positions.
  void Prepare();
  void Work(const std::stop_token& stop, bool first);
  struct Task {
    enum class Kind : std::uint8_t {
      Contract,
      Pass,
      Card,
      FairBid,
      FairContract,
      FairPass
    } What = Kind::Card;
    // Card, FairBid, FairContract, FairPass: the action; Pass: the card given to
    // the seat after the declarer.
    std::size_t Index = 0;
  };
  void Solve(const Task& task);
  void PreparePass();

  RecordedDeal record_;
  AnalysisOptions options_;
  ReplayedDeal replayed_;
  std::vector<std::optional<OpenDeal>> positions_;
  std::vector<Task> tasks_;
  // The hands before the pass, and the pass's verdict as its tries come in.
  std::optional<OpenDeal> beforePass_;
  PassVerdict pass_;
  int passTriesLeft_ = 0;
  std::atomic<std::size_t> next_{0};
  std::atomic<int> done_{0};
  std::atomic<bool> ready_{false};
  std::atomic<bool> stopped_{false};
  std::atomic<int> working_{0};
  mutable std::mutex mutex_;
  std::condition_variable_any readyChanged_;
  std::vector<std::optional<CardVerdict>> verdicts_;
  std::optional<ContractVerdict> contract_;
  std::optional<int> fairContract_;
  std::optional<std::array<std::uint8_t, 2>> fairPass_;
  std::vector<std::optional<BidVerdict>> bids_;
  std::vector<std::jthread> threads_;
};

// The sum of what the seat's judged cards gave up with every hand open, and
// the action of the costliest (nothing when none cost).
struct DealSummary {
  int Cost = 0;
  int Mistakes = 0;  // cards marked ?
  int Excused = 0;   // cards marked ?!
  std::optional<std::size_t> Costliest;
};
DealSummary Summarise(const DealAnalysis& analysis, int seat);

}  // namespace drevik
