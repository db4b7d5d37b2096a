#pragma once

#include <cstdint>

namespace drevik {

// The game's source of chance (the shuffle, the table talk). The program seeds
// it from the clock; tests and tools from a fixed seed, so a game can be
// replayed. A small permuted congruential generator: the shuffle draws twice a
// swap, so the source must be cheap.
class Random {
 public:
  explicit Random(std::uint64_t seed) {
    Next();
    state_ += seed;
    Next();
  }

  // The generator exactly as it stands, to be written down and read back.
  std::uint64_t State() const { return state_; }
  static Random FromState(std::uint64_t state) {
    Random r(0);
    r.state_ = state;
    return r;
  }

  friend bool operator==(const Random&, const Random&) = default;

  // The generator one step back: Below draws its value from its last step alone, so the value
  // the last Below(n) drew is Back().Below(n), whatever it rejected before.
  Random Back() const { return FromState((state_ - Increment) * MultiplierInverse); }

  // A uniform draw from 0..n-1; n must be at least 1.
  int Below(int n) {
    const auto bound = static_cast<std::uint32_t>(n);
    // Multiply and keep the high half, rejecting the few values that would bias it.
    std::uint64_t m = std::uint64_t{Next()} * bound;
    if (static_cast<std::uint32_t>(m) < bound) {
      const std::uint32_t threshold = (0u - bound) % bound;
      while (static_cast<std::uint32_t>(m) < threshold)
        m = std::uint64_t{Next()} * bound;
    }
    return static_cast<int>(m >> 32);
  }

 private:
  std::uint32_t Next() {
    const std::uint64_t old = state_;
    state_ = old * Multiplier + Increment;
    const auto shifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rot = static_cast<std::uint32_t>(old >> 59u);
    return (shifted >> rot) | (shifted << ((0u - rot) & 31u));
  }

  static constexpr std::uint64_t Multiplier = 6364136223846793005ULL;
  static constexpr std::uint64_t Increment = 1442695040888963407ULL;
  // Multiplier * MultiplierInverse is 1 modulo 2^64.
  static constexpr std::uint64_t MultiplierInverse = 13877824140714322085ULL;
  static_assert(Multiplier * MultiplierInverse == 1);
  std::uint64_t state_ = 0;
};

}  // namespace drevik
