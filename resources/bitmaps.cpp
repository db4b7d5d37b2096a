#include "resources/bitmaps.h"

#include <QHash>
#include <QPainter>
#include <functional>
#include <vector>

#include "resources/art.h"
#include "resources/card_res_name.h"

namespace drevik {
namespace {

using Painter = std::function<void(QImage&)>;

struct Entry {
  QString name;
  QSize size;
  Painter paint;
};

constexpr int SuitCount = 4;
constexpr int FirstRank = 9;
constexpr int LastRank = 14;

// The suit pictures are named by the suit's letter.
const char* const SuitLetters[SuitCount] = {"S", "C", "D", "H"};

// Runs a QPainter-based painter on the image with antialiasing on.
Painter WithPainter(std::function<void(QPainter&)> draw) {
  return [draw = std::move(draw)](QImage& image) {
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    draw(p);
  };
}

std::vector<Entry> MakeEntries() {
  std::vector<Entry> entries;
  const QSize card(CardWidth, CardHeight);
  for (int suit = 1; suit <= SuitCount; ++suit) {
    for (int rank = FirstRank; rank <= LastRank; ++rank) {
      const int code = (rank - 2) * 4 + suit;
      entries.push_back(
          {CardResName(static_cast<std::uint8_t>(code)), card,
           WithPainter([suit, rank](QPainter& p) { art::PaintFace(p, suit, rank); })});
    }
  }
  for (int design = 1; design <= 4; ++design) {
    entries.push_back({BackResName(design), card,
                       WithPainter([design](QPainter& p) { art::PaintBack(p, design); })});
  }
  const int tileSides[] = {96, 96, 128, 100, 75, 100, 80};
  for (int design = 1; design <= 7; ++design) {
    const int side = tileSides[design - 1];
    entries.push_back({QStringLiteral("DT%1").arg(design), QSize(side, side),
                       [design, side](QImage& image) { art::PaintTile(image, design, side); }});
  }
  const QSize suitSize(35, 34);
  for (int suit = 1; suit <= SuitCount; ++suit) {
    entries.push_back(
        {QLatin1String(SuitLetters[suit - 1]), suitSize,
         WithPainter([suit, suitSize](QPainter& p) { art::PaintSuitPicture(p, suit, suitSize); })});
  }
  entries.push_back({QStringLiteral("FNT"), QSize(32, 32),
                     WithPainter([](QPainter& p) { art::PaintFontIcon(p, QSizeF(32, 32)); })});
  for (bool golden : {false, true}) {
    entries.push_back(
        {golden ? QStringLiteral("BOLTG") : QStringLiteral("BOLT"), QSize(40, 25),
         WithPainter([golden](QPainter& p) { art::PaintBolt(p, QSizeF(40, 25), golden); })});
  }
  entries.push_back({QStringLiteral("BOCHKA"), QSize(19, 25),
                     WithPainter([](QPainter& p) { art::PaintBarrel(p, QSizeF(19, 25)); })});
  return entries;
}

const std::vector<Entry>& Entries() {
  static const std::vector<Entry> entries = MakeEntries();
  return entries;
}

const Entry* Find(QStringView name) {
  for (const Entry& e : Entries()) {
    if (name.compare(e.name, Qt::CaseInsensitive) == 0)
      return &e;
  }
  return nullptr;
}

// Pictures are drawn once per name and ratio; the cache holds shared copies.
QImage Render(const Entry& e, qreal dpr) {
  static QHash<QString, QImage> cache;
  const QString key = e.name + QLatin1Char('@') + QString::number(dpr);
  auto it = cache.constFind(key);
  if (it != cache.constEnd())
    return *it;
  QImage image(e.size * dpr, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(dpr);
  image.fill(Qt::transparent);
  e.paint(image);
  cache.insert(key, image);
  return image;
}

}  // namespace

QImage LoadBitmapImage(QStringView name, qreal dpr) {
  const Entry* e = Find(name);
  if (e == nullptr || !(dpr > 0))
    return {};
  return Render(*e, dpr);
}

QPixmap LoadBitmap(QStringView name, qreal dpr) {
  const QImage image = LoadBitmapImage(name, dpr);
  if (image.isNull())
    return {};
  QPixmap pixmap = QPixmap::fromImage(image);
  pixmap.setDevicePixelRatio(dpr);
  return pixmap;
}

QSize BitmapSize(QStringView name) {
  const Entry* e = Find(name);
  return e == nullptr ? QSize() : e->size;
}

QStringList BitmapNames() {
  QStringList names;
  for (const Entry& e : Entries())
    names << e.name;
  return names;
}

}  // namespace drevik
