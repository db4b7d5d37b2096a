#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace drevik {

// What the program's command line asks for. Plain C++, no Qt: it is read before Qt starts,
// so that --help and --version answer without a display.
struct CommandLine {
  enum class Action {
    Run,
    Help,     // print HelpText and stop
    Version,  // print VersionText and stop
    Mistake,  // print the mistake and stop with MistakeExitCode
  };
  enum class Folder {
    Current,   // the player's files in the current directory, as always
    Named,     // --data-dir DIR
    Standard,  // --user-data: the user's data folder
  };
  Action action = Action::Run;
  Folder folder = Folder::Current;
  std::filesystem::path dataDir;  // for Named
  std::string mistake;            // for Mistake, in Russian
  bool host = false;              // --host: «Открыть стол…» once logged in
  std::string listen;             // --listen ADDRESS: the table listens there alone
  // Qt's own options (-platform, -style...), in order, for Qt to take; any other argument
  // is a mistake.
  std::vector<std::string> others;
};

// The exit code of a command line that cannot be followed, as command-line programs use it.
inline constexpr int MistakeExitCode = 2;

// Reads the arguments after the program's name. Help or version anywhere wins over a mistake.
CommandLine ParseCommandLine(std::span<const std::string_view> args);

// The answer to --help and --version, each ending in a newline.
std::string HelpText();
std::string VersionText();

// What the terminal is told of a mistake: the mistake, the usage line and where to read more,
// ending in a newline.
std::string MistakeText(std::string_view mistake);

// The message for an argument that is neither ours nor Qt's.
std::string UnknownArgument(std::string_view arg);

// Where the player's files live by the command line: the folder made when missing and
// chosen for every file (files/data_folder.h). A message for the player when that failed.
std::optional<std::string> ChooseDataFolder(const CommandLine& line);

}  // namespace drevik
