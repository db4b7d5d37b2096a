#include "club/records.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <utility>

#include "club/record.h"
#include "common/cp1251.h"

namespace drevik {
namespace {

constexpr mode_t FileMode = 0666;  // narrowed by the umask, as for any new file

const std::string FileName = std::string("\"") + RecordsFile + "\"";
const std::string BackupName = std::string("\"") + RecordsBackup + "\"";
const std::string BackupNote =
    " Перед первой записью прежний файл будет сохранён как " + BackupName + ".";

std::string Reason(int error) {
  return std::strerror(error);
}

// Reads up to size bytes, retrying interrupted and short reads; returns the count read
// or -1 on an error.
ssize_t ReadFull(int fd, std::uint8_t* data, std::size_t size) {
  std::size_t done = 0;
  while (done < size) {
    const ssize_t n = ::read(fd, data + done, size - done);
    if (n < 0 && errno == EINTR) {
      continue;
    }
    if (n < 0) {
      return -1;
    }
    if (n == 0) {
      break;
    }
    done += static_cast<std::size_t>(n);
  }
  return static_cast<ssize_t>(done);
}

bool WriteFull(int fd, const std::uint8_t* data, std::size_t size) {
  std::size_t done = 0;
  while (done < size) {
    const ssize_t n = ::write(fd, data + done, size - done);
    if (n < 0 && errno == EINTR) {
      continue;
    }
    if (n < 0) {
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

std::string ReadMessage(const std::string& what, std::size_t members) {
  return what + " Прочитано членов клуба: " + std::to_string(members) + "." + BackupNote;
}

std::optional<std::string> CreateEmpty() {
  const int fd = ::open(RecordsFile, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, FileMode);
  if (fd < 0) {
    return "Не удалось создать файл клуба " + FileName + ": " + Reason(errno) + ".";
  }
  ::close(fd);
  return std::nullopt;
}

// Writes the records to the temporary file and renames it over the records file.
std::optional<int> WriteReplacing(const std::vector<MemberRecord>& records) {
  std::vector<std::uint8_t> bytes;
  bytes.reserve(records.size() * RecordSize);
  for (const MemberRecord& r : records) {
    const RecordBytes packed = PackRecord(r);
    bytes.insert(bytes.end(), packed.begin(), packed.end());
  }
  const int fd = ::open(RecordsTemp, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, FileMode);
  if (fd < 0) {
    return errno;
  }
  const bool written = WriteFull(fd, bytes.data(), bytes.size()) && ::fsync(fd) == 0;
  const int writeError = errno;
  const bool closed = ::close(fd) == 0;
  const int closeError = errno;
  if (written && closed && ::rename(RecordsTemp, RecordsFile) == 0) {
    return std::nullopt;
  }
  const int error = !written ? writeError : !closed ? closeError : errno;
  ::unlink(RecordsTemp);
  return error;
}

}  // namespace

std::optional<std::string> ClubTable::Load() {
  Records.clear();
  const int fd = ::open(RecordsFile, O_RDONLY | O_CLOEXEC);
  if (fd < 0 && errno == ENOENT) {
    backupPending_ = false;
    return CreateEmpty();
  }
  if (fd < 0) {
    backupPending_ = true;
    return ReadMessage("Не удалось открыть файл клуба " + FileName + ": " + Reason(errno) + ".", 0);
  }
  std::optional<std::string> failure;
  for (;;) {
    RecordBytes bytes{};
    const ssize_t n = ReadFull(fd, bytes.data(), bytes.size());
    if (n < 0) {
      failure = "Не удалось прочитать файл клуба " + FileName + ": " + Reason(errno) + ".";
      break;
    }
    if (n == 0) {
      break;
    }
    if (static_cast<std::size_t>(n) < RecordSize) {
      failure = "Файл клуба " + FileName + " обрывается на неполной записи (" + std::to_string(n) +
                " байт из " + std::to_string(RecordSize) + ").";
      break;
    }
    Records.push_back(UnpackRecord(bytes));
  }
  ::close(fd);
  backupPending_ = failure.has_value();
  if (failure) {
    return ReadMessage(*failure, Records.size());
  }
  return std::nullopt;
}

std::optional<std::string> ClubTable::Save() {
  if (backupPending_) {
    std::error_code ec;
    std::filesystem::copy_file(RecordsFile, RecordsBackup,
                               std::filesystem::copy_options::overwrite_existing, ec);
    if (ec) {
      return "Не удалось сохранить копию " + BackupName + ": " + ec.message() + ". Файл клуба " +
             FileName + " не записан.";
    }
    backupPending_ = false;
  }
  if (const std::optional<int> error = WriteReplacing(Records)) {
    return "Не удалось записать файл клуба " + FileName + ": " + Reason(*error) +
           ". Прежний файл не тронут.";
  }
  return std::nullopt;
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
  const std::size_t n = Records.size();
  for (std::size_t i = 0; i + 1 < n; ++i) {
    for (std::size_t j = n - 1; j > i; --j) {
      if (Records[i].Rating < Records[j].Rating) {
        std::swap(Records[i], Records[j]);
      }
    }
  }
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

void ClubTable::Remove(std::size_t i) {
  if (i + 1 < Records.size()) {
    Records[i] = Records.back();
  }
  Records.pop_back();
}

}  // namespace drevik
