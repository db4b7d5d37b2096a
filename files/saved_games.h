#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace drevik {

// The games in progress live in the folder of the player's files (files/data_folder.h),
// one entry per club member. The file is replaced whole through a temporary file. A file
// that cannot be read as one is renamed to the first free backup and reads as no games; a
// member's game that cannot be taken up is kept in a backup of its own. An older backup is
// never written over: with all MaxSavedBackups taken, the damaged text stays where it is.
inline constexpr char SavedGamesFile[] = "drevik.sav";
inline constexpr char SavedGamesBackup[] = "drevik.sav.bak";
inline constexpr int MaxSavedBackups = 5;

// The n-th backup (1 .. MaxSavedBackups): drevik.sav.bak, then drevik.sav.bak.2 and on.
std::string SavedGamesBackupName(int n);

// The file's first line; a later format gets a new number. The first format, without the
// members' keys, is read too.
inline constexpr char SavedGamesTag[] = "drevik-sav 2";
inline constexpr char KeylessSavedGamesTag[] = "drevik-sav 1";
// A longer line or a larger file is damage, not games: neither is read or written.
inline constexpr std::size_t MaxSavedGameLine = 64 * 1024;
inline constexpr std::size_t MaxSavedGamesSize = 16 * 1024 * 1024;

inline constexpr char UndoSeparator = '\t';

// The game of a saved game's state, without the games that follow it.
inline std::string_view GameOfState(std::string_view state) {
  return state.substr(0, state.find(UndoSeparator));
}

// One member's game in progress.
struct SavedGame {
  std::string name;  // as the club stores it: code page 1251, any byte but NUL
  // The game as one line of text, without a line break; the program follows it with the games
  // before the decisions that can be taken back, each after an UndoSeparator.
  std::string state;
  // Whose game it is beyond the name: the member's key (club/record.h), sixteen hex digits;
  // empty for a game saved before there were keys, which is its name's.
  std::string member;
  bool operator==(const SavedGame&) const = default;
};

// Whether the game is the member's of that name and key.
bool BelongsTo(const SavedGame& game, std::string_view name, std::string_view member);

// The file's text: the tag line, then a line per game in order, each the name with
// every byte below '!', '%' and every byte from 0x7F on written as %XX (upper-case
// hex), a space, the member's key or "-" without one, a space and the state.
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

// A member's game that cannot be taken up (why says why, to follow a colon), kept in the
// first free backup as a file of that one game and removed from the games; kept is false
// when there was no backup to keep it in, and the entry stays as it is. The message tells
// the player that a new game begins, and where the old one is.
struct KeptAside {
  bool kept = false;
  std::string message;
};
KeptAside SetAsideSavedGame(const SavedGame& game, std::string_view why);

}  // namespace drevik
