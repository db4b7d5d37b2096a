// Not a test: the process a test kills with SIGKILL while it writes the history.
//   history_child FILE loop   writes deals for ever, printing the count after each commit
//   history_child FILE hold N writes N deals, then stops inside the next deal's transaction,
//                             half its rows written, and prints "inside"
#include <sqlite3.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "history/history_db.h"

namespace {

drevik::DealRecord Deal(int n) {
  drevik::DealRecord deal{.Member = "Убитый",
                          .When = n,
                          .Rules = 367,
                          .Auction = "1:100 2:0 0:0",
                          .Declarer = 1,
                          .Contract = 100,
                          .Made = true,
                          .SheetRows = n};
  deal.Seats[0].Score = n;
  return deal;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3)
    return 2;
  drevik::HistoryOpening opening;
  auto db = drevik::HistoryDb::OpenForWriting(argv[1], opening);
  if (!db)
    return 1;
  const std::string mode = argv[2];
  const int count = mode == "hold" && argc > 3 ? std::atoi(argv[3]) : -1;
  for (int n = 1; count < 0 || n <= count; ++n) {
    if (db->AddDeal(Deal(n)))
      return 1;
    std::printf("%d\n", n);
    std::fflush(stdout);
  }
  sqlite3* raw = nullptr;
  sqlite3_open(argv[1], &raw);
  sqlite3_exec(raw,
               "BEGIN IMMEDIATE; INSERT INTO games(member, started, sheet_rows) "
               "VALUES('Убитый', 0, 999)",
               nullptr, nullptr, nullptr);
  std::printf("inside\n");
  std::fflush(stdout);
  for (;;)
    ::pause();
}
