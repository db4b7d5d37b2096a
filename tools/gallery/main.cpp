// Writes one PNG with every named bitmap at 1x and at 2x, and a dealt table,
// for review:
//   gallery OUTPUT.png
#include <QApplication>
#include <QEnterEvent>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QTextStream>
#include <algorithm>

#include "card/hot_card.h"
#include "game/table/card_size.h"
#include "resources/bitmaps.h"

namespace {

constexpr int Margin = 12;
constexpr int Gap = 10;
constexpr int LabelHeight = 14;
constexpr int SheetWidth = 1500;

// Lays the pictures out left to right in rows, each with its name underneath.
class Sheet {
 public:
  explicit Sheet(QPainter* p) : p_(p) {}

  void Heading(const QString& text) {
    NewRow();
    p_->setPen(QColor(30, 30, 30));
    QFont f = p_->font();
    f.setBold(true);
    f.setPixelSize(14);
    p_->setFont(f);
    p_->drawText(QPointF(Margin, y_ + 14), text);
    y_ += 22;
  }

  // Shown at its device size, so that the 2x picture appears twice as large;
  // `repeat` lays that many copies each way, edge to edge.
  void Place(const QString& name, qreal dpr, int repeat = 1) {
    const QImage image = drevik::LoadBitmapImage(name, dpr);
    const QSize one = drevik::BitmapSize(name) * dpr;
    const QSize size = one * repeat;
    if (x_ + size.width() > SheetWidth - Margin)
      NewRow();
    for (int i = 0; i < repeat; ++i) {
      for (int j = 0; j < repeat; ++j)
        p_->drawImage(QRect(QPoint(x_ + i * one.width(), y_ + j * one.height()), one), image);
    }
    QFont f = p_->font();
    f.setBold(false);
    f.setPixelSize(10);
    p_->setFont(f);
    p_->setPen(QColor(60, 60, 60));
    const int labelWidth = p_->fontMetrics().horizontalAdvance(name);
    p_->drawText(QRect(x_, y_ + size.height() + 1, labelWidth, LabelHeight),
                 Qt::AlignLeft | Qt::AlignTop, name);
    x_ += std::max(size.width(), labelWidth) + Gap;
    rowHeight_ = std::max(rowHeight_, size.height() + LabelHeight);
  }

  void NewRow() {
    if (x_ > Margin)
      y_ += rowHeight_ + Gap;
    x_ = Margin;
    rowHeight_ = 0;
  }

  // Reserves a block of the given size at the start of a new row and returns it.
  QRect Block(QSize size) {
    NewRow();
    const QRect block(QPoint(x_, y_), size);
    y_ += size.height() + Gap;
    return block;
  }

 private:
  QPainter* p_;
  int x_ = Margin;
  int y_ = Margin;
  int rowHeight_ = 0;
};

constexpr QSize TableScene(640, 300);
constexpr int HandUnderMouse = 3;

// The face as the card control lights it while the mouse is over it.
QImage Highlighted(const QString& name) {
  drevik::HotCard card;
  card.SetFace(drevik::LoadBitmap(name));
  card.SetCardState(1);
  card.SetHotMouse(true);
  QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
  QApplication::sendEvent(&card, &enter);
  return card.Picture();
}

// The cards as a deal shows them: the two computer players' hands face down
// at the top, three cards on the desk and the human's hand at the bottom.
void DrawTable(QPainter* p, const QRect& area) {
  p->save();
  p->setClipRect(area);
  p->drawTiledPixmap(area, drevik::LoadBitmap(u"DT1"));
  auto card = [&](const QString& name, int x, int y) {
    p->drawImage(QPoint(area.left() + x, area.top() + y), drevik::LoadBitmapImage(name));
  };
  for (int i = 0; i < 7; ++i) {
    card(QStringLiteral("BK2"), 10 + 18 * i, 10);
    card(QStringLiteral("BK2"), area.width() - 177 + 18 * i, 10);
  }
  card(QStringLiteral("KS"), 266, 70);
  card(QStringLiteral("10S"), 291, 80);
  card(QStringLiteral("DH"), 316, 90);
  const char* const hand[] = {"9S", "AS", "JC", "DC", "AD", "9H", "KH"};
  for (int i = 0; i < 7; ++i) {
    const QString name = QString::fromLatin1(hand[i]);
    const QPoint at(
        area.left() + 10 + 64 * i + (i >= 2 ? 20 : 0) + (i >= 4 ? 20 : 0) + (i >= 5 ? 20 : 0),
        area.bottom() + 1 - 90);
    p->drawImage(at, i == HandUnderMouse ? Highlighted(name) : drevik::LoadBitmapImage(name));
  }
  p->restore();
}

// Faces, backs, tiles and the small pictures each start a row of their own.
int Group(const QString& name) {
  if (name.startsWith(QLatin1String("BK")))
    return 1;
  if (name.startsWith(QLatin1String("DT")))
    return 2;
  return drevik::BitmapSize(name) == QSize(drevik::CardWidth, drevik::CardHeight) ? 0 : 3;
}

void Draw(QPainter* p, const QStringList& names) {
  Sheet sheet(p);
  for (qreal dpr : {1.0, 2.0}) {
    sheet.Heading(QStringLiteral("%1x").arg(dpr));
    int group = 0;
    for (const QString& name : names) {
      if (Group(name) != group)
        sheet.NewRow();
      group = Group(name);
      sheet.Place(name, dpr);
    }
    sheet.NewRow();
  }
  sheet.Heading(QStringLiteral("tiles repeated 2 x 2 at 1x: no seams"));
  for (const QString& name : names) {
    if (Group(name) == 2)
      sheet.Place(name, 1.0, 2);
  }
  sheet.NewRow();
  sheet.Heading(QStringLiteral("on the table at 1x, the mouse over the fourth card of the hand"));
  DrawTable(p, sheet.Block(TableScene));
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc != 2) {
    QTextStream(stderr) << "usage: gallery OUTPUT.png\n";
    return 2;
  }
  const QStringList names = drevik::BitmapNames();
  // Drawn on a tall sheet whose unused bottom is trimmed afterwards.
  QImage measure(SheetWidth, 6000, QImage::Format_ARGB32_Premultiplied);
  measure.fill(QColor(214, 214, 206));
  {
    QPainter p(&measure);
    Draw(&p, names);
  }
  int height = measure.height();
  const QRgb ground = QColor(214, 214, 206).rgb();
  while (height > 1) {
    const auto* line = reinterpret_cast<const QRgb*>(measure.constScanLine(height - 1));
    if (std::any_of(line, line + SheetWidth, [ground](QRgb c) { return c != ground; }))
      break;
    --height;
  }
  const QImage sheet = measure.copy(0, 0, SheetWidth, height + Margin);
  if (!sheet.save(QString::fromLocal8Bit(argv[1]))) {
    QTextStream(stderr) << "cannot write " << argv[1] << "\n";
    return 1;
  }
  return 0;
}
