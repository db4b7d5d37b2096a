// A real process killed with SIGKILL while it writes: the history opens, and every deal it
// had committed is there.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "history/history_db.h"
#include "tests/temp_cwd.h"

namespace drevik::test {
namespace {

// The child's lines as it prints them, until the test has what it waits for.
class Child {
 public:
  explicit Child(std::vector<std::string> args) {
    int out[2];
    if (::pipe(out) != 0)
      return;
    pid_ = ::fork();
    if (pid_ == 0) {
      ::dup2(out[1], STDOUT_FILENO);
      ::close(out[0]);
      std::vector<char*> argv;
      for (std::string& arg : args)
        argv.push_back(arg.data());
      argv.push_back(nullptr);
      ::execv(HISTORY_CHILD, argv.data());
      ::_exit(127);
    }
    ::close(out[1]);
    out_ = ::fdopen(out[0], "r");
  }
  ~Child() {
    if (out_)
      std::fclose(out_);
  }
  // The next line, or "" once the child has closed its output.
  std::string Line() {
    char line[64];
    return std::fgets(line, sizeof line, out_) ? std::string(line) : std::string();
  }
  void Kill() {
    ::kill(pid_, SIGKILL);
    int status = 0;
    ::waitpid(pid_, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status));
  }

 private:
  pid_t pid_ = -1;
  std::FILE* out_ = nullptr;
};

// Every deal 1..committed is there, in order, and nothing after the last one the child
// may have been writing.
void ExpectDealsUpTo(const std::string& path, int committed) {
  HistoryOpening opening;
  auto db = HistoryDb::OpenForWriting(path, opening);
  ASSERT_TRUE(db) << opening.message.value_or("");
  EXPECT_EQ(opening.outcome, HistoryOpening::Outcome::Ready) << opening.message.value_or("");
  const MemberHistory history = db->Read("Убитый");
  std::vector<int> found;
  for (const StoredGame& game : history.Games) {
    for (const DealRecord& deal : game.Deals)
      found.push_back(static_cast<int>(deal.When));
  }
  ASSERT_GE(found.size(), static_cast<std::size_t>(committed));
  // The deal being written when the kill came may have committed unseen.
  EXPECT_LE(found.size(), static_cast<std::size_t>(committed) + 1);
  for (std::size_t i = 0; i < found.size(); ++i)
    EXPECT_EQ(found[i], static_cast<int>(i) + 1);
  EXPECT_EQ(history.Games.size(), 1u);
}

TEST(HistoryKill, KilledBetweenWritesLosesNoCommittedDeal) {
  TempCwd cwd;
  for (int round = 0; round < 3; ++round) {
    const std::string path = "round" + std::to_string(round) + ".db";
    Child child({"history_child", path, "loop"});
    // Any moment: after a few more deals than last time.
    const int target = 5 + 7 * round;
    int committed = 0;
    std::string line;
    while (committed < target && !(line = child.Line()).empty())
      committed = std::stoi(line);
    child.Kill();
    ASSERT_EQ(committed, target);
    // The child may have gone on meanwhile: what it said before the kill was committed.
    while (!(line = child.Line()).empty())
      committed = std::stoi(line);
    ExpectDealsUpTo(path, committed);
    if (HasFailure())
      return;
  }
}

TEST(HistoryKill, KilledInsideADealsTransactionKeepsTheEarlierDeals) {
  TempCwd cwd;
  Child child({"history_child", HistoryFile, "hold", "6"});
  std::string line;
  while (!(line = child.Line()).empty() && line != "inside\n") {
  }
  ASSERT_EQ(line, "inside\n");
  child.Kill();
  ExpectDealsUpTo(HistoryFile, 6);
}

}  // namespace
}  // namespace drevik::test
