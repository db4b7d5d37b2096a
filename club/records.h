#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/model/member_record.h"

namespace drevik {

// The records file lives in the folder of the player's files (files/data_folder.h). It is
// replaced whole through a temporary file; the backup keeps a file that could not be read whole.
inline constexpr char RecordsFile[] = "drevik.re";
inline constexpr char RecordsBackup[] = "drevik.re.bak";

// A larger club file is neither read nor written.
inline constexpr std::size_t MaxMembers = 100000;

// The records in a file's bytes, in file order, and the bytes after the last whole one.
struct ParsedRecords {
  std::vector<MemberRecord> records;
  std::size_t leftover = 0;
};
ParsedRecords ParseRecords(std::string_view bytes);

// The file's bytes for the records, in their order.
std::string PackRecords(const std::vector<MemberRecord>& records);

// The club's members in memory, and the records file behind them.
class ClubTable {
 public:
  std::vector<MemberRecord> Records;

  // Replaces Records with the file's records in file order; a missing file is created
  // empty. Returns a message for the player when the file could not be read whole;
  // the records read before the failure are kept. A directory, a named pipe or a file
  // of more than MaxMembers records is not read, and not written later either.
  std::optional<std::string> Load();

  // Writes every record in table order, whole or not at all: the old file stays until
  // the new one is complete. A symbolic link keeps leading to the file it shares; a file
  // without write permission is left alone. A file that was not read whole is first
  // copied to the backup. Returns a message for the player when nothing was written,
  // but about a file not to be written only once.
  std::optional<std::string> Save();

  // Whether Records holds changes the file does not, because the last Save failed.
  bool Unsaved() const { return unsaved_; }

  // Whether some member's name equals name (code page 1251) without regard to case.
  bool FindMember(std::string_view name) const;

  // Highest rating first, in the order of equal ratings the club has always shown.
  void SortByRating();

  // The row of the last member whose name and password equal the player's exactly.
  std::optional<std::size_t> PlayerRow(const MemberRecord& player) const;

  // Puts a finished game's record over every exact match of the player.
  void StorePlayer(const MemberRecord& player);

  // Adds the new member at the end; a message and nothing added when the club already has
  // MaxMembers, as a larger file would not be read again.
  std::optional<std::string> Join(const MemberRecord& member);

  // Removes member i; the last member takes its place.
  void Remove(std::size_t i);

 private:
  std::optional<std::string> WriteBackup();

  bool backupPending_ = false;          // the file on disk holds more than Records
  bool refused_ = false;                // the file is not one to write
  std::optional<std::string> refusal_;  // why, until said
  bool readOnlyTold_ = false;
  bool unsaved_ = false;
};

}  // namespace drevik
