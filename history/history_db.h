#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "history/deal_record.h"

struct sqlite3;

namespace drevik {

// The history's file beside the player's other files, and where a damaged one is put aside.
inline constexpr char HistoryFile[] = "drevik.db";
inline constexpr char HistoryAside[] = "drevik.db.bad";

// A game of the member's history with its deals in the order they were played.
struct StoredGame {
  std::int64_t Id = 0;
  std::int64_t Started = 0;
  std::optional<GameRecord> Finish;  // none while under way, or when it was left unfinished
  std::vector<DealRecord> Deals;
};

struct MemberHistory {
  std::vector<StoredGame> Games;  // in the order they were started
};

// What opening the history gave.
struct HistoryOpening {
  enum class Outcome {
    Ready,     // written to from now on
    Fresh,     // the old file was put aside (message says so); a new history is started
    ReadOnly,  // cannot be written: the game goes on without history
    Refused,   // a link, an odd file or a newer version: left as it is, no history
  };
  Outcome outcome = Outcome::Ready;
  std::optional<std::string> message;  // for the player, when there is something to tell
};

// The member's games and deals in a SQLite database in WAL mode: each deal is one small
// transaction, so a crash loses at most the deal being written and never what was there.
class HistoryDb {
 public:
  ~HistoryDb();
  HistoryDb(const HistoryDb&) = delete;
  HistoryDb& operator=(const HistoryDb&) = delete;

  // Opens the file to be written, made or brought up to the current layout. A damaged file
  // or another program's database is put aside as HistoryAside beside it and a new one
  // started; a link, an odd file, a read-only file or a newer version is left alone.
  static std::unique_ptr<HistoryDb> OpenForWriting(const std::filesystem::path& path,
                                                   HistoryOpening& opening);
  // Opens the file to be read only; nothing when it cannot be read, with the reason.
  // A missing file reads as an empty history.
  static std::unique_ptr<HistoryDb> OpenForReading(const std::filesystem::path& path,
                                                   std::string& why);

  // A trouble's description, or nothing when the row is written.
  std::optional<std::string> AddDeal(const DealRecord& deal);
  std::optional<std::string> AddGame(const GameRecord& game);
  std::optional<std::string> DeleteMember(const std::string& member);
  // The member's last deal goes, when their latest game is under way: it was taken back
  // after it had ended, and will be played again.
  std::optional<std::string> TakeBackDeal(const std::string& member);

  // The members with any history, in the order of their names' bytes.
  std::vector<std::string> Members();
  MemberHistory Read(const std::string& member);

 private:
  explicit HistoryDb(sqlite3* db) : db_(db) {}
  sqlite3* db_;
};

}  // namespace drevik
