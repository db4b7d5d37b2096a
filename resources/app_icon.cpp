#include "resources/app_icon.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <algorithm>
#include <span>

#include "resources/art.h"

namespace drevik {
namespace {

// The fan: cards of the program's proportions turned about a point below them, the last
// one on top, then scaled to fill the square.
constexpr double FanCardWidth = CardWidth;
constexpr double FanCardHeight = CardHeight;
constexpr double CornerRadius = 5;
constexpr double PivotBelowCards = 40;  // from the cards' lower edge to the point they turn about

struct FannedCard {
  double degrees;
  int suit;
};
constexpr FannedCard Fan[] = {{-24, 1}, {0, 3}, {24, 4}};
// Below DetailedFrom two cards, larger: a marriage of hearts.
constexpr FannedCard SmallFan[] = {{-12, 4}, {12, 4}};

// Below this many pixels the fan has fewer, larger cards with larger pips, and the edges are
// one pixel wide.
constexpr int DetailedFrom = 32;
constexpr double PipShare = 0.62;      // of the card's width
constexpr double SmallPipShare = 0.7;  // the same below DetailedFrom
constexpr double EdgeShare = 0.012;    // of the icon's side, at least a pixel
constexpr double MarginShare = 0.03;   // of the icon's side, at least a pixel
const QColor Edge(40, 40, 48);

QRectF CardFace() {
  return {-FanCardWidth / 2, -PivotBelowCards - FanCardHeight, FanCardWidth, FanCardHeight};
}

QTransform Turned(const FannedCard& card) {
  QTransform t;
  t.rotate(card.degrees);
  return t;
}

// Fits the whole fan into a side × side square, its edges and their softening clear of the border.
QTransform Fitted(std::span<const FannedCard> fan, int side, double edge) {
  QRectF bounds;
  for (const FannedCard& card : fan) {
    bounds |= Turned(card).mapRect(CardFace());
  }
  const double margin = std::max(1.0, side * MarginShare) + edge;
  const double scale = (side - 2 * margin) / std::max(bounds.width(), bounds.height());
  QTransform t;
  t.translate(side / 2.0, side / 2.0);
  t.scale(scale, scale);
  t.translate(-bounds.center().x(), -bounds.center().y());
  return t;
}

void PaintCard(QPainter& p, const FannedCard& card, double edge, double pipShare) {
  const QRectF face = CardFace();
  QPainterPath outline;
  outline.addRoundedRect(face, CornerRadius, CornerRadius);
  p.save();
  p.setTransform(Turned(card), true);
  p.fillPath(outline, Qt::white);
  if (pipShare > 0) {
    const double w = FanCardWidth * pipShare;
    const double h = w * 1.05;
    const QRectF box(face.center().x() - w / 2, face.center().y() - h / 2, w, h);
    p.fillPath(art::SuitPath(card.suit, box), art::SuitColor(card.suit));
  }
  p.setPen(QPen(Edge, edge));
  p.drawPath(outline);
  p.restore();
}

class AppIconEngine : public QIconEngine {
 public:
  void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override {
    painter->drawImage(rect, AppIconImage(std::min(rect.width(), rect.height())));
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
    return QPixmap::fromImage(AppIconImage(std::min(size.width(), size.height())));
  }
  QIconEngine* clone() const override { return new AppIconEngine; }
};

}  // namespace

QImage AppIconImage(int side) {
  QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const bool detailed = side >= DetailedFrom;
  const double edgePixels = detailed ? std::max(1.0, side * EdgeShare) : 1.0;
  const std::span<const FannedCard> fan =
      detailed ? std::span<const FannedCard>(Fan) : std::span<const FannedCard>(SmallFan);
  const QTransform fit = Fitted(fan, side, edgePixels);
  p.setTransform(fit);
  const double edge = edgePixels / fit.m11();
  for (const FannedCard& card : fan) {
    PaintCard(p, card, edge, detailed ? PipShare : SmallPipShare);
  }
  return image;
}

QIcon AppIcon() {
  return QIcon(new AppIconEngine);
}

}  // namespace drevik
