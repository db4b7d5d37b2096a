#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string_view>

namespace drevik {

// What to do when the name to write is a symbolic link.
enum class Links {
  WriteThrough,  // replace the file the link leads to, so the link stays and shares it
  Replace,       // replace the link itself; what it leads to is not touched
};

// What replacing a file gave.
struct Replaced {
  enum class Outcome {
    Written,
    ReadOnly,    // the file has no write permission for us: left as it is
    NotRegular,  // a directory, a named pipe...: left as it is
    Failed,      // error tells why; the old file, if any, is whole
  };
  Outcome outcome = Outcome::Written;
  int error = 0;
  mode_t mode = 0;       // of what is there, for NotRegular
  bool existed = false;  // whether there was a file to replace
};

// Where a chain of symbolic links from path ends (path itself when it is no link); that
// file need not exist. error tells why the chain could not be followed to its end.
struct LinkEnd {
  std::filesystem::path path;
  int error = 0;
};
LinkEnd FollowLinks(std::filesystem::path path);

// Whether the file there (through links) is a file we may not write to: one without
// a single write permission bit, which even root leaves alone, or one whose permissions
// shut us out. A missing file is not.
bool WriteProtected(const std::filesystem::path& path);

// Who may read a file made anew. The player's own files hold the club's passwords and the
// games: they are the player's alone. A file chosen to share (an export) follows the umask.
enum class NewFile { Private, Shared };
inline constexpr mode_t PrivateFileMode = 0600;

// Writes bytes as the file's whole new content, whole or not at all: into a new
// temporary file of a unique name beside the file, created exclusively and never
// through a link, then flushed to the disk and renamed over the file. A replaced file
// keeps its permissions; a new one gets made's.
Replaced ReplaceFile(const std::filesystem::path& path, std::string_view bytes, Links links,
                     NewFile made = NewFile::Private);

// Removes the temporary files that ReplaceFile left beside the file (through its links) when
// the program was killed while writing it: ours by their name, regular, and untouched for a
// minute, so that another copy of the program writing the file meanwhile keeps its own.
void RemoveStaleTemporaries(const std::filesystem::path& path);

}  // namespace drevik
