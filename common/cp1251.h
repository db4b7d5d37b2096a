#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace drevik {

// The outcome of turning typed text into code page 1251.
struct Cp1251Text {
  std::optional<std::string> Bytes;  // empty when some character has no place in 1251
  std::string Refused;               // that character, in UTF-8
};

// UTF-8 to code page 1251; characters the code page cannot hold are refused, not replaced.
Cp1251Text ToCp1251(std::string_view utf8);

// Code page 1251 to UTF-8. A byte without a character (0x98) reads as U+FFFD, so a
// damaged record still loads and shows where the damage is.
std::string FromCp1251(std::string_view bytes);

// Capitals by the C.UTF-8 rules, Cyrillic letters included; a letter whose capital
// has no place in 1251 stays as it is.
std::string UpperCp1251(std::string_view bytes);

// Equal without regard to letter case.
bool SameTextCp1251(std::string_view a, std::string_view b);

}  // namespace drevik
