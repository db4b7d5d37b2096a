#pragma once

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace drevik::tools {

// The value of a numeric command-line option, from low to high; otherwise an
// invalid_argument that names the option and the range.
inline long NumberOption(const std::string& option, const char* text, long low, long high) {
  char* end = nullptr;
  const long value = std::strtol(text, &end, 10);
  if (end == text || *end != '\0' || value < low || value > high)
    throw std::invalid_argument(option + " wants a number from " + std::to_string(low) + " to " +
                                std::to_string(high));
  return value;
}

}  // namespace drevik::tools
