#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace drevik {

// The folder the player's files (the settings, the club, the saved game) live in: the
// current directory, as always, unless the command line names another. It is chosen once
// at start-up, before any of them is read, and each of them asks here for its path.
std::filesystem::path DataFile(std::string_view name);

// The player's files live in dir from now on; an empty dir is the current directory.
void UseDataFolder(const std::filesystem::path& dir);

// The standard folder for the player's files by the XDG base directory rules, given the
// values of XDG_DATA_HOME and HOME (null when unset): XDG_DATA_HOME/drevik when that is an
// absolute path, else HOME/.local/share/drevik. A relative path in either counts as unset,
// as the rules say; nothing when neither gives a folder.
std::optional<std::filesystem::path> StandardDataFolder(const char* xdgDataHome, const char* home);

// The same for this process: its environment, and its user's home folder from the system's
// accounts when HOME is unset.
std::optional<std::filesystem::path> StandardDataFolder();

// Makes dir and the missing folders above it, each open to its owner alone, as the XDG rules
// ask of the folders they name; a folder already there is left as it is. A message for the
// player when dir cannot be had.
std::optional<std::string> MakeDataFolder(const std::filesystem::path& dir);

}  // namespace drevik
