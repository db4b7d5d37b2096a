// Measures how smoothly a card crosses the table: a table-sized window with a
// tiled background and a dealt hand, one card sent back and forth across it by
// the timer-driven movement the game plays (StartMoveTo, StartFlipTo), the event
// loop running between frames, and the moments at which its frames are painted
// and flushed to the screen.
//   cardfps [--step PIXELS] [--trips N] [--flip] [--unpaced]
// Prints the frames shown per second and the worst interval between frames.
// --unpaced switches the frame pacing off, so that each move plays all its frames
// at once, and so shows how fast frames can be drawn and flushed at all: the
// headroom above the display's rate.
#include <QApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QTextStream>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

#ifdef CARDFPS_XCB
#include <xcb/xcb.h>
#endif

#include "card/frame_pacer.h"
#include "card/hot_card.h"
#include "resources/bitmaps.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr QSize TableSize(800, 540);
constexpr int CardsInHand = 7;

struct Options {
  int step = 20;
  int trips = 10;
  bool flip = false;
  bool unpaced = false;
};

// The table with its tiled background, as the main window shows it.
class Table : public QWidget {
 public:
  Table() { setAttribute(Qt::WA_OpaquePaintEvent); }

 protected:
  void paintEvent(QPaintEvent* event) override {
    if (tile_.isNull())
      tile_ = drevik::LoadBitmap(u"DT3", devicePixelRatioF());
    QPainter p(this);
    p.drawTiledPixmap(event->rect(), tile_, event->rect().topLeft());
  }

 private:
  QPixmap tile_;
};

// Waits until the X server has handled every request sent so far, so that
// the frame flushed before is really on the server's screen. Without X (or
// without the xcb headers at build time) there is nothing to wait for.
void SyncWithDisplay() {
#ifdef CARDFPS_XCB
  if (auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()) {
    xcb_connection_t* c = x11->connection();
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
  }
#endif
}

// Stamps every paint of the watched card. Each frame's paint first waits for
// the display to take the previous frame, so the stamps follow what is shown.
class FrameClock : public QObject {
 public:
  std::vector<Clock::time_point> frames;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      SyncWithDisplay();
      frames.push_back(Clock::now());
    }
    return false;
  }
};

Options Parse(const QStringList& args) {
  Options o;
  for (int i = 1; i < args.size(); ++i) {
    if (args[i] == QLatin1String("--step") && i + 1 < args.size())
      o.step = std::max(1, args[++i].toInt());
    else if (args[i] == QLatin1String("--trips") && i + 1 < args.size())
      o.trips = std::max(1, args[++i].toInt());
    else if (args[i] == QLatin1String("--flip"))
      o.flip = true;
    else if (args[i] == QLatin1String("--unpaced"))
      o.unpaced = true;
  }
  return o;
}

std::vector<std::unique_ptr<drevik::HotCard>> Deal(Table* table) {
  static const char* const faces[] = {"9S", "JS", "DC", "KC", "10D", "AD", "DH"};
  const qreal dpr = table->devicePixelRatioF();
  std::vector<std::unique_ptr<drevik::HotCard>> cards;
  auto place = [&](const char* face, int state, int x, int y) {
    auto card = std::make_unique<drevik::HotCard>(table);
    card->SetFace(drevik::LoadBitmap(QString::fromLatin1(face), dpr));
    card->SetBack(drevik::LoadBitmap(u"BK2", dpr));
    card->SetCardState(static_cast<std::uint8_t>(state));
    card->move(x, y);
    card->show();
    cards.push_back(std::move(card));
  };
  for (int i = 0; i < CardsInHand; ++i) {
    place(faces[i], 1, 10 + i * 80, TableSize.height() - 90);
    place(faces[i], 0, 10 + i * 18, 20);
    place(faces[i], 0, TableSize.width() - 240 + i * 18, 20);
  }
  return cards;
}

// Sends the card back and forth, each move starting when the one before it ends,
// and returns when the last has ended.
void Travel(drevik::HotCard& mover, const Options& options, int right) {
  QEventLoop loop;
  int movesLeft = 2 * options.trips;
  std::function<void()> next = [&] {
    if (movesLeft == 0) {
      loop.quit();
      return;
    }
    const int x = movesLeft-- % 2 == 0 ? right : 10;
    // Started from the event loop, so that a move that plays at once does not
    // start the next one inside it.
    const auto done = [&] { QTimer::singleShot(0, &loop, next); };
    if (options.flip)
      mover.StartFlipTo(x, 220, options.step, done);
    else
      mover.StartMoveTo(x, 220, options.step, false, done);
  };
  QTimer::singleShot(0, &loop, next);
  loop.exec();
}

int Report(const FrameClock& clock, const Options& options, int right) {
  const auto& f = clock.frames;
  QTextStream out(stdout);
  if (f.size() < 2) {
    out << "too few frames to measure\n";
    return 1;
  }
  std::vector<double> intervals;
  for (size_t i = 1; i < f.size(); ++i)
    intervals.push_back(std::chrono::duration<double, std::milli>(f[i] - f[i - 1]).count());
  const double seconds = std::chrono::duration<double>(f.back() - f.front()).count();
  std::vector<double> sorted = intervals;
  std::sort(sorted.begin(), sorted.end());
  const double mean = seconds * 1000 / intervals.size();
  const auto late =
      std::count_if(intervals.begin(), intervals.end(), [](double ms) { return ms > 20; });
  out << "movement: " << (options.flip ? "StartFlipTo" : "StartMoveTo") << ", step " << options.step
      << " px, " << (options.unpaced ? "unpaced, " : "") << options.trips << " round trips over "
      << right - 10 << " px\n";
#ifdef CARDFPS_XCB
  out << "display: each frame stamped after an X round trip\n";
#endif
  out << "frames shown: " << f.size() << " in " << QString::number(seconds, 'f', 2) << " s\n";
  out << "frames per second: " << QString::number((f.size() - 1) / seconds, 'f', 1) << "\n";
  out << "frame interval ms: mean " << QString::number(mean, 'f', 2) << ", median "
      << QString::number(sorted[sorted.size() / 2], 'f', 2) << ", 99th percentile "
      << QString::number(sorted[sorted.size() * 99 / 100], 'f', 2) << ", worst "
      << QString::number(sorted.back(), 'f', 2) << "\n";
  out << "intervals over 20 ms: " << late << " of " << intervals.size() << "\n";
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const Options options = Parse(app.arguments());
  Table table;
  table.resize(TableSize);
  table.setWindowTitle(QStringLiteral("cardfps"));
  const auto hand = Deal(&table);
  drevik::HotCard mover(&table);
  mover.SetFace(drevik::LoadBitmap(u"AH", table.devicePixelRatioF()));
  mover.SetBack(drevik::LoadBitmap(u"BK1", table.devicePixelRatioF()));
  mover.SetCardState(1);
  mover.move(10, 220);
  table.show();
  // Let the window appear and settle before the clock starts.
  const auto settle = Clock::now() + std::chrono::milliseconds(500);
  while (Clock::now() < settle)
    QApplication::processEvents(QEventLoop::AllEvents, 50);

  drevik::FramePacer::SetEnabled(!options.unpaced);
  FrameClock clock;
  mover.installEventFilter(&clock);
  const int right = TableSize.width() - 70;
  Travel(mover, options, right);
  mover.removeEventFilter(&clock);
  return Report(clock, options, right);
}
