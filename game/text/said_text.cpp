/*
 * Writes a list of spoken lines as one comma-separated text and reads it back. Both directions
 * share KeptAsIs, so the bytes written bare are the ones accepted bare.
 */
#include "game/text/said_text.h"

#include <cstddef>

namespace drevik {

namespace {

constexpr std::string_view None = "-";
constexpr char Hex[] = "0123456789ABCDEF";

bool KeptAsIs(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '.' || c == '_' || c == '~';
}

int HexValue(char c) {
  if (c >= '0' && c <= '9')
    return c - '0';
  if (c >= 'A' && c <= 'F')
    return c - 'A' + 10;
  return -1;
}

}  // namespace

std::string SaidText(const std::vector<std::string>& said) {
  if (said.empty())
    return std::string(None);
  std::string text;
  for (const std::string& line : said) {
    if (!text.empty())
      text += ',';
    for (const char c : line) {
      // Plain char may be signed; a UTF-8 byte above 127 would then give a negative index into
      // Hex. "Д" is the bytes D0 94 and becomes %D0%94.
      const auto byte = static_cast<unsigned char>(c);
      if (KeptAsIs(byte)) {
        text += c;
      } else {
        text += '%';
        text += Hex[byte >> 4];
        text += Hex[byte & 0xF];
      }
    }
  }
  return text;
}

std::string ReadSaid(std::string_view text, std::vector<std::string>& said) {
  // After a failure said may still hold the lines read before the fault.
  said.clear();
  if (text == None)
    return {};
  std::string line;
  // Runs one step past the end so that the last line is stored by the same branch as those ending
  // in a comma.
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i == text.size() || text[i] == ',') {
      if (line.empty())
        return "an empty line said";
      said.push_back(std::move(line));
      line.clear();
    } else if (text[i] == '%') {
      const int high = i + 2 < text.size() ? HexValue(text[i + 1]) : -1;
      const int low = i + 2 < text.size() ? HexValue(text[i + 2]) : -1;
      if (high < 0 || low < 0)
        return "'" + std::string(text.substr(i, 3)) + "' is not %XX";
      // For %2C, 2 * 16 + 12 is 44, a comma that belongs to the line.
      line += static_cast<char>(high * 16 + low);
      i += 2;
    } else if (KeptAsIs(static_cast<unsigned char>(text[i]))) {
      line += text[i];
    } else {
      return "'" + std::string(1, text[i]) + "' is written as is";
    }
  }
  return {};
}

}  // namespace drevik
