#include "files/small_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace drevik {
namespace {

constexpr std::size_t Chunk = 64 * 1024;

// Closes the descriptor when it goes out of scope.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) {
      ::close(fd_);
    }
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

}  // namespace

SmallFile ReadSmallFile(const std::filesystem::path& path, std::size_t limit) {
  SmallFile file;
  // Without O_NONBLOCK opening a named pipe waits for a writer, for ever.
  const Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (fd.get() < 0) {
    file.outcome = errno == ENOENT ? SmallFile::Outcome::Missing : SmallFile::Outcome::Failed;
    file.error = errno;
    return file;
  }
  struct stat status {};
  if (::fstat(fd.get(), &status) != 0) {
    file.outcome = SmallFile::Outcome::Failed;
    file.error = errno;
    return file;
  }
  file.mode = status.st_mode;
  file.size = static_cast<std::uintmax_t>(status.st_size);
  if (!S_ISREG(status.st_mode)) {
    file.outcome = SmallFile::Outcome::NotRegular;
    return file;
  }
  if (file.size > limit) {
    file.outcome = SmallFile::Outcome::TooLarge;
    return file;
  }
  // The file may grow while it is read: one byte past the limit tells.
  for (;;) {
    const std::size_t room = std::min(Chunk, limit + 1 - file.bytes.size());
    const std::size_t had = file.bytes.size();
    file.bytes.resize(had + room);
    const ssize_t n = ::read(fd.get(), file.bytes.data() + had, room);
    file.bytes.resize(had + static_cast<std::size_t>(std::max<ssize_t>(n, 0)));
    if (n < 0 && errno == EINTR) {
      continue;
    }
    if (n < 0) {
      file.outcome = SmallFile::Outcome::Failed;
      file.error = errno;
      return file;
    }
    if (n == 0) {
      file.outcome = SmallFile::Outcome::Read;
      return file;
    }
    if (file.bytes.size() > limit) {
      file.outcome = SmallFile::Outcome::TooLarge;
      file.size = file.bytes.size();
      file.bytes.clear();
      return file;
    }
  }
}

}  // namespace drevik
