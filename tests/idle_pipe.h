#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace drevik::test {

// A named pipe that nobody writes to. Should the code under test wait on it, a writer
// opens it after a while and lets the reader go, so the test fails instead of hanging.
class IdlePipe {
 public:
  explicit IdlePipe(std::filesystem::path path) : path_(std::move(path)) {
    if (::mkfifo(path_.c_str(), 0644) != 0) {
      throw std::runtime_error("mkfifo failed");
    }
    guard_ = std::thread([this] {
      std::unique_lock lock(mutex_);
      if (!finished_.wait_for(lock, Patience, [this] { return done_; })) {
        waited_ = true;
        const int fd = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0) {
          ::close(fd);
        }
      }
    });
  }
  ~IdlePipe() { ReaderWaited(); }
  IdlePipe(const IdlePipe&) = delete;
  IdlePipe& operator=(const IdlePipe&) = delete;

  // Call once the code under test has returned; true when it had to be let go.
  bool ReaderWaited() {
    Done();
    if (guard_.joinable()) {
      guard_.join();
    }
    return waited_;
  }

 private:
  static constexpr std::chrono::seconds Patience{10};

  void Done() {
    const std::lock_guard lock(mutex_);
    done_ = true;
    finished_.notify_all();
  }

  std::filesystem::path path_;
  std::mutex mutex_;
  std::condition_variable finished_;
  bool done_ = false;
  bool waited_ = false;
  std::thread guard_;
};

}  // namespace drevik::test
