#include "files/replace_file.h"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <string>

namespace drevik {
namespace {

constexpr int MaxLinkDepth = 40;  // as the kernel's own limit on following links
constexpr int NameAttempts = 100;
constexpr mode_t SharedFileMode = 0666;  // narrowed by the umask, as for any new file
constexpr char TemporaryMark[] = ".tmp-";
constexpr std::size_t SuffixLength = 8;
constexpr auto StaleAge = std::chrono::minutes(1);
constexpr mode_t PermissionBits = 07777;
constexpr mode_t AnyWrite = S_IWUSR | S_IWGRP | S_IWOTH;

constexpr std::string_view Letters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

std::string UniqueSuffix() {
  std::array<unsigned char, SuffixLength> random{};
  if (::getrandom(random.data(), random.size(), 0) != static_cast<ssize_t>(random.size())) {
    // Exclusive creation keeps even a guessable name safe.
    static std::uint64_t counter = 0;
    const std::uint64_t value =
        (static_cast<std::uint64_t>(::getpid()) << 32) ^ ++counter ^
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    std::memcpy(random.data(), &value, random.size());
  }
  std::string suffix;
  for (unsigned char r : random) {
    suffix += Letters[r % Letters.size()];
  }
  return suffix;
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) {
      continue;
    }
    if (n < 0) {
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// The temporary file: a fresh name, never an existing file or link.
int CreateTemporary(const std::filesystem::path& target, std::filesystem::path& temp, mode_t mode) {
  for (int attempt = 0; attempt < NameAttempts; ++attempt) {
    temp = target;
    temp += TemporaryMark + UniqueSuffix();
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (fd >= 0 || errno != EEXIST) {
      return fd;
    }
  }
  errno = EEXIST;
  return -1;
}

bool ShutOut(const std::filesystem::path& file, const struct stat& status) {
  if ((status.st_mode & AnyWrite) == 0) {
    return true;
  }
  return ::faccessat(AT_FDCWD, file.c_str(), W_OK, AT_EACCESS) != 0 &&
         (errno == EACCES || errno == EPERM);
}

// Makes a rename durable; a file system that cannot says so, and the rename stands.
void SyncDirectory(const std::filesystem::path& file) {
  const std::filesystem::path dir = file.has_parent_path() ? file.parent_path() : ".";
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
}

}  // namespace

LinkEnd FollowLinks(std::filesystem::path path) {
  for (int depth = 0; depth < MaxLinkDepth; ++depth) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0) {
      return {path, errno == ENOENT ? 0 : errno};
    }
    if (!S_ISLNK(status.st_mode)) {
      return {path, 0};
    }
    std::error_code ec;
    const std::filesystem::path link = std::filesystem::read_symlink(path, ec);
    if (ec) {
      return {path, ec.value()};
    }
    path = link.is_absolute() ? link : path.parent_path() / link;
  }
  return {path, ELOOP};
}

bool WriteProtected(const std::filesystem::path& path) {
  const LinkEnd target = FollowLinks(path);
  struct stat status {};
  return target.error == 0 && ::stat(target.path.c_str(), &status) == 0 &&
         S_ISREG(status.st_mode) && ShutOut(target.path, status);
}

Replaced ReplaceFile(const std::filesystem::path& path, std::string_view bytes, Links links,
                     NewFile made) {
  Replaced result;
  const LinkEnd target = links == Links::WriteThrough ? FollowLinks(path) : LinkEnd{path, 0};
  if (target.error != 0) {
    result.outcome = Replaced::Outcome::Failed;
    result.error = target.error;
    return result;
  }
  struct stat status {};
  if (::lstat(target.path.c_str(), &status) == 0) {
    result.existed = true;
    const bool link = S_ISLNK(status.st_mode) && links == Links::Replace;
    if (!S_ISREG(status.st_mode) && !link) {
      result.outcome = Replaced::Outcome::NotRegular;
      result.mode = status.st_mode;
      return result;
    }
    if (!link && ShutOut(target.path, status)) {
      result.outcome = Replaced::Outcome::ReadOnly;
      return result;
    }
  } else if (errno != ENOENT) {
    result.outcome = Replaced::Outcome::Failed;
    result.error = errno;
    return result;
  }

  std::filesystem::path temp;
  const int fd = CreateTemporary(target.path, temp,
                                 made == NewFile::Private ? PrivateFileMode : SharedFileMode);
  if (fd < 0) {
    result.outcome = Replaced::Outcome::Failed;
    result.error = errno;
    return result;
  }
  if (result.existed && S_ISREG(status.st_mode)) {
    // Best effort: some file systems have no permissions to keep.
    ::fchmod(fd, status.st_mode & PermissionBits);
  }
  bool done = WriteAll(fd, bytes) && ::fsync(fd) == 0;
  int error = errno;
  if (::close(fd) != 0 && done) {
    done = false;
    error = errno;
  }
  if (done && ::rename(temp.c_str(), target.path.c_str()) != 0) {
    done = false;
    error = errno;
  }
  if (!done) {
    ::unlink(temp.c_str());
    result.outcome = Replaced::Outcome::Failed;
    result.error = error;
    return result;
  }
  SyncDirectory(target.path);
  return result;
}

void RemoveStaleTemporaries(const std::filesystem::path& path) {
  const LinkEnd target = FollowLinks(path);
  if (target.error != 0)
    return;
  const std::filesystem::path dir =
      target.path.has_parent_path() ? target.path.parent_path() : std::filesystem::path(".");
  const std::string prefix = target.path.filename().string() + TemporaryMark;
  std::error_code ec;
  const auto now = std::filesystem::file_time_type::clock::now();
  for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
    const std::string name = entry.path().filename().string();
    if (!name.starts_with(prefix) || name.size() != prefix.size() + SuffixLength ||
        name.find_first_not_of(Letters, prefix.size()) != std::string::npos)
      continue;
    std::error_code status;
    if (!entry.is_regular_file(status) || entry.is_symlink(status))
      continue;
    const auto written = entry.last_write_time(status);
    if (!status && now - written >= StaleAge)
      std::filesystem::remove(entry.path(), status);
  }
}

}  // namespace drevik
