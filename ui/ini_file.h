#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace drevik {

// A small INI document: "[Section]" headers and "Key=Value" lines. Section and key
// names compare without regard to ASCII letter case. Lines the program does not
// understand are kept as they are, so writing a file back loses nothing of it.
class IniFile {
 public:
  // Reads the file; a missing or unreadable file gives an empty document.
  static IniFile Load(const std::filesystem::path& path);
  static IniFile Parse(std::string_view text);

  // The value as an integer: decimal with an optional sign, or hexadecimal after
  // "0x". Anything else (missing key, garbage, out of the 32-bit range) is none.
  std::optional<int> ReadInteger(std::string_view section, std::string_view key) const;
  std::optional<std::string> ReadString(std::string_view section, std::string_view key) const;

  // Replaces the key's value in place, or appends the key (and its section).
  void WriteInteger(std::string_view section, std::string_view key, int value);

  std::string Text() const;

  // Writes a temporary file beside the target and renames it over the target, so a
  // failure half-way leaves the old file whole. Returns false when anything failed.
  bool Save(const std::filesystem::path& path) const;

 private:
  struct Line {
    std::string text;
    std::string key;  // empty for anything but a "Key=Value" line
  };
  struct Section {
    std::string name;  // empty for the lines before the first header
    std::vector<Line> lines;
  };

  Section* Find(std::string_view section);
  const Section* Find(std::string_view section) const;

  std::vector<Section> sections_;
};

// Parses an integer the way the settings file writes it; none for anything else.
std::optional<int> ParseIniInteger(std::string_view text);

}  // namespace drevik
