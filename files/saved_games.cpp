#include "files/saved_games.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <utility>

#include "files/data_folder.h"
#include "files/file_reason.h"
#include "files/replace_file.h"
#include "files/sentence.h"
#include "files/small_file.h"

namespace drevik {
namespace {

constexpr char Escape = '%';
constexpr char Separator = ' ';
constexpr char HexDigits[] = "0123456789ABCDEF";

const std::string FileName = std::string("\"") + SavedGamesFile + "\"";
const std::string BackupName = std::string("\"") + SavedGamesBackup + "\"";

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
  return Filled(DREVIK_SAY("SavedGames", "в строке %1 %2"), {std::to_string(line), what});
}

ParsedSavedGames Fault(std::string why) {
  return {{}, std::move(why)};
}

// Follows "в нём" or "в нём было бы".
std::string TooLargeReason(std::uintmax_t size) {
  return Filled(DREVIK_SAY("SavedGames", "%1 байт, а больше %2 не бывает"),
                {std::to_string(size), std::to_string(MaxSavedGamesSize)});
}

// Renames the file that cannot be used to the backup, so that it is kept and the
// games start afresh.
SavedGames SetAside(const std::string& what) {
  SavedGames saved;
  if (std::rename(DataFile(SavedGamesFile).c_str(), DataFile(SavedGamesBackup).c_str()) == 0) {
    saved.message =
        Filled(DREVIK_SAY("SavedGames",
                          "%1 Он переименован в %2, сохранённые в нём игры продолжить нельзя."),
               {what, BackupName});
    return saved;
  }
  saved.message = Filled(DREVIK_SAY("SavedGames",
                                    "%1 Переименовать его в %2 не удалось: %3. Он останется как "
                                    "есть, и игры сохраняться не будут."),
                         {what, BackupName, FileReason(errno)});
  saved.writable = false;
  return saved;
}

std::optional<std::string> Write(const std::vector<SavedGame>& games) {
  const std::string text = FormatSavedGames(games);
  if (text.size() > MaxSavedGamesSize) {
    // Such a file would not be read again.
    return Filled(DREVIK_SAY("SavedGames", "Файл сохранённых игр %1 не записан: в нём было бы %2."),
                  {FileName, TooLargeReason(text.size())});
  }
  const Replaced written = ReplaceFile(DataFile(SavedGamesFile), text, Links::WriteThrough);
  switch (written.outcome) {
    case Replaced::Outcome::Written:
      return std::nullopt;
    case Replaced::Outcome::ReadOnly:
      return Filled(
          DREVIK_SAY("SavedGames",
                     "Файл сохранённых игр %1 только для чтения: игра в нём не сохранена."),
          {FileName});
    case Replaced::Outcome::NotRegular:
      return Filled(DREVIK_SAY("SavedGames", "Файл сохранённых игр %1 не записан: %2."),
                    {FileName, NotRegularReason(written.mode)});
    case Replaced::Outcome::Failed:
      break;
  }
  return Filled(written.existed
                    ? DREVIK_SAY("SavedGames",
                                 "Не удалось записать файл сохранённых игр %1: %2. Прежний "
                                 "файл не тронут.")
                    : DREVIK_SAY("SavedGames",
                                 "Не удалось записать файл сохранённых игр %1: %2. Файл не "
                                 "создан."),
                {FileName, FileReason(written.error)});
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
      return Fault(Filled(DREVIK_SAY("SavedGames", "строка %1 длиннее %2 байт"),
                          {std::to_string(line), std::to_string(MaxSavedGameLine)}));
    }
    if (end == std::string_view::npos) {
      return Fault(Filled(DREVIK_SAY("SavedGames", "он обрывается посреди строки %1"),
                          {std::to_string(line)}));
    }
    text.remove_prefix(end + 1);
    if (line == 1) {
      if (content != SavedGamesTag) {
        return Fault(
            Filled(DREVIK_SAY("SavedGames", "в первой строке нет метки \"%1\""), {SavedGamesTag}));
      }
      continue;
    }
    const std::size_t gap = content.find(Separator);
    if (gap == std::string_view::npos) {
      return Fault(LineFault(line, DREVIK_SAY("SavedGames", "нет пробела между именем и игрой")));
    }
    std::optional<std::string> name = ParseName(content.substr(0, gap));
    if (!name) {
      return Fault(LineFault(line, DREVIK_SAY("SavedGames", "неверно записано имя")));
    }
    for (const SavedGame& earlier : parsed.games) {
      if (earlier.name == *name) {
        return Fault(LineFault(line, DREVIK_SAY("SavedGames", "имя повторяется")));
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
              Filled(DREVIK_SAY("SavedGames",
                                "Не удалось прочитать файл сохранённых игр %1: %2. Он "
                                "останется как есть, и игры сохраняться не будут."),
                     {FileName, NotRegularReason(file.mode)}),
              false};
    case SmallFile::Outcome::TooLarge:
      return SetAside(
          Filled(DREVIK_SAY("SavedGames", "Файл сохранённых игр %1 не прочитан: в нём %2."),
                 {FileName, TooLargeReason(file.size)}));
    case SmallFile::Outcome::Failed:
      return SetAside(
          Filled(DREVIK_SAY("SavedGames", "Не удалось прочитать файл сохранённых игр %1: %2."),
                 {FileName, FileReason(file.error)}));
    case SmallFile::Outcome::Read:
      break;
  }
  ParsedSavedGames parsed = ParseSavedGames(file.bytes);
  if (parsed.fault) {
    return SetAside(Filled(DREVIK_SAY("SavedGames", "Файл сохранённых игр %1 повреждён: %2."),
                           {FileName, *parsed.fault}));
  }
  return {std::move(parsed.games), std::nullopt, true};
}

std::optional<std::string> StoreSavedGame(const SavedGame& game) {
  if (game.name.find('\0') != std::string::npos) {
    return Filled(DREVIK_SAY("SavedGames", "Игра не сохранена в %1: в имени нулевой байт."),
                  {FileName});
  }
  if (game.state.find('\n') != std::string::npos) {
    return Filled(DREVIK_SAY("SavedGames", "Игра не сохранена в %1: в её записи перевод строки."),
                  {FileName});
  }
  std::string line;
  AppendName(line, game.name);
  if (line.size() + 1 + game.state.size() > MaxSavedGameLine) {
    return Filled(DREVIK_SAY("SavedGames", "Игра не сохранена в %1: её строка длиннее %2 байт."),
                  {FileName, std::to_string(MaxSavedGameLine)});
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
