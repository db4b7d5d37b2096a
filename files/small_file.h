#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

namespace drevik {

// What reading one of the player's files gave.
struct SmallFile {
  enum class Outcome {
    Read,        // bytes holds the whole file
    Missing,     // no file by that name
    NotRegular,  // a directory, a named pipe, a device...: mode tells which
    TooLarge,    // larger than the limit: size tells how large
    Failed,      // error tells why; bytes holds what was read before
  };
  Outcome outcome = Outcome::Missing;
  std::string bytes;
  int error = 0;
  mode_t mode = 0;
  std::uintmax_t size = 0;
};

// Reads a whole regular file of at most limit bytes, following symbolic links. Never
// waits: a named pipe without a writer is reported, not read.
SmallFile ReadSmallFile(const std::filesystem::path& path, std::size_t limit);

}  // namespace drevik
