#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "tests/temp_cwd.h"

namespace drevik::test {

using Bytes = std::vector<std::uint8_t>;

// Bytes from hex text such as "04 C8 E2"; "00*16" stands for sixteen zero bytes.
inline Bytes Hex(std::string_view text) {
  Bytes out;
  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] == ' ' || text[i] == '\n') {
      ++i;
      continue;
    }
    const auto byte =
        static_cast<std::uint8_t>(std::stoi(std::string(text.substr(i, 2)), nullptr, 16));
    i += 2;
    std::size_t repeat = 1;
    if (i < text.size() && text[i] == '*') {
      std::size_t used = 0;
      repeat = std::stoul(std::string(text.substr(i + 1)), &used);
      i += 1 + used;
    }
    out.insert(out.end(), repeat, byte);
  }
  return out;
}

inline Bytes ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::filesystem::path& path, const Bytes& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

inline Bytes Concat(const Bytes& a, const Bytes& b) {
  Bytes out = a;
  out.insert(out.end(), b.begin(), b.end());
  return out;
}

}  // namespace drevik::test
