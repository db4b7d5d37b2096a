#include "files/saved_games.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <utility>

#include "files/data_folder.h"
#include "files/file_reason.h"
#include "files/replace_file.h"
#include "files/small_file.h"

namespace drevik {
namespace {

constexpr char Escape = '%';
constexpr char Separator = ' ';
constexpr char HexDigits[] = "0123456789ABCDEF";

const std::string FileName = std::string("\"") + SavedGamesFile + "\"";
const std::string BackupName = std::string("\"") + SavedGamesBackup + "\"";
const std::string StaysNote = " Он останется как есть, и игры сохраняться не будут.";

bool Escaped(unsigned char byte) {
  return byte <= static_cast<unsigned char>(Separator) || byte == Escape || byte >= 0x7F;
}

int HexValue(char c) {
  for (int v = 0; v < 16; ++v) {
    if (HexDigits[v] == c) {
      return v;
    }
  }
  return -1;
}

void AppendName(std::string& text, std::string_view name) {
  for (const char c : name) {
    const auto byte = static_cast<unsigned char>(c);
    if (Escaped(byte)) {
      text += Escape;
      text += HexDigits[byte >> 4];
      text += HexDigits[byte & 0xF];
    } else {
      text += c;
    }
  }
}

// The name's bytes, or nothing when it is not written as FormatSavedGames writes it.
std::optional<std::string> ParseName(std::string_view written) {
  std::string name;
  for (std::size_t i = 0; i < written.size(); ++i) {
    const auto byte = static_cast<unsigned char>(written[i]);
    if (byte != Escape) {
      if (Escaped(byte)) {
        return std::nullopt;
      }
      name += written[i];
      continue;
    }
    if (i + 2 >= written.size()) {
      return std::nullopt;
    }
    const int high = HexValue(written[i + 1]);
    const int low = HexValue(written[i + 2]);
    if (high < 0 || low < 0) {
      return std::nullopt;
    }
    // Each byte has one way of being written, and NUL none.
    const auto value = static_cast<unsigned char>(high * 16 + low);
    if (value == 0 || !Escaped(value)) {
      return std::nullopt;
    }
    name += static_cast<char>(value);
    i += 2;
  }
  return name;
}

std::string LineFault(std::size_t line, const std::string& what) {
  return "в строке " + std::to_string(line) + " " + what;
}

ParsedSavedGames Fault(std::string why) {
  return {{}, std::move(why)};
}

// Follows "в нём" or "в нём было бы".
std::string TooLargeReason(std::uintmax_t size) {
  return std::to_string(size) + " байт, а больше " + std::to_string(MaxSavedGamesSize) +
         " не бывает";
}

// Renames the file that cannot be used to the backup, so that it is kept and the
// games start afresh.
SavedGames SetAside(const std::string& what) {
  SavedGames saved;
  if (std::rename(DataFile(SavedGamesFile).c_str(), DataFile(SavedGamesBackup).c_str()) == 0) {
    saved.message =
        what + " Он переименован в " + BackupName + ", сохранённые в нём игры продолжить нельзя.";
    return saved;
  }
  saved.message = what + " Переименовать его в " + BackupName +
                  " не удалось: " + FileReason(errno) + "." + StaysNote;
  saved.writable = false;
  return saved;
}

std::optional<std::string> Write(const std::vector<SavedGame>& games) {
  const std::string text = FormatSavedGames(games);
  if (text.size() > MaxSavedGamesSize) {
    // Such a file would not be read again.
    return "Файл сохранённых игр " + FileName + " не записан: в нём было бы " +
           TooLargeReason(text.size()) + ".";
  }
  const Replaced written = ReplaceFile(DataFile(SavedGamesFile), text, Links::WriteThrough);
  switch (written.outcome) {
    case Replaced::Outcome::Written:
      return std::nullopt;
    case Replaced::Outcome::ReadOnly:
      return "Файл сохранённых игр " + FileName + " только для чтения: игра в нём не сохранена.";
    case Replaced::Outcome::NotRegular:
      return "Файл сохранённых игр " + FileName + " не записан: " + NotRegularReason(written.mode) +
             ".";
    case Replaced::Outcome::Failed:
      break;
  }
  return "Не удалось записать файл сохранённых игр " + FileName + ": " + FileReason(written.error) +
         "." + (written.existed ? " Прежний файл не тронут." : " Файл не создан.");
}

// Both messages, the earlier first.
std::optional<std::string> Join(std::optional<std::string> first,
                                std::optional<std::string> second) {
  if (!first) {
    return second;
  }
  if (second) {
    *first += " " + *second;
  }
  return first;
}

}  // namespace

std::string FormatSavedGames(const std::vector<SavedGame>& games) {
  std::string text = std::string(SavedGamesTag) + "\n";
  for (const SavedGame& game : games) {
    AppendName(text, game.name);
    text += Separator;
    text += game.state;
    text += '\n';
  }
  return text;
}

ParsedSavedGames ParseSavedGames(std::string_view text) {
  ParsedSavedGames parsed;
  for (std::size_t line = 1; !text.empty(); ++line) {
    const std::size_t end = text.find('\n');
    const std::string_view content = text.substr(0, end);
    if (content.size() > MaxSavedGameLine) {
      return Fault("строка " + std::to_string(line) + " длиннее " +
                   std::to_string(MaxSavedGameLine) + " байт");
    }
    if (end == std::string_view::npos) {
      return Fault("он обрывается посреди строки " + std::to_string(line));
    }
    text.remove_prefix(end + 1);
    if (line == 1) {
      if (content != SavedGamesTag) {
        return Fault(std::string("в первой строке нет метки \"") + SavedGamesTag + "\"");
      }
      continue;
    }
    const std::size_t gap = content.find(Separator);
    if (gap == std::string_view::npos) {
      return Fault(LineFault(line, "нет пробела между именем и игрой"));
    }
    std::optional<std::string> name = ParseName(content.substr(0, gap));
    if (!name) {
      return Fault(LineFault(line, "неверно записано имя"));
    }
    for (const SavedGame& earlier : parsed.games) {
      if (earlier.name == *name) {
        return Fault(LineFault(line, "имя повторяется"));
      }
    }
    parsed.games.push_back({std::move(*name), std::string(content.substr(gap + 1))});
  }
  return parsed;
}

SavedGames ReadSavedGames() {
  const SmallFile file = ReadSmallFile(DataFile(SavedGamesFile), MaxSavedGamesSize);
  switch (file.outcome) {
    case SmallFile::Outcome::Missing:
      return {};
    case SmallFile::Outcome::NotRegular:
      return {{},
              "Не удалось прочитать файл сохранённых игр " + FileName + ": " +
                  NotRegularReason(file.mode) + "." + StaysNote,
              false};
    case SmallFile::Outcome::TooLarge:
      return SetAside("Файл сохранённых игр " + FileName + " не прочитан: в нём " +
                      TooLargeReason(file.size) + ".");
    case SmallFile::Outcome::Failed:
      return SetAside("Не удалось прочитать файл сохранённых игр " + FileName + ": " +
                      FileReason(file.error) + ".");
    case SmallFile::Outcome::Read:
      break;
  }
  ParsedSavedGames parsed = ParseSavedGames(file.bytes);
  if (parsed.fault) {
    return SetAside("Файл сохранённых игр " + FileName + " повреждён: " + *parsed.fault + ".");
  }
  return {std::move(parsed.games), std::nullopt, true};
}

std::optional<std::string> StoreSavedGame(const SavedGame& game) {
  const std::string notStored = "Игра не сохранена в " + FileName + ": ";
  if (game.name.find('\0') != std::string::npos) {
    return notStored + "в имени нулевой байт.";
  }
  if (game.state.find('\n') != std::string::npos) {
    return notStored + "в её записи перевод строки.";
  }
  std::string line;
  AppendName(line, game.name);
  if (line.size() + 1 + game.state.size() > MaxSavedGameLine) {
    return notStored + "её строка длиннее " + std::to_string(MaxSavedGameLine) + " байт.";
  }
  SavedGames saved = ReadSavedGames();
  if (!saved.writable) {
    return saved.message;
  }
  bool replaced = false;
  for (SavedGame& entry : saved.games) {
    if (entry.name == game.name) {
      entry.state = game.state;
      replaced = true;
    }
  }
  if (!replaced) {
    saved.games.push_back(game);
  }
  return Join(std::move(saved.message), Write(saved.games));
}

std::optional<std::string> RemoveSavedGame(std::string_view name) {
  SavedGames saved = ReadSavedGames();
  if (!saved.writable) {
    return saved.message;
  }
  const auto old = saved.games.size();
  std::erase_if(saved.games, [name](const SavedGame& entry) { return entry.name == name; });
  if (saved.games.size() == old) {
    return saved.message;
  }
  return Join(std::move(saved.message), Write(saved.games));
}

}  // namespace drevik
