#include "resources/noise.h"

#include <cmath>

namespace drevik::art {
namespace {

double Smooth(double t) {
  return t * t * (3 - 2 * t);
}

std::uint32_t Mix(std::uint32_t h) {
  h ^= h >> 16;
  h *= 0x7feb352dU;
  h ^= h >> 15;
  h *= 0x846ca68bU;
  h ^= h >> 16;
  return h;
}

}  // namespace

double PeriodicNoise::Lattice(int x, int y) const {
  x = ((x % cells_) + cells_) % cells_;
  y = ((y % cells_) + cells_) % cells_;
  const std::uint32_t h = Mix(static_cast<std::uint32_t>(x) * 73856093U ^
                              static_cast<std::uint32_t>(y) * 19349663U ^ seed_ * 83492791U);
  return (h & 0xffffffU) / double(0x1000000);
}

double PeriodicNoise::At(double u, double v) const {
  const double x = u * cells_;
  const double y = v * cells_;
  const int x0 = static_cast<int>(std::floor(x));
  const int y0 = static_cast<int>(std::floor(y));
  const double fx = Smooth(x - x0);
  const double fy = Smooth(y - y0);
  const double a = Lattice(x0, y0) + (Lattice(x0 + 1, y0) - Lattice(x0, y0)) * fx;
  const double b = Lattice(x0, y0 + 1) + (Lattice(x0 + 1, y0 + 1) - Lattice(x0, y0 + 1)) * fx;
  return a + (b - a) * fy;
}

double Fractal(double u, double v, int cells, int octaves, std::uint32_t seed) {
  double sum = 0;
  double weight = 0;
  double amplitude = 1;
  for (int i = 0; i < octaves; ++i) {
    sum += amplitude * PeriodicNoise(cells << i, seed + i).At(u, v);
    weight += amplitude;
    amplitude /= 2;
  }
  return sum / weight;
}

}  // namespace drevik::art
