#pragma once

#include <gtest/gtest.h>

#include <string>

namespace drevik::test {

// Names each case of a parameterised test after what its PrintTo says, kept to letters, digits
// and underscores ("875 + 5 climbs" becomes 875_5_climbs), so that CTest and --gtest_filter
// show which case ran instead of the parameter's bytes.
struct CaseName {
  template <class Param>
  std::string operator()(const testing::TestParamInfo<Param>& info) const {
    std::string name;
    for (const char c : testing::PrintToString(info.param)) {
      const bool letterOrDigit =
          (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
      if (letterOrDigit)
        name += c;
      else if (!name.empty() && name.back() != '_')
        name += '_';
    }
    while (!name.empty() && name.back() == '_')
      name.pop_back();
    return name;
  }
};

}  // namespace drevik::test
