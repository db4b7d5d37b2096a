#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace drevik {

// The games in progress live in the folder of the player's files (files/data_folder.h),
// one entry per club member. The file is replaced whole through a temporary file. A file
// that cannot be read as one is renamed to the backup (over an older backup) and reads
// as no games.
inline constexpr char SavedGamesFile[] = "drevik.sav";
inline constexpr char SavedGamesBackup[] = "drevik.sav.bak";

// The file's first line; a later format gets a new number.
inline constexpr char SavedGamesTag[] = "drevik-sav 1";
// A longer line or a larger file is damage, not games: neither is read or written.
inline constexpr std::size_t MaxSavedGameLine = 64 * 1024;
inline constexpr std::size_t MaxSavedGamesSize = 16 * 1024 * 1024;

// One member's game in progress.
struct SavedGame {
  std::string name;   // as the club stores it: code page 1251, any byte but NUL
  std::string state;  // the game as one line of text, without a line break
  bool operator==(const SavedGame&) const = default;
};

// The file's text: the tag line, then a line per game in order, each the name with
// every byte below '!', '%' and every byte from 0x7F on written as %XX (upper-case
// hex), a space and the state.
std::string FormatSavedGames(const std::vector<SavedGame>& games);

// The games in a file's text, or why it is none (in Russian, to follow a colon).
// Only the text FormatSavedGames writes is read; empty text holds no games.
struct ParsedSavedGames {
  std::vector<SavedGame> games;
  std::optional<std::string> fault;  // the games are empty when it is set
};
ParsedSavedGames ParseSavedGames(std::string_view text);

// What reading the file gave.
struct SavedGames {
  std::vector<SavedGame> games;
  // For the player: the file was there but could not be used.
  std::optional<std::string> message;
  // False when the file could be neither read nor renamed to the backup: nothing is
  // written over it.
  bool writable = true;
};

// A missing file holds no games and is not created.
SavedGames ReadSavedGames();

// Stores the game as its member's entry, replacing the one there or adding one at
// the end; the other entries stay as they are. A message when nothing was written,
// or when the file there had to be renamed to the backup first.
std::optional<std::string> StoreSavedGame(const SavedGame& game);

// Removes the member's entry; without one nothing is written. A message as for
// StoreSavedGame.
std::optional<std::string> RemoveSavedGame(std::string_view name);

}  // namespace drevik
