#include "app/command_line.h"

#include <algorithm>
#include <iterator>

#include "files/data_folder.h"

namespace drevik {
namespace {

constexpr std::string_view UsageLine = "Использование: drevik [ПАРАМЕТРЫ]\n";
constexpr std::string_view DataDirOption = "--data-dir";
constexpr std::string_view UserDataOption = "--user-data";
constexpr std::string_view HostOption = "--host";
constexpr std::string_view ListenOption = "--listen";

// Qt's own options, which QApplication takes from the arguments (with one dash or two): those
// with a value, given as the next argument or after '=', and the switches.
constexpr std::string_view QtValueOptions[] = {
    "style",         "stylesheet", "qmljsdebugger",   "platform",    "platformpluginpath",
    "platformtheme", "plugin",     "qwindowgeometry", "qwindowicon", "qwindowtitle",
    "session",       "display",    "geometry",        "dialogs",     "fontengine"};
constexpr std::string_view QtSwitches[] = {"widgetcount", "reverse"};

// How many arguments from args[i] on are one of Qt's options: 0 for none of them.
std::size_t QtOptionLength(std::span<const std::string_view> args, std::size_t i) {
  std::string_view name = args[i];
  if (!name.starts_with('-'))
    return 0;
  name.remove_prefix(name.starts_with("--") ? 2 : 1);
  const std::size_t eq = name.find('=');
  const std::string_view key = name.substr(0, eq);
  const auto among = [key](const auto& names) {
    return std::find(std::begin(names), std::end(names), key) != std::end(names);
  };
  if (among(QtValueOptions)) {
    if (eq != std::string_view::npos)
      return 1;
    return i + 1 < args.size() ? 2 : 0;
  }
  return eq == std::string_view::npos && among(QtSwitches) ? 1 : 0;
}

bool IsOptionWithValue(std::string_view arg, std::string_view option) {
  return arg == option || arg.starts_with(std::string(option) + "=");
}

// The value of an option with one: after "=", or the next argument, which it takes; empty
// when there is none.
std::string_view OptionValue(std::span<const std::string_view> args, std::size_t& i,
                             std::string_view option) {
  const std::string_view arg = args[i];
  if (arg != option)
    return arg.substr(option.size() + 1);
  return i + 1 < args.size() ? args[++i] : std::string_view();
}

}  // namespace

CommandLine ParseCommandLine(std::span<const std::string_view> args) {
  CommandLine line;
  bool help = false;
  bool version = false;
  const auto choose = [&](CommandLine::Folder folder, std::filesystem::path dir) {
    if (line.folder != CommandLine::Folder::Current && line.mistake.empty()) {
      line.mistake = "Каталог для файлов игры можно задать только один раз (" +
                     std::string(DataDirOption) + " или " + std::string(UserDataOption) + ").";
    }
    line.folder = folder;
    line.dataDir = std::move(dir);
  };
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    if (arg == "--help" || arg == "-h") {
      help = true;
    } else if (arg == "--version") {
      version = true;
    } else if (arg == UserDataOption) {
      choose(CommandLine::Folder::Standard, {});
    } else if (IsOptionWithValue(arg, DataDirOption)) {
      const std::string_view dir = OptionValue(args, i, DataDirOption);
      if (dir.empty() && line.mistake.empty()) {
        line.mistake = "После " + std::string(DataDirOption) + " нужно имя каталога.";
      }
      choose(CommandLine::Folder::Named, dir);
    } else if (arg == HostOption) {
      line.host = true;
    } else if (IsOptionWithValue(arg, ListenOption)) {
      line.listen = OptionValue(args, i, ListenOption);
      if (line.listen.empty() && line.mistake.empty()) {
        line.mistake = "После " + std::string(ListenOption) + " нужен адрес.";
      }
    } else if (const std::size_t qt = QtOptionLength(args, i); qt > 0) {
      line.others.insert(line.others.end(), args.begin() + static_cast<std::ptrdiff_t>(i),
                         args.begin() + static_cast<std::ptrdiff_t>(i + qt));
      i += qt - 1;
    } else if (line.mistake.empty()) {
      // Found before Qt starts, so that it is said without a display.
      line.mistake = UnknownArgument(arg);
    }
  }
  if (help) {
    line.action = CommandLine::Action::Help;
  } else if (version) {
    line.action = CommandLine::Action::Version;
  } else if (!line.mistake.empty()) {
    line.action = CommandLine::Action::Mistake;
  }
  return line;
}

std::string HelpText() {
  return std::string(UsageLine) +
         "Тысяча: карточная игра на троих, ты против двух компьютерных игроков.\n"
         "\n"
         "Настройки (drevik.ini) и клуб (drevik.re) хранятся в текущем каталоге,\n"
         "если не задано иное:\n"
         "  --data-dir КАТАЛОГ  хранить файлы игры в КАТАЛОГЕ; он создаётся, если его нет\n"
         "  --user-data         хранить файлы игры в каталоге данных пользователя:\n"
         "                      $XDG_DATA_HOME/drevik, обычно ~/.local/share/drevik\n"
         "\n"
         "Игра с друзьями по сети:\n"
         "  --host              сразу открыть стол для друзей (Игра → Открыть стол…)\n"
         "  --listen АДРЕС      открытый стол принимает друзей только на этом адресе\n"
         "                      (по умолчанию на всех адресах машины)\n"
         "\n"
         "  -h, --help          показать эту справку и выйти\n"
         "  --version           показать версию и выйти\n"
         "\n"
         "Принимаются и параметры Qt, например -platform или -style.\n"
         "Код выхода 2: ошибка в параметрах или каталог для файлов не удалось создать.\n";
}

std::string VersionText() {
  return std::string("drevik ") + DREVIK_VERSION + "\n";
}

std::string MistakeText(std::string_view mistake) {
  return "drevik: " + std::string(mistake) + "\n" + std::string(UsageLine) +
         "Подробнее: drevik --help\n";
}

std::string UnknownArgument(std::string_view arg) {
  return "Неизвестный параметр \"" + std::string(arg) + "\".";
}

std::optional<std::string> ChooseDataFolder(const CommandLine& line) {
  std::filesystem::path dir = line.dataDir;
  switch (line.folder) {
    case CommandLine::Folder::Current:
      return std::nullopt;
    case CommandLine::Folder::Named:
      break;
    case CommandLine::Folder::Standard:
      if (std::optional<std::filesystem::path> standard = StandardDataFolder()) {
        dir = *standard;
        break;
      }
      return "Не удалось найти каталог данных пользователя: не задан ни XDG_DATA_HOME, ни HOME.";
  }
  if (std::optional<std::string> trouble = MakeDataFolder(dir)) {
    return trouble;
  }
  UseDataFolder(dir);
  return std::nullopt;
}

}  // namespace drevik
