#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "game/model/player_kind.h"
#include "game/model/rules.h"
#include "ui/language.h"

namespace drevik {

class IniFile;

inline constexpr const char* SettingsFileName = "drevik.ini";

// A larger settings file is neither read nor written.
inline constexpr std::size_t MaxSettingsFileSize = 1 << 20;

// The window's state as the settings file stores it.
enum class WindowState : int { Normal = 0, Minimized = 1, Maximized = 2 };

inline constexpr std::int32_t DefaultAnimationStep = 20;
inline constexpr std::int32_t MinAnimationStep = 5;
inline constexpr std::int32_t MaxAnimationStep = 50;
// "Пауза между картами": none, as the table always played, up to a second and a half.
inline constexpr std::int32_t CardPauseStepMs = 100;
inline constexpr std::int32_t MaxCardPauseMs = 1500;
inline constexpr std::int32_t BackCount = 4;        // card backs "BK1".."BK4"
inline constexpr std::int32_t BackgroundCount = 8;  // plain colour and "DT1".."DT7"

// Everything the settings file keeps, with the values a first start uses.
// Colours are 0x00BBGGRR.
struct Settings {
  std::uint32_t TableColour = 0;
  std::uint32_t HighlightColour = 13434794;  // red 170, green 255, blue 204
  std::int32_t CardBack = 1;
  bool HighlightPlayable = true;
  std::uint32_t MessageColour = 0;  // the messages under the table
  std::uint32_t TalkColour = 0;     // the players' words
  std::int32_t TableBackground = 0;
  std::int32_t AnimationStep = DefaultAnimationStep;
  // The pace; a file without the keys plays as the table always has.
  std::int32_t CardPauseMs = 0;
  bool TakeTrickItself = false;
  RuleSwitches Rules = IntToRules(DefaultRules);
  int Left = 100;
  int Top = 50;
  int Width = 600;
  int Height = 450;
  WindowState State = WindowState::Normal;
  // "Соперники": the players of both computer seats. A file without the key
  // has the classic ones.
  PlayerKind Opponents = PlayerKind::Classic;
  // "Язык / Language": the language chosen in the menu; a file without the key follows
  // the desktop's.
  LanguageChoice Language;

  friend bool operator==(const Settings&, const Settings&) = default;
};

// The document's values; every missing or unreadable value keeps its default.
Settings SettingsOf(const IniFile& ini);

// Puts the values into the document, keeping whatever else it holds. The bounds are
// written only for a window in its normal state, so a maximised window keeps the
// bounds of an earlier close.
void PutSettings(IniFile& ini, const Settings& settings);

// Reads the file; every missing or unreadable value keeps its default, and so does
// everything in a file that is not read (see SettingsFileTrouble).
Settings ReadSettings(const std::filesystem::path& path);

// Writes the values into the file, keeping whatever else it holds; through a symbolic
// link to the file it leads to. Returns false when the file was not written: it could
// not be, or it is not to be (read-only, or not a file that is read).
bool WriteSettings(const std::filesystem::path& path, const Settings& settings);

// Why the file will not keep the settings of this session, for the player: it is
// read-only, or too large, not a regular file or unreadable, and so left as it is.
// None when it can be written.
std::optional<std::string> SettingsFileTrouble(const std::filesystem::path& path);

}  // namespace drevik
