#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/member_record.h"

namespace drevik {

// The records file lives in the current directory. It is rewritten through the
// temporary file and renamed over; the backup keeps a file that could not be read whole.
inline constexpr char RecordsFile[] = "drevik.re";
inline constexpr char RecordsTemp[] = "drevik.re.tmp";
inline constexpr char RecordsBackup[] = "drevik.re.bak";

// The club's members in memory, and the records file behind them.
class ClubTable {
 public:
  std::vector<MemberRecord> Records;

  // Replaces Records with the file's records in file order; a missing file is created
  // empty. Returns a message for the player when the file could not be read whole;
  // the records read before the failure are kept.
  std::optional<std::string> Load();

  // Writes every record in table order, whole or not at all: the old file stays until
  // the new one is complete. A file that was not read whole is first copied to the
  // backup. Returns a message for the player when nothing was written.
  std::optional<std::string> Save();

  // Whether some member's name equals name (code page 1251) without regard to case.
  bool FindMember(std::string_view name) const;

  // Highest rating first, by the exchange procedure that fixes the order of equal ratings.
  void SortByRating();

  // The row of the last member whose name and password equal the player's exactly.
  std::optional<std::size_t> PlayerRow(const MemberRecord& player) const;

  // Puts a finished game's record over every exact match of the player.
  void StorePlayer(const MemberRecord& player);

  // Removes member i; the last member takes its place.
  void Remove(std::size_t i);

 private:
  bool backupPending_ = false;  // the file on disk holds more than Records
};

}  // namespace drevik
