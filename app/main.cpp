#include <QApplication>
#include <QHostAddress>
#include <QTranslator>
#include <chrono>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "app/command_line.h"
#include "app/program.h"
#include "club/records.h"
#include "files/data_folder.h"
#include "files/replace_file.h"
#include "files/saved_games.h"
#include "resources/app_icon.h"
#include "ui/qt_translations.h"
#include "ui/settings_file.h"

namespace {

int Refuse(const std::string& message) {
  std::cerr << "drevik: " << message << "\n";
  return drevik::MistakeExitCode;
}

int RefuseArguments(const std::string& message) {
  std::cerr << drevik::MistakeText(message);
  return drevik::MistakeExitCode;
}

}  // namespace

int main(int argc, char* argv[]) {
  using drevik::CommandLine;
  CommandLine line = drevik::ParseCommandLine(std::vector<std::string_view>(argv + 1, argv + argc));
  switch (line.action) {
    case CommandLine::Action::Help:
      std::cout << drevik::HelpText();
      return 0;
    case CommandLine::Action::Version:
      std::cout << drevik::VersionText();
      return 0;
    case CommandLine::Action::Mistake:
      return RefuseArguments(line.mistake);
    case CommandLine::Action::Run:
      break;
  }
  // Read before Qt starts too, so that a wrong address is said without a display.
  drevik::TableHosting hosting{.OpenAtStart = line.host};
  if (!line.listen.empty() && !hosting.Address.setAddress(QString::fromStdString(line.listen))) {
    return RefuseArguments("Адрес \"" + line.listen + "\" после --listen не годится.");
  }
  // Qt takes its own options; what it leaves (one it does not know on this platform) is a mistake.
  std::vector<char*> qtArgs{argv[0]};
  for (std::string& other : line.others) {
    qtArgs.push_back(other.data());
  }
  int qtArgCount = static_cast<int>(qtArgs.size());
  qtArgs.push_back(nullptr);
  QApplication app(qtArgCount, qtArgs.data());
  QGuiApplication::setDesktopFileName(QStringLiteral(DREVIK_APP_ID));
  QApplication::setWindowIcon(drevik::AppIcon());
  if (qtArgCount > 1) {
    return RefuseArguments(drevik::UnknownArgument(qtArgs[1]));
  }
  if (const std::optional<std::string> trouble = drevik::ChooseDataFolder(line)) {
    return Refuse(*trouble);
  }
  for (const char* file : {drevik::SettingsFileName, drevik::RecordsFile, drevik::RecordsBackup,
                           drevik::SavedGamesFile}) {
    drevik::RemoveStaleTemporaries(drevik::DataFile(file));
  }
  // The language chosen in the menu, else the desktop's; Qt's own dialogs and buttons
  // speak it with the rest of the game.
  const drevik::Language language = drevik::ReadSettings(drevik::DataFile(drevik::SettingsFileName))
                                        .Language.value_or(drevik::DesktopLanguage());
  QTranslator gameTexts;
  QTranslator qtTexts;
  if (!drevik::InstallTranslations(language, {&gameTexts, &qtTexts})) {
    std::cerr << (language == drevik::Language::English
                      ? "drevik: the English translation is missing; the game speaks Russian\n"
                      : "drevik: Qt's Russian texts (qtbase_ru.qm, Debian package "
                        "qt6-translations-l10n) are missing; its standard dialogs stay in "
                        "English\n");
  }
  const auto now = std::chrono::system_clock::now().time_since_epoch().count();
  return drevik::RunProgram(static_cast<std::uint32_t>(now), hosting);
}
