#pragma once

#include <cstdint>
#include <random>

namespace drevik {

// The game's source of chance (the shuffle, the table talk). The program seeds
// it from the clock; tests and tools from a fixed seed, so a game can be replayed.
class Random {
 public:
  explicit Random(std::uint32_t seed) : engine_(seed) {}

  // A uniform draw from 0..n-1; n must be at least 1.
  int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(engine_); }

 private:
  std::mt19937 engine_;
};

}  // namespace drevik
