#include "files/saved_games.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

constexpr char NoMember[] = "-";
constexpr std::size_t MemberKeyLength = 16;

const std::string FileName = std::string("\"") + SavedGamesFile + "\"";

std::string Quoted(const std::string& name) {
  return "\"" + name + "\"";
}

// A member's key as written: sixteen lower-case hex digits.
bool IsMemberKey(std::string_view key) {
  return key.size() == MemberKeyLength &&
         key.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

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

// Renames from to to unless to exists: never over an older backup, even one made meanwhile.
// errno tells why not; EEXIST when to was there.
bool RenameAside(const std::filesystem::path& from, const std::filesystem::path& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
    return true;
  }
  if (errno != EINVAL && errno != ENOSYS) {
    return false;
  }
  // A file system that cannot rename without replacing: a look first.
  struct stat status {};
  if (::lstat(to.c_str(), &status) == 0) {
    errno = EEXIST;
    return false;
  }
  return std::rename(from.c_str(), to.c_str()) == 0;
}

std::string AllBackupsTaken() {
  return Filled(DREVIK_SAY("SavedGames", "все %1 копий, от %2 до %3, уже заняты"),
                {std::to_string(MaxSavedBackups), Quoted(SavedGamesBackupName(1)),
                 Quoted(SavedGamesBackupName(MaxSavedBackups))});
}

// Renames the file that cannot be used to the first free backup, so that it is kept and the
// games start afresh.
SavedGames SetAside(const std::string& what) {
  SavedGames saved;
  int error = EEXIST;
  for (int n = 1; n <= MaxSavedBackups && error == EEXIST; ++n) {
    const std::string backup = SavedGamesBackupName(n);
    if (RenameAside(DataFile(SavedGamesFile), DataFile(backup))) {
      saved.message =
          Filled(DREVIK_SAY("SavedGames",
                            "%1 Он переименован в %2, сохранённые в нём игры продолжить нельзя."),
                 {what, Quoted(backup)});
      return saved;
    }
    error = errno;
  }
  const std::string why = error == EEXIST ? AllBackupsTaken() : FileReason(error);
  saved.message = Filled(DREVIK_SAY("SavedGames",
                                    "%1 Переименовать его в копию не удалось: %2. Он останется как "
                                    "есть, и игры сохраняться не будут."),
                         {what, why});
  saved.writable = false;
  return saved;
}

// Writes bytes as a new file of that name, never over one that is there. errno tells why not.
bool WriteNew(const std::filesystem::path& path, std::string_view bytes) {
  const int fd =
      ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, PrivateFileMode);
  if (fd < 0) {
    return false;
  }
  bool done = true;
  for (std::string_view rest = bytes; done && !rest.empty();) {
    const ssize_t n = ::write(fd, rest.data(), rest.size());
    if (n < 0 && errno == EINTR) {
      continue;
    }
    done = n > 0;
    if (done) {
      rest.remove_prefix(static_cast<std::size_t>(n));
    }
  }
  done = done && ::fsync(fd) == 0;
  const int error = errno;
  ::close(fd);
  if (!done) {
    ::unlink(path.c_str());
    errno = error;
  }
  return done;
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
    text += game.member.empty() ? std::string(NoMember) : game.member;
    text += Separator;
    text += game.state;
    text += '\n';
  }
  return text;
}

namespace {

// One game's line, after the file's tag: the name, the member's key where the file keeps
// keys, and the game. The fault of the line, if any, for the line numbered line.
std::optional<std::string> ReadGameLine(std::string_view content, std::size_t line, bool keyed,
                                        const std::vector<SavedGame>& earlier, SavedGame& game) {
  const std::size_t gap = content.find(Separator);
  if (gap == std::string_view::npos) {
    return LineFault(line, DREVIK_SAY("SavedGames", "нет пробела между именем и игрой"));
  }
  std::optional<std::string> name = ParseName(content.substr(0, gap));
  if (!name) {
    return LineFault(line, DREVIK_SAY("SavedGames", "неверно записано имя"));
  }
  for (const SavedGame& other : earlier) {
    if (other.name == *name) {
      return LineFault(line, DREVIK_SAY("SavedGames", "имя повторяется"));
    }
  }
  std::string_view rest = content.substr(gap + 1);
  std::string member;
  if (keyed) {
    const std::size_t keyEnd = rest.find(Separator);
    const std::string_view key = rest.substr(0, keyEnd);
    if (keyEnd == std::string_view::npos || (key != NoMember && !IsMemberKey(key))) {
      return LineFault(line, DREVIK_SAY("SavedGames", "неверно записан ключ члена клуба"));
    }
    member = key == NoMember ? std::string() : std::string(key);
    rest.remove_prefix(keyEnd + 1);
  }
  game = {std::move(*name), std::string(rest), std::move(member)};
  return std::nullopt;
}

}  // namespace

ParsedSavedGames ParseSavedGames(std::string_view text) {
  ParsedSavedGames parsed;
  bool keyed = true;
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
      if (content != SavedGamesTag && content != KeylessSavedGamesTag) {
        return Fault(
            Filled(DREVIK_SAY("SavedGames", "в первой строке нет метки \"%1\""), {SavedGamesTag}));
      }
      keyed = content == SavedGamesTag;
      continue;
    }
    SavedGame game;
    if (std::optional<std::string> fault = ReadGameLine(content, line, keyed, parsed.games, game)) {
      return Fault(std::move(*fault));
    }
    parsed.games.push_back(std::move(game));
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
  const std::string text = FormatSavedGames({game});
  // The game's line without its line break.
  if (text.size() - std::string_view(SavedGamesTag).size() - 2 > MaxSavedGameLine) {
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
      entry = game;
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

std::string SavedGamesBackupName(int n) {
  return n <= 1 ? std::string(SavedGamesBackup)
                : std::string(SavedGamesBackup) + "." + std::to_string(n);
}

bool BelongsTo(const SavedGame& game, std::string_view name, std::string_view member) {
  return game.name == name && (game.member.empty() || game.member == member);
}

KeptAside SetAsideSavedGame(const SavedGame& game, std::string_view why) {
  const std::string text = FormatSavedGames({game});
  int error = EEXIST;
  for (int n = 1; n <= MaxSavedBackups && error == EEXIST; ++n) {
    const std::string backup = SavedGamesBackupName(n);
    if (WriteNew(DataFile(backup), text)) {
      KeptAside aside{true, Filled(DREVIK_SAY("SavedGames",
                                              "Сохранённую игру не удалось продолжить: %1. Она "
                                              "отложена в файл %2, начинается новая игра."),
                                   {why, Quoted(backup)})};
      if (std::optional<std::string> trouble = RemoveSavedGame(game.name)) {
        aside.message += " " + *trouble;
      }
      return aside;
    }
    error = errno;
  }
  const std::string reason = error == EEXIST ? AllBackupsTaken() : FileReason(error);
  return {false, Filled(DREVIK_SAY("SavedGames",
                                   "Сохранённую игру не удалось продолжить: %1. Отложить её не "
                                   "удалось: %2. Начинается новая игра, но сохраняться она не "
                                   "будет, чтобы не затереть прежнюю."),
                        {why, reason})};
}

}  // namespace drevik
