// The table's effects in order behind moving cards and pauses, with the window
// answering meanwhile.
#include <QElapsedTimer>
#include <QFrame>
#include <QLabel>
#include <QTimer>

#include "card/hot_card.h"
#include "tests/ui/main_window_fixture.h"

namespace drevik::test {
namespace {

class PacedTableTest : public MainWindowTest {
 protected:
  PacedTableTest() { FramePacer::SetEnabled(true); }
  ~PacedTableTest() override { FramePacer::SetEnabled(false); }

  // Runs the event loop until the table is idle; the longest gap between two
  // ticks of a 5 ms timer meanwhile, in milliseconds. The limit only stops a
  // table that never idles: on a loaded machine the frames come late.
  qint64 RunUntilIdle(int limitMs = 30000) {
    QElapsedTimer clock, sinceTick;
    clock.start();
    sinceTick.start();
    qint64 longest = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout,
                     [&] { longest = std::max(longest, sinceTick.restart()); });
    ticker.start(5);
    while (table.Busy() && clock.elapsed() < limitMs)
      QApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    return longest;
  }
};

TEST_F(PacedTableTest, AMoveReturnsAtOnceAndLaterEffectsWaitForItsEnd) {
  Start();
  SizeTable({591, 324});
  table.SetCardPos(1, 0, 0);
  table.MoveTo(1, 400, 200, 5, false);
  table.SetText(TextId::Message, {.Id = Say::NowRight});
  EXPECT_TRUE(table.Busy());
  EXPECT_NE(form.CardWidget(1)->pos(), QPoint(400, 200));
  EXPECT_TRUE(form.message()->text().isEmpty()) << "the text waits for the card";
  const qint64 longest = RunUntilIdle();
  EXPECT_FALSE(table.Busy());
  EXPECT_EQ(form.CardWidget(1)->pos(), QPoint(400, 200));
  EXPECT_EQ(form.message()->text(), QStringLiteral("А теперь правому"));
  // The loop runs between the frames, not once after the whole move (a second
  // and a half); the bound leaves room for a loaded machine's late frames.
  EXPECT_LT(longest, 750);
}

TEST_F(PacedTableTest, APauseHoldsWhatFollowsAndWhenIdleRunsAfterIt) {
  Start();
  bool idle = false;
  table.Sleep(100);
  table.SetText(TextId::Status, {.Id = Say::NextDeal});
  table.WhenIdle([&] { idle = true; });
  EXPECT_FALSE(idle);
  EXPECT_NE(form.status()->text(), QStringLiteral("Замесить - следующая сдача"));
  RunUntilIdle();
  EXPECT_TRUE(idle);
  EXPECT_EQ(form.status()->text(), QStringLiteral("Замесить - следующая сдача"));
}

// Counts the paintings of a widget.
class PaintCount : public QObject {
 public:
  explicit PaintCount(QWidget* widget) { widget->installEventFilter(this); }
  int count = 0;

 private:
  bool eventFilter(QObject*, QEvent* event) override {
    count += event->type() == QEvent::Paint ? 1 : 0;
    return false;
  }
};

TEST_F(PacedTableTest, AThrownInDealIsSaidAndPaintedAsSoonAsTheAnnouncementCloses) {
  game.Rules = RuleSwitches{}.set(RuleUnder14);
  // The first deal the left player throws in.
  struct ThrownBy : EventSink {
    void Happened(const Event& event, const GameState&) override {
      if (const auto* cleared = std::get_if<TableCleared>(&event))
        seat = cleared->Offer.Seat;
    }
    int seat = -1;
  };
  for (std::uint32_t seed = 1; seed < 1000; ++seed) {
    GameState g = game;
    g.Chance = Random(seed);
    ThrownBy thrown;
    Apply(g, Human, Decision::NewGame());
    Apply(g, Human, Decision::Deal(), &thrown);
    if (thrown.seat == LeftSeat) {
      game.Chance = Random(seed);
      break;
    }
  }
  TableDialogs::Done announced;
  table.SetDialogs({.Announce = [&](const QuestionRequest&, TableDialogs::Done done) {
    announced = std::move(done);
  }});
  Start();
  Step(Decision::Deal());
  while (!announced && table.Busy())
    QApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
  ASSERT_TRUE(announced);
  const PaintCount paints(form.tablePanel());
  std::exchange(announced, nullptr)();
  // No pause stands between the closed announcement and the table: it is painted at
  // once, with the throw-in said, while the cards are still on their way off the table.
  // A loaded X server may hold the paint a frame or two, never the length of a move.
  QElapsedTimer clock;
  clock.start();
  while (paints.count == 0 && clock.elapsed() < 300)
    QApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
  EXPECT_TRUE(table.Busy());
  EXPECT_GT(paints.count, 0);
  EXPECT_EQ(form.status()->text(), QStringLiteral("Левый бросил карты: меньше 14 очков"));
  RunUntilIdle();
  EXPECT_EQ(form.status()->text(), QStringLiteral("Левый бросил карты: меньше 14 очков"));
}

TEST_F(PacedTableTest, ClosingTheWindowWhileACardMovesEndsTheQueue) {
  Start();
  table.SetCardPos(2, 0, 0);
  table.MoveTo(2, 500, 300, 2, false);
  table.MoveTo(3, 500, 300, 2, false);
  form.close();
  // The cards are gone with the window; nothing that waited touches them.
  RunUntilIdle(200);
  EXPECT_FALSE(table.CardExists(2));
  EXPECT_FALSE(table.CardExists(3));
}

}  // namespace
}  // namespace drevik::test
