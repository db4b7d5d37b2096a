#pragma once

#include <cstdint>

namespace drevik::art {

// Smooth value noise that repeats with the given number of cells across the
// unit square, so that a tile painted from it joins its neighbours seamlessly.
class PeriodicNoise {
 public:
  PeriodicNoise(int cells, std::uint32_t seed) : cells_(cells), seed_(seed) {}
  // u and v in [0, 1); the result is in [0, 1).
  double At(double u, double v) const;

 private:
  double Lattice(int x, int y) const;
  int cells_;
  std::uint32_t seed_;
};

// Several octaves of PeriodicNoise, doubling the cells each time; result in [0, 1).
double Fractal(double u, double v, int cells, int octaves, std::uint32_t seed);

}  // namespace drevik::art
