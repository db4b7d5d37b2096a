#include "ui/settings_file.h"

#include "files/file_reason.h"
#include "files/replace_file.h"
#include "files/sentence.h"
#include "files/small_file.h"
#include "ui/ini_file.h"

namespace drevik {
namespace {

constexpr const char* SettingsSection = "Settings";
constexpr const char* PositionSection = "Position";
// The appearance's keys, in the words the file has always used.
constexpr const char* TableColourKey = "DeskColor";
constexpr const char* HighlightColourKey = "HotColor";
constexpr const char* CardBackKey = "BGround";
constexpr const char* HighlightPlayableKey = "HoTHotCards";
constexpr const char* MessageColourKey = "MyWords";
constexpr const char* TalkColourKey = "DFColor";
constexpr const char* TableBackgroundKey = "DeskTop";
constexpr const char* AnimationStepKey = "ASpeed";
// The opponents by their PlayerKind: 1 the strong ones, 2 the masters, 3 the
// novices; any other value (0 as written for them) keeps the classic ones.
constexpr const char* OpponentsKey = "Opponents";
// Milliseconds in steps of CardPauseStepMs up to MaxCardPauseMs; anything else is none.
constexpr const char* CardPauseKey = "CardPause";
// 1: the finished trick goes to its winner by itself; any other value waits for "Дальше".
constexpr const char* TakeTrickKey = "TakeTrick";
// "ru" or "en"; without it (or with anything else) the desktop's language.
constexpr const char* LanguageKey = "Language";

// The file as it is now, when it is one to read and write back; none when it is to be
// left alone.
std::optional<std::string> ReadableText(const std::filesystem::path& path) {
  SmallFile file = ReadSmallFile(path, MaxSettingsFileSize);
  switch (file.outcome) {
    case SmallFile::Outcome::Read:
      return std::move(file.bytes);
    case SmallFile::Outcome::Missing:
      return std::string();
    default:
      return std::nullopt;
  }
}

PlayerKind OpponentsOfValue(int value) {
  switch (value) {
    case static_cast<int>(PlayerKind::Strong):
      return PlayerKind::Strong;
    case static_cast<int>(PlayerKind::Master):
      return PlayerKind::Master;
    case static_cast<int>(PlayerKind::Novice):
      return PlayerKind::Novice;
    default:
      return PlayerKind::Classic;
  }
}

// The program draws a back and a background by these numbers; a value that names
// none of them (a hand-edited file) falls back to the default look.
std::int32_t InRangeOr(std::int32_t value, std::int32_t count, std::int32_t fallback) {
  return value >= 0 && value < count ? value : fallback;
}

}  // namespace

Settings SettingsOf(const IniFile& ini) {
  Settings s;
  const auto read = [&](const char* section, const char* key, int fallback) {
    return ini.ReadInteger(section, key).value_or(fallback);
  };
  const auto colour = [&](const char* key, std::uint32_t fallback) {
    return static_cast<std::uint32_t>(read(SettingsSection, key, static_cast<int>(fallback)));
  };
  s.TableColour = colour(TableColourKey, s.TableColour);
  s.HighlightColour = colour(HighlightColourKey, s.HighlightColour);
  s.CardBack =
      InRangeOr(read(SettingsSection, CardBackKey, s.CardBack) & 0xFF, BackCount, s.CardBack);
  s.HighlightPlayable = read(SettingsSection, HighlightPlayableKey, 1) != 0;
  s.MessageColour = colour(MessageColourKey, s.MessageColour);
  s.TalkColour = colour(TalkColourKey, s.TalkColour);
  s.TableBackground = InRangeOr(read(SettingsSection, TableBackgroundKey, s.TableBackground) & 0xFF,
                                BackgroundCount, s.TableBackground);
  const int speed = read(SettingsSection, AnimationStepKey, 0);
  s.AnimationStep =
      speed >= MinAnimationStep && speed <= MaxAnimationStep ? speed : DefaultAnimationStep;
  s.Rules = IntToRules(read(SettingsSection, "Rules", DefaultRules));
  s.Opponents = OpponentsOfValue(read(SettingsSection, OpponentsKey, 0));
  const int pause = read(SettingsSection, CardPauseKey, 0);
  s.CardPauseMs = pause > 0 && pause <= MaxCardPauseMs && pause % CardPauseStepMs == 0 ? pause : 0;
  s.TakeTrickItself = read(SettingsSection, TakeTrickKey, 0) == 1;
  s.Language = LanguageOfCode(ini.ReadString(SettingsSection, LanguageKey).value_or(""));
  s.Left = read(PositionSection, "Left", s.Left);
  s.Top = read(PositionSection, "Top", s.Top);
  s.Width = read(PositionSection, "Width", s.Width);
  s.Height = read(PositionSection, "Height", s.Height);
  s.State = read(PositionSection, "State", 0) == static_cast<int>(WindowState::Maximized)
                ? WindowState::Maximized
                : WindowState::Normal;
  return s;
}

void PutSettings(IniFile& ini, const Settings& s) {
  const auto write = [&](const char* section, const char* key, auto value) {
    ini.WriteInteger(section, key, static_cast<int>(value));
  };
  write(SettingsSection, CardBackKey, s.CardBack);
  write(SettingsSection, TableColourKey, s.TableColour);
  write(SettingsSection, HighlightColourKey, s.HighlightColour);
  write(SettingsSection, MessageColourKey, s.MessageColour);
  write(SettingsSection, TalkColourKey, s.TalkColour);
  write(SettingsSection, TableBackgroundKey, s.TableBackground);
  write(SettingsSection, HighlightPlayableKey, s.HighlightPlayable ? 1 : 0);
  write(SettingsSection, AnimationStepKey, s.AnimationStep);
  write(SettingsSection, "Rules", RulesToInt(s.Rules));
  // The classic opponents leave a file without the key as it was.
  if (s.Opponents != PlayerKind::Classic || ini.ReadInteger(SettingsSection, OpponentsKey))
    write(SettingsSection, OpponentsKey, s.Opponents);
  // The table's old pace leaves a file without the keys as it was.
  if (s.CardPauseMs != 0 || ini.ReadInteger(SettingsSection, CardPauseKey))
    write(SettingsSection, CardPauseKey, s.CardPauseMs);
  if (s.TakeTrickItself || ini.ReadInteger(SettingsSection, TakeTrickKey))
    write(SettingsSection, TakeTrickKey, s.TakeTrickItself ? 1 : 0);
  // A file without the key goes on following the desktop.
  if (s.Language)
    ini.WriteString(SettingsSection, LanguageKey, LanguageCode(*s.Language));
  if (s.State == WindowState::Normal) {
    write(PositionSection, "Left", s.Left);
    write(PositionSection, "Top", s.Top);
    write(PositionSection, "Width", s.Width);
    write(PositionSection, "Height", s.Height);
  }
  write(PositionSection, "State", s.State);
}

Settings ReadSettings(const std::filesystem::path& path) {
  return SettingsOf(IniFile::Parse(ReadableText(path).value_or(std::string())));
}

bool WriteSettings(const std::filesystem::path& path, const Settings& settings) {
  const std::optional<std::string> text = ReadableText(path);
  if (!text) {
    return false;  // never lose what the file holds
  }
  IniFile ini = IniFile::Parse(*text);
  PutSettings(ini, settings);
  return ReplaceFile(path, ini.Text(), Links::WriteThrough).outcome == Replaced::Outcome::Written;
}

std::optional<std::string> SettingsFileTrouble(const std::filesystem::path& path) {
  const std::string name = path.filename().string();
  const auto unread = [&name](const std::string& reason) {
    return Filled(DREVIK_SAY("SettingsFile",
                             "Файл настроек \"%1\" не прочитан: %2. Он останется как есть, "
                             "настройки этого сеанса в нём не сохранятся."),
                  {name, reason});
  };
  const SmallFile file = ReadSmallFile(path, MaxSettingsFileSize);
  switch (file.outcome) {
    case SmallFile::Outcome::Missing:
      return std::nullopt;
    case SmallFile::Outcome::NotRegular:
      return unread(NotRegularReason(file.mode));
    case SmallFile::Outcome::TooLarge:
      return unread(
          Filled(DREVIK_SAY("SettingsFile", "в нём %1 байт, а настройки занимают не больше %2"),
                 {std::to_string(file.size), std::to_string(MaxSettingsFileSize)}));
    case SmallFile::Outcome::Failed:
      return unread(FileReason(file.error));
    case SmallFile::Outcome::Read:
      break;
  }
  if (WriteProtected(path)) {
    return Filled(DREVIK_SAY("SettingsFile",
                             "Файл настроек \"%1\" только для чтения. Он останется как есть, "
                             "настройки этого сеанса в нём не сохранятся."),
                  {name});
  }
  return std::nullopt;
}

}  // namespace drevik
