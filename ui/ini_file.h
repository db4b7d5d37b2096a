#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace drevik {

// A small INI document: "[Section]" headers and "Key=Value" lines. Section and key
// names compare without regard to ASCII letter case. The text is kept as it was read,
// byte order marks and line endings included, so writing a file back loses nothing
// of it and parsing what was written gives the same document.
class IniFile {
 public:
  static IniFile Parse(std::string_view text);

  // The value as an integer: decimal with an optional sign, or hexadecimal after
  // "0x". Anything else (missing key, garbage, out of the 32-bit range) is none.
  std::optional<int> ReadInteger(std::string_view section, std::string_view key) const;
  std::optional<std::string> ReadString(std::string_view section, std::string_view key) const;

  // Replaces the key's value in place, or appends the key (and its section), with the
  // line ending the document uses.
  void WriteInteger(std::string_view section, std::string_view key, int value);
  void WriteString(std::string_view section, std::string_view key, std::string_view value);

  // Every line ends with a line feed, the last one included.
  std::string Text() const;

 private:
  struct Line {
    std::string text;  // as read, a carriage return before the line feed included
    std::string key;   // empty for anything but a "Key=Value" line
  };
  struct Section {
    std::string name;    // empty for the lines before the first header
    std::string header;  // the header line as read
    std::vector<Line> lines;
  };

  Section* Find(std::string_view section);
  const Section* Find(std::string_view section) const;
  Section& Append(std::string_view section);
  std::string Terminated(std::string line) const;

  std::string byteOrderMarks_;  // as many as the text began with
  bool crlf_ = false;           // whether lines end with a carriage return before the line feed
  std::vector<Section> sections_{Section{}};
};

// Parses an integer the way the settings file writes it; none for anything else.
std::optional<int> ParseIniInteger(std::string_view text);

}  // namespace drevik
