#include "card/hot_card.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace drevik {
namespace {

constexpr int KeyRow = 3;
// Point sizes are meant for a 96 dpi screen, whatever the picture's own resolution.
constexpr double PixelsPerPoint = 96.0 / 72.0;

}  // namespace

HotCard::HotCard(QWidget* parent) : MovingCard(parent) {}

void HotCard::SetHotMouse(bool on) {
  hotMouse_ = on;
  if (!on)
    RestoreFace();
}

void HotCard::SetHotMouseColor(const QColor& colour) {
  hotMouseColor_ = colour;
}

void HotCard::RestoreFace() {
  if (CardState() != 1)
    return;
  SetPicture(FaceBitmap());
  update();
}

void HotCard::Highlight() {
  const QImage& face = FaceBitmap();
  const qreal dpr = face.devicePixelRatio();
  const QPoint key(static_cast<int>(std::floor(width() / 2 * dpr)),
                   static_cast<int>(std::floor(KeyRow * dpr)));
  if (!face.valid(key))
    return;
  const QRgb keyColour = face.pixel(key);
  const QRgb hot = qPremultiply(hotMouseColor_.rgba());
  QImage picture = face;
  for (int y = 0; y < picture.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
    for (int x = 0; x < picture.width(); ++x) {
      if (line[x] == keyColour)
        line[x] = hot;
    }
  }
  SetPicture(picture);
  update();
}

void HotCard::enterEvent(QEnterEvent* event) {
  MovingCard::enterEvent(event);
  if (hotMouse_ && CardState() == 1)
    Highlight();
}

void HotCard::leaveEvent(QEvent* event) {
  MovingCard::leaveEvent(event);
  if (hotMouse_)
    RestoreFace();
}

void HotCard::DrawCaption(const QString& text, const QColor& textColour, const QColor& bandColour,
                          int size, bool bold) {
  const QString caption = text.left(CaptionLength);
  if (hotMouse_)
    SetHotMouse(false);
  QImage& picture = MutablePicture();
  if (picture.isNull())
    return;
  QFont font(QStringLiteral("Times New Roman"));
  font.setStyleHint(QFont::Serif);
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(size * PixelsPerPoint))));
  font.setBold(bold);
  QPainter p(&picture);
  p.setFont(font);
  const QFontMetrics fm(p.fontMetrics());
  const int textWidth = fm.horizontalAdvance(caption);
  const int textHeight = fm.height();
  const int x = (width() - textWidth) / 2;
  const int y = (height() - textHeight) / 2;
  p.fillRect(QRect(0, y, width() - 1, textHeight), bandColour);
  p.setPen(textColour);
  p.drawText(QRect(x, y, textWidth, textHeight), Qt::AlignLeft | Qt::AlignTop, caption);
  p.end();
  update();
}

}  // namespace drevik
