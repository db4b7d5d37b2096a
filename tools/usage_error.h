#pragma once

#include <iostream>
#include <stdexcept>
#include <string_view>

namespace drevik::tools {

// Says what was wrong with the command line (nothing more for --help), then the usage; returns
// the exit code for it.
inline int UsageError(std::string_view program, const std::invalid_argument& e,
                      std::string_view usage) {
  if (*e.what())
    std::cerr << program << ": " << e.what() << '\n';
  std::cerr << usage;
  return 2;
}

}  // namespace drevik::tools
