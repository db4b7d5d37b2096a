#include "ui/window_bounds.h"

#include <QtGlobal>
#include <algorithm>

namespace drevik {
namespace {

constexpr qint64 TitleDepth = 10;  // how far below the window's top its title bar is held

bool Holds(const QRect& area, qint64 x, qint64 y) {
  return area.left() <= x && x <= area.right() && area.top() <= y && y <= area.bottom();
}

// Within [low, high], and low when the range is empty.
qint64 Within(qint64 value, qint64 low, qint64 high) {
  return std::max(low, std::min(value, high));
}

}  // namespace

Settings CentredOn(Settings stored, QSize frame, const QRect& area) {
  stored.Left = area.left() + (area.width() - stored.Width - frame.width()) / 2;
  stored.Top = area.top() + (area.height() - stored.Height - frame.height()) / 2;
  return stored;
}

QRect WindowBounds(const Settings& stored, QSize least, QSize frame, const QList<QRect>& areas) {
  if (areas.isEmpty()) {
    return QRect(QPoint(0, 0), least);
  }
  // 64 bits: a stored place near the 32-bit limit plus half a width must not overflow.
  const qint64 titleX = qint64{stored.Left} + qint64{stored.Width} / 2;
  const qint64 titleY = qint64{stored.Top} + TitleDepth;
  const auto home = std::find_if(areas.begin(), areas.end(),
                                 [&](const QRect& a) { return Holds(a, titleX, titleY); });
  const QRect area = home != areas.end() ? *home : areas.front();
  const qint64 width = Within(stored.Width, least.width(), area.width() - frame.width());
  const qint64 height = Within(stored.Height, least.height(), area.height() - frame.height());
  const qint64 outerWidth = width + frame.width();
  const qint64 outerHeight = height + frame.height();
  qint64 x = stored.Left;
  qint64 y = stored.Top;
  if (home == areas.end()) {
    x = area.left() + (area.width() - outerWidth) / 2;
    y = area.top() + (area.height() - outerHeight) / 2;
  }
  x = Within(x, area.left(), area.left() + area.width() - outerWidth);
  y = Within(y, area.top(), area.top() + area.height() - outerHeight);
  return QRect(static_cast<int>(x), static_cast<int>(y), static_cast<int>(width),
               static_cast<int>(height));
}

}  // namespace drevik
