#include "club/records.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <utility>

#include "club/rating_order.h"
#include "club/record.h"
#include "common/cp1251.h"
#include "files/data_folder.h"
#include "files/file_reason.h"
#include "files/replace_file.h"
#include "files/sentence.h"
#include "files/small_file.h"

namespace drevik {
namespace {

constexpr std::size_t MaxFileSize = MaxMembers * RecordSize;

const std::string FileName = std::string("\"") + RecordsFile + "\"";
const std::string BackupName = std::string("\"") + RecordsBackup + "\"";
std::string ReadMessage(const std::string& what, std::size_t members) {
  return Filled(DREVIK_SAY("Records",
                           "%1 Прочитано членов клуба: %2. Перед первой записью прежний "
                           "файл будет сохранён как %3."),
                {what, std::to_string(members), BackupName});
}

// "Файл клуба ... не записан: ...".
std::string NotWritten(const std::string& reason) {
  return Filled(DREVIK_SAY("Records", "Файл клуба %1 не записан: %2."), {FileName, reason});
}

std::string TooLargeReason(std::uintmax_t size) {
  return Filled(
      DREVIK_SAY("Records", "в нём %1 байт, а в клубе может быть не больше %2 членов (%3 байт)"),
      {std::to_string(size), std::to_string(MaxMembers), std::to_string(MaxFileSize)});
}

// Why a file that was not read whole cannot be copied or written.
std::string UnreadReason(const SmallFile& file) {
  switch (file.outcome) {
    case SmallFile::Outcome::NotRegular:
      return NotRegularReason(file.mode);
    case SmallFile::Outcome::TooLarge:
      return TooLargeReason(file.size);
    default:
      return FileReason(file.error);
  }
}

// Empty, and through a dangling link where it leads; never over a file made meanwhile.
std::optional<std::string> CreateEmpty() {
  const LinkEnd target = FollowLinks(DataFile(RecordsFile));
  int error = target.error;
  if (error == 0) {
    const int fd = ::open(target.path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                          PrivateFileMode);
    if (fd >= 0) {
      ::close(fd);
      return std::nullopt;
    }
    error = errno;
  }
  return Filled(DREVIK_SAY("Records", "Не удалось создать файл клуба %1: %2."),
                {FileName, FileReason(error)});
}

}  // namespace

ParsedRecords ParseRecords(std::string_view bytes) {
  ParsedRecords parsed;
  parsed.records.reserve(bytes.size() / RecordSize);
  while (bytes.size() >= RecordSize) {
    RecordBytes record{};
    std::copy_n(bytes.begin(), RecordSize, record.begin());
    parsed.records.push_back(UnpackRecord(record));
    bytes.remove_prefix(RecordSize);
  }
  parsed.leftover = bytes.size();
  return parsed;
}

std::string PackRecords(const std::vector<MemberRecord>& records) {
  std::string bytes;
  bytes.reserve(records.size() * RecordSize);
  for (const MemberRecord& r : records) {
    const RecordBytes packed = PackRecord(r);
    bytes.append(packed.begin(), packed.end());
  }
  return bytes;
}

std::optional<std::string> ClubTable::Load() {
  Records.clear();
  backupPending_ = false;
  refused_ = false;
  unsaved_ = false;
  const SmallFile file = ReadSmallFile(DataFile(RecordsFile), MaxFileSize);
  switch (file.outcome) {
    case SmallFile::Outcome::Missing:
      return CreateEmpty();
    case SmallFile::Outcome::NotRegular:
      refused_ = true;
      refusal_ = NotWritten(NotRegularReason(file.mode));
      return Filled(
          DREVIK_SAY("Records", "Не удалось прочитать файл клуба %1: %2. Он останется как есть."),
          {FileName, NotRegularReason(file.mode)});
    case SmallFile::Outcome::TooLarge:
      refused_ = true;
      refusal_ = NotWritten(TooLargeReason(file.size));
      return Filled(DREVIK_SAY("Records", "Файл клуба %1 не прочитан: %2. Он останется как есть."),
                    {FileName, TooLargeReason(file.size)});
    case SmallFile::Outcome::Read:
    case SmallFile::Outcome::Failed:
      break;
  }
  ParsedRecords parsed = ParseRecords(file.bytes);
  Records = std::move(parsed.records);
  if (file.outcome == SmallFile::Outcome::Failed) {
    backupPending_ = true;
    return ReadMessage(Filled(DREVIK_SAY("Records", "Не удалось прочитать файл клуба %1: %2."),
                              {FileName, FileReason(file.error)}),
                       Records.size());
  }
  if (parsed.leftover > 0) {
    backupPending_ = true;
    return ReadMessage(
        Filled(
            DREVIK_SAY("Records", "Файл клуба %1 обрывается на неполной записи (%2 байт из %3)."),
            {FileName, std::to_string(parsed.leftover), std::to_string(RecordSize)}),
        Records.size());
  }
  return std::nullopt;
}

std::optional<std::string> ClubTable::WriteBackup() {
  const SmallFile original = ReadSmallFile(DataFile(RecordsFile), MaxFileSize);
  if (original.outcome == SmallFile::Outcome::Missing) {
    return std::nullopt;  // gone since it was read: nothing left to keep
  }
  const auto failed = [](const std::string& reason) {
    return Filled(
        DREVIK_SAY("Records", "Не удалось сохранить копию %1: %2. Файл клуба %3 не записан."),
        {BackupName, reason, FileName});
  };
  if (original.outcome != SmallFile::Outcome::Read) {
    return failed(UnreadReason(original));
  }
  // The backup replaces whatever bears its name, a link included, and writes through nothing.
  const Replaced copy = ReplaceFile(DataFile(RecordsBackup), original.bytes, Links::Replace);
  switch (copy.outcome) {
    case Replaced::Outcome::Written:
      return std::nullopt;
    case Replaced::Outcome::ReadOnly:
      return failed(DREVIK_SAY("Records", "прежняя копия только для чтения"));
    case Replaced::Outcome::NotRegular:
      return failed(NotRegularReason(copy.mode));
    case Replaced::Outcome::Failed:
      break;
  }
  return failed(FileReason(copy.error));
}

std::optional<std::string> ClubTable::Save() {
  unsaved_ = true;
  if (refused_) {
    return std::exchange(refusal_, std::nullopt);  // said once
  }
  if (backupPending_) {
    if (std::optional<std::string> failure = WriteBackup()) {
      return failure;
    }
    backupPending_ = false;
  }
  const Replaced written =
      ReplaceFile(DataFile(RecordsFile), PackRecords(Records), Links::WriteThrough);
  switch (written.outcome) {
    case Replaced::Outcome::Written:
      unsaved_ = false;
      return std::nullopt;
    case Replaced::Outcome::ReadOnly:
      if (readOnlyTold_) {
        return std::nullopt;
      }
      readOnlyTold_ = true;
      return Filled(DREVIK_SAY("Records",
                               "Файл клуба %1 только для чтения: он останется как есть, "
                               "изменения в клубе сохранены не будут."),
                    {FileName});
    case Replaced::Outcome::NotRegular:
      return NotWritten(NotRegularReason(written.mode));
    case Replaced::Outcome::Failed:
      break;
  }
  return Filled(
      written.existed
          ? DREVIK_SAY("Records", "Не удалось записать файл клуба %1: %2. Прежний файл не тронут.")
          : DREVIK_SAY("Records", "Не удалось записать файл клуба %1: %2. Файл не создан."),
      {FileName, FileReason(written.error)});
}

bool ClubTable::FindMember(std::string_view name) const {
  for (const MemberRecord& r : Records) {
    if (SameTextCp1251(Text(r.Name), name)) {
      return true;
    }
  }
  return false;
}

void ClubTable::SortByRating() {
  std::vector<std::int32_t> ratings(Records.size());
  std::transform(Records.begin(), Records.end(), ratings.begin(),
                 [](const MemberRecord& r) { return r.Rating; });
  std::vector<MemberRecord> sorted;
  sorted.reserve(Records.size());
  for (std::size_t i : ExchangeRatingOrder(ratings)) {
    sorted.push_back(Records[i]);
  }
  Records = std::move(sorted);
}

std::optional<std::size_t> ClubTable::PlayerRow(const MemberRecord& player) const {
  for (std::size_t i = Records.size(); i > 0; --i) {
    if (SameMember(Records[i - 1], player)) {
      return i - 1;
    }
  }
  return std::nullopt;
}

void ClubTable::StorePlayer(const MemberRecord& player) {
  for (MemberRecord& r : Records) {
    if (SameMember(r, player)) {
      r = player;
    }
  }
}

std::optional<std::string> ClubTable::Join(const MemberRecord& member) {
  if (Records.size() >= MaxMembers) {
    return Filled(DREVIK_SAY("Records",
                             "В клубе уже %1 членов, больше в нём быть не может. Чтобы "
                             "записаться, кому-то придётся выйти из клуба."),
                  {std::to_string(MaxMembers)});
  }
  Records.push_back(member);
  return std::nullopt;
}

void ClubTable::Remove(std::size_t i) {
  if (i + 1 < Records.size()) {
    Records[i] = Records.back();
  }
  Records.pop_back();
}

}  // namespace drevik
