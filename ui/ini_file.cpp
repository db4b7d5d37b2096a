#include "ui/ini_file.h"

#include <cctype>
#include <charconv>
#include <cstdint>
#include <limits>
#include <utility>

namespace drevik {
namespace {

std::string_view Trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) {
    s.remove_prefix(1);
  }
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) {
    s.remove_suffix(1);
  }
  return s;
}

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) {
    return false;
  }
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return true;
}

// The key of a "Key=Value" line, or empty.
std::string KeyOf(std::string_view line) {
  const auto eq = line.find('=');
  if (eq == std::string_view::npos) {
    return {};
  }
  return std::string(Trim(line.substr(0, eq)));
}

std::string_view ValueOf(std::string_view line) {
  return Trim(line.substr(line.find('=') + 1));
}

}  // namespace

std::optional<int> ParseIniInteger(std::string_view text) {
  text = Trim(text);
  bool negative = false;
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  int base = 10;
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    base = 16;
    text.remove_prefix(2);
  }
  if (text.empty()) {
    return std::nullopt;
  }
  std::uint64_t magnitude = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), magnitude, base);
  if (ec != std::errc() || end != text.data() + text.size()) {
    return std::nullopt;
  }
  // Colours are 32-bit values; hexadecimal may spell the top bit, decimal may not.
  const std::uint64_t limit = base == 16 ? std::numeric_limits<std::uint32_t>::max()
                                         : std::uint64_t{std::numeric_limits<int>::max()} + 1;
  if (magnitude > limit) {
    return std::nullopt;
  }
  if (base == 10 && !negative && magnitude == limit) {
    return std::nullopt;
  }
  const auto bits = static_cast<std::uint32_t>(negative ? 0 - magnitude : magnitude);
  return static_cast<int>(bits);
}

IniFile IniFile::Parse(std::string_view text) {
  // Byte order marks some editors write would hide the first section's header.
  constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
  IniFile ini;
  while (text.starts_with(ByteOrderMark)) {
    ini.byteOrderMarks_ += ByteOrderMark;
    text.remove_prefix(ByteOrderMark.size());
  }
  bool first = true;
  while (!text.empty()) {
    const auto eol = text.find('\n');
    const std::string_view line = text.substr(0, eol);
    text = eol == std::string_view::npos ? std::string_view{} : text.substr(eol + 1);
    ini.crlf_ = first ? line.ends_with('\r') : ini.crlf_;
    first = false;
    const std::string_view trimmed = Trim(line);
    if (trimmed.size() >= 2 && trimmed.front() == '[' && trimmed.back() == ']') {
      ini.sections_.push_back(
          {std::string(Trim(trimmed.substr(1, trimmed.size() - 2))), std::string(line), {}});
      continue;
    }
    const bool comment = !trimmed.empty() && (trimmed.front() == ';' || trimmed.front() == '#');
    ini.sections_.back().lines.push_back({std::string(line), comment ? "" : KeyOf(trimmed)});
  }
  return ini;
}

const IniFile::Section* IniFile::Find(std::string_view section) const {
  for (std::size_t i = 1; i < sections_.size(); ++i) {
    if (SameName(sections_[i].name, section)) {
      return &sections_[i];
    }
  }
  return nullptr;
}

IniFile::Section* IniFile::Find(std::string_view section) {
  return const_cast<Section*>(std::as_const(*this).Find(section));
}

std::optional<std::string> IniFile::ReadString(std::string_view section,
                                               std::string_view key) const {
  const Section* s = Find(section);
  if (s == nullptr) {
    return std::nullopt;
  }
  for (const Line& line : s->lines) {
    if (!line.key.empty() && SameName(line.key, key)) {
      return std::string(ValueOf(line.text));
    }
  }
  return std::nullopt;
}

std::optional<int> IniFile::ReadInteger(std::string_view section, std::string_view key) const {
  const auto text = ReadString(section, key);
  return text ? ParseIniInteger(*text) : std::nullopt;
}

std::string IniFile::Terminated(std::string line) const {
  if (crlf_) {
    line += '\r';
  }
  return line;
}

IniFile::Section& IniFile::Append(std::string_view section) {
  // A blank line parts the new section from the text before it.
  Section& last = sections_.back();
  const bool empty = sections_.size() == 1 && last.lines.empty();
  if (!empty && (last.lines.empty() || !Trim(last.lines.back().text).empty())) {
    last.lines.push_back({Terminated({}), {}});
  }
  sections_.push_back({std::string(section), Terminated('[' + std::string(section) + ']'), {}});
  return sections_.back();
}

void IniFile::WriteInteger(std::string_view section, std::string_view key, int value) {
  WriteString(section, key, std::to_string(value));
}

void IniFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
  Section* s = Find(section);
  if (s == nullptr) {
    s = &Append(section);
  }
  const std::string entry = std::string(key) + '=' + std::string(value);
  for (Line& line : s->lines) {
    if (!line.key.empty() && SameName(line.key, key)) {
      // The line keeps its own ending, however many carriage returns it has.
      const std::size_t content = line.text.find_last_not_of('\r') + 1;
      line.text.replace(0, content, entry);
      return;
    }
  }
  // New keys go after the section's last entry, before any trailing blank lines.
  auto at = s->lines.end();
  while (at != s->lines.begin() && Trim((at - 1)->text).empty()) {
    --at;
  }
  s->lines.insert(at, {Terminated(entry), std::string(key)});
}

std::string IniFile::Text() const {
  std::string out = byteOrderMarks_;
  for (std::size_t i = 0; i < sections_.size(); ++i) {
    if (i > 0) {
      out += sections_[i].header + '\n';
    }
    for (const Line& line : sections_[i].lines) {
      out += line.text + '\n';
    }
  }
  return out;
}

}  // namespace drevik
