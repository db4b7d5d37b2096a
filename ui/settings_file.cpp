#include "ui/settings_file.h"

#include "ui/ini_file.h"

namespace drevik {
namespace {

constexpr const char* SettingsSection = "Settings";
constexpr const char* PositionSection = "Position";

// The program draws a back and a background by these numbers; a value that names
// none of them (a hand-edited file) falls back to the default look.
std::int32_t InRangeOr(std::int32_t value, std::int32_t count, std::int32_t fallback) {
  return value >= 0 && value < count ? value : fallback;
}

}  // namespace

Settings ReadSettings(const std::filesystem::path& path) {
  const IniFile ini = IniFile::Load(path);
  Settings s;
  const auto read = [&](const char* section, const char* key, int fallback) {
    return ini.ReadInteger(section, key).value_or(fallback);
  };
  const auto colour = [&](const char* key, std::uint32_t fallback) {
    return static_cast<std::uint32_t>(read(SettingsSection, key, static_cast<int>(fallback)));
  };
  s.DeskColor = colour("DeskColor", s.DeskColor);
  s.HotColor = colour("HotColor", s.HotColor);
  s.BGround = InRangeOr(read(SettingsSection, "BGround", s.BGround) & 0xFF, BackCount, s.BGround);
  s.HotCards = read(SettingsSection, "HoTHotCards", 1) != 0;
  s.MyWords = colour("MyWords", s.MyWords);
  s.DFColor = colour("DFColor", s.DFColor);
  s.DeskTop =
      InRangeOr(read(SettingsSection, "DeskTop", s.DeskTop) & 0xFF, BackgroundCount, s.DeskTop);
  const int speed = read(SettingsSection, "ASpeed", 0);
  s.ASpeed = speed >= MinASpeed && speed <= MaxASpeed ? speed : DefaultASpeed;
  s.Rules = IntToRules(read(SettingsSection, "Rules", DefaultRules));
  s.Left = read(PositionSection, "Left", s.Left);
  s.Top = read(PositionSection, "Top", s.Top);
  s.Width = read(PositionSection, "Width", s.Width);
  s.Height = read(PositionSection, "Height", s.Height);
  s.State = read(PositionSection, "State", 0) == static_cast<int>(WindowState::Maximized)
                ? WindowState::Maximized
                : WindowState::Normal;
  return s;
}

bool WriteSettings(const std::filesystem::path& path, const Settings& s) {
  IniFile ini = IniFile::Load(path);
  const auto write = [&](const char* section, const char* key, auto value) {
    ini.WriteInteger(section, key, static_cast<int>(value));
  };
  write(SettingsSection, "BGround", s.BGround);
  write(SettingsSection, "DeskColor", s.DeskColor);
  write(SettingsSection, "HotColor", s.HotColor);
  write(SettingsSection, "MyWords", s.MyWords);
  write(SettingsSection, "DFColor", s.DFColor);
  write(SettingsSection, "DeskTop", s.DeskTop);
  write(SettingsSection, "HoTHotCards", s.HotCards ? 1 : 0);
  write(SettingsSection, "ASpeed", s.ASpeed);
  write(SettingsSection, "Rules", RulesToInt(s.Rules));
  if (s.State == WindowState::Normal) {
    write(PositionSection, "Left", s.Left);
    write(PositionSection, "Top", s.Top);
    write(PositionSection, "Width", s.Width);
    write(PositionSection, "Height", s.Height);
  }
  write(PositionSection, "State", s.State);
  return ini.Save(path);
}

}  // namespace drevik
