#include "card/card_motion.h"

#include <cmath>
#include <cstdint>

namespace drevik {
namespace {

double Distance(int dx, int dy) {
  // Squares in 64 bits: a far-off target must not wrap round.
  const std::int64_t sum = std::int64_t{dx} * dx + std::int64_t{dy} * dy;
  return std::sqrt(static_cast<double>(sum));
}

}  // namespace

int Nearest(double v) {
  const double low = std::floor(v);
  const double rest = v - low;
  if (rest > 0.5)
    return static_cast<int>(low) + 1;
  if (rest < 0.5)
    return static_cast<int>(low);
  const int even = static_cast<int>(low);
  return even % 2 == 0 ? even : even + 1;
}

std::uint8_t TurnedState(CardTurn turn, std::uint8_t state) {
  switch (turn) {
    case CardTurn::Flip:
      return state == 0 ? 1 : 0;
    case CardTurn::None:
      break;
  }
  return state;
}

CardMotion PlanMoveTo(const QRect& from, int x, int y, int step, bool flip) {
  CardMotion motion;
  const int dx = from.left() - x;
  const int dy = from.top() - y;
  const int n = step >= 1 ? Nearest(Nearest(Distance(dx, dy)) / double(step)) : 0;
  QRect r = from;
  if (n > 0) {
    const int sx = Nearest(dx / double(n));
    const int sy = Nearest(dy / double(n));
    for (int i = 0; i < n; ++i) {
      r.moveTo(r.left() - sx, r.top() - sy);
      motion.push_back({r, CardTurn::None, false, true});
    }
  }
  r.moveTo(x, y);
  motion.push_back({r, CardTurn::None, false});
  if (flip)
    motion.front().turn = CardTurn::Flip;
  return motion;
}

CardMotion PlanFlipTo(const QRect& from, int x, int y, int step) {
  CardMotion motion;
  const int dx = from.left() - x;
  const int dy = from.top() - y;
  const int half = Nearest(Distance(dx, dy) / 2);
  const int n = step >= 1 ? Nearest(half / double(step)) : 0;
  if (n <= 1) {
    motion.push_back({QRect(x, y, from.width(), from.height()), CardTurn::Flip, false});
    return motion;
  }
  const int dw = from.width() / n;
  const int sx = Nearest(dx / double(n) / 2);
  const int sy = Nearest(dy / double(n) / 2);
  QRect r = from;
  for (int i = 0; i < n; ++i) {
    r = QRect(r.left() - sx, r.top() - sy, r.width() - dw, r.height());
    motion.push_back({r, CardTurn::None, true, true});
  }
  r.setWidth(1);
  motion.push_back({r, CardTurn::Flip, true});
  for (int i = 0; i < n; ++i) {
    r = QRect(r.left() - sx, r.top() - sy, r.width() + dw, r.height());
    motion.push_back({r, CardTurn::None, true, true});
  }
  motion.push_back({QRect(x, y, from.width(), from.height()), CardTurn::None, false});
  return motion;
}

}  // namespace drevik
