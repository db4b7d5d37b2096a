#include "files/data_folder.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "files/file_reason.h"

namespace drevik {
namespace {

constexpr mode_t FolderMode = 0700;
constexpr char FolderName[] = "drevik";

std::filesystem::path& ChosenFolder() {
  static std::filesystem::path folder;
  return folder;
}

std::optional<std::filesystem::path> AbsolutePath(const char* value) {
  if (value == nullptr) {
    return std::nullopt;
  }
  std::filesystem::path path(value);
  if (!path.is_absolute()) {
    return std::nullopt;
  }
  return path;
}

// Why dir cannot be had, or nothing once it is there.
std::optional<std::string> MakeFolders(const std::filesystem::path& dir) {
  struct stat status {};
  if (::stat(dir.c_str(), &status) == 0) {
    if (S_ISDIR(status.st_mode)) {
      return std::nullopt;
    }
    return "там уже есть файл с этим именем";
  }
  if (errno != ENOENT) {
    return FileReason(errno);
  }
  const std::filesystem::path parent = dir.parent_path();
  if (!parent.empty() && parent != dir) {
    if (std::optional<std::string> reason = MakeFolders(parent)) {
      return reason;
    }
  }
  // Another program may have made it meanwhile.
  if (::mkdir(dir.c_str(), FolderMode) != 0 && errno != EEXIST) {
    return FileReason(errno);
  }
  return std::nullopt;
}

}  // namespace

std::filesystem::path DataFile(std::string_view name) {
  return ChosenFolder() / name;
}

void UseDataFolder(const std::filesystem::path& dir) {
  ChosenFolder() = dir.empty() ? dir : std::filesystem::absolute(dir);
}

std::optional<std::filesystem::path> StandardDataFolder(const char* xdgDataHome, const char* home) {
  if (std::optional<std::filesystem::path> data = AbsolutePath(xdgDataHome)) {
    return *data / FolderName;
  }
  if (std::optional<std::filesystem::path> folder = AbsolutePath(home)) {
    return *folder / ".local" / "share" / FolderName;
  }
  return std::nullopt;
}

std::optional<std::filesystem::path> StandardDataFolder() {
  const char* home = std::getenv("HOME");
  if (home == nullptr) {
    if (const passwd* account = ::getpwuid(::getuid())) {
      home = account->pw_dir;
    }
  }
  return StandardDataFolder(std::getenv("XDG_DATA_HOME"), home);
}

std::optional<std::string> MakeDataFolder(const std::filesystem::path& dir) {
  if (std::optional<std::string> reason = MakeFolders(dir)) {
    return "Не удалось создать каталог для файлов игры \"" + dir.string() + "\": " + *reason + ".";
  }
  return std::nullopt;
}

}  // namespace drevik
