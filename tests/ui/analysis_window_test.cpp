// The analysis window on played deals: stepping, the marked mistake, the deal
// as text there and back, a refused text, and closing in the middle.
#include "ui/analysis_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>

#include "game/analysis/deal_course.h"
#include "game/analysis/deal_text.h"
#include "tests/game/analysis/played_deals.h"
#include "ui/deal_log_text.h"
#include "ui/score_sheet_dialog.h"

namespace drevik::test {
namespace {

// Waits for the analysis to end: a bound on a stuck one, not a measure of speed.
bool AwaitAnalysis(const AnalysisWindow& w) {
  for (int i = 0; i < 12000 && !w.analysis()->finished(); ++i)
    QTest::qWait(5);
  QTest::qWait(60);  // the window's next look at the results
  return w.analysis()->finished();
}

// A finished deal of a game against the classic players in which the human's
// random cards gave points away.
RecordedDeal DealWithAMistake() {
  for (const PlayedDeal& d : PlayDeals(8, 31, PlayerKind::Classic)) {
    std::optional<RecordedDeal> r = RecordOfDeal(d.after, &d.before);
    DealAnalysis a(*r, {.Fair = false});
    a.Start();
    a.Wait();
    if (a.replayed().Play && Summarise(a, Human).Mistakes > 0)
      return *r;
  }
  ADD_FAILURE() << "no deal with a mistake";
  return {};
}

TEST(AnalysisWindow, StepsThroughTheDealByKeysAndSlider) {
  AnalysisWindow w(nullptr, {});
  w.ShowDeal(DealWithAMistake());
  w.show();
  // The cards as dealt, the hands after the pass, then each of the 24 cards.
  EXPECT_EQ(w.stepCount(), 2 + SeatCount * TricksPerDeal);
  EXPECT_EQ(w.step(), 0);
  QTest::keyClick(&w, Qt::Key_Right);
  QTest::keyClick(&w, Qt::Key_Right);
  EXPECT_EQ(w.step(), 2);
  EXPECT_EQ(w.slider()->value(), 2);
  w.slider()->setValue(9);
  EXPECT_EQ(w.step(), 9);
  QTest::keyClick(&w, Qt::Key_Left);
  EXPECT_EQ(w.step(), 8);
  w.GoTo(1000);
  EXPECT_EQ(w.step(), w.stepCount() - 1);
  QTest::keyClick(&w, Qt::Key_Right);
  EXPECT_EQ(w.step(), w.stepCount() - 1);
  ASSERT_TRUE(AwaitAnalysis(w));
}

TEST(AnalysisWindow, NamesTheCostliestMistakeAndWhatItGaveUp) {
  AnalysisWindow w(nullptr, {});
  w.ShowDeal(DealWithAMistake());
  w.show();
  ASSERT_TRUE(AwaitAnalysis(w));
  const std::optional<int> step = w.CostliestStep();
  ASSERT_TRUE(step);
  w.GoTo(*step);
  const DealSummary s = Summarise(*w.analysis(), Human);
  const CardVerdict v = *w.analysis()->Verdict(*s.Costliest);
  ASSERT_GT(v.OpenCost, 0);
  const QString cost = QStringLiteral("−%1: %2 вместо %3")
                           .arg(v.OpenCost)
                           .arg(CardShortName(v.Played), CardShortName(v.OpenBest));
  EXPECT_TRUE(w.verdict()->text().contains(cost)) << w.verdict()->text().toStdString();
  EXPECT_TRUE(w.summary()->text().contains(QStringLiteral("Отдано очков: %1").arg(s.Cost)))
      << w.summary()->text().toStdString();
  // Every card of the human's is listed, the mistakes marked.
  int marked = 0;
  for (int i = 0; i < w.decisions()->count(); ++i)
    marked += w.decisions()->item(i)->text().contains(QStringLiteral("? −")) ? 1 : 0;
  EXPECT_EQ(marked, s.Mistakes);
  EXPECT_EQ(w.decisions()->count(), TricksPerDeal);
}

TEST(AnalysisWindow, TheAuctionsStepJudgesThePassAndTheContract) {
  std::optional<RecordedDeal> declared;
  for (const PlayedDeal& d : PlayDeals(8, 7, PlayerKind::Classic)) {
    std::optional<RecordedDeal> r = RecordOfDeal(d.after, &d.before);
    const std::optional<OpenDeal> start = PlayStartOf(*r);
    if (start && start->Declarer == Human && !IsGolden(d.before)) {
      declared = r;
      break;
    }
  }
  ASSERT_TRUE(declared);
  AnalysisWindow w(nullptr, {});
  w.ShowDeal(*declared);
  w.show();
  ASSERT_TRUE(AwaitAnalysis(w));
  w.GoTo(1);
  const ContractVerdict c = *w.analysis()->Contract();
  const PassVerdict p = *w.analysis()->Pass();
  const QString text = w.verdict()->text();
  EXPECT_TRUE(text.contains(QStringLiteral("Разыгрывающий: %1, заказ %2; очков при лучшей игре с "
                                           "обеих сторон — %3")
                                .arg(SeatName(Human))
                                .arg(c.Contract)
                                .arg(c.Makeable)))
      << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("очков при лучшей игре — %1").arg(p.Makeable)))
      << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("сильный игрок снес бы"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("сильный игрок заказал бы %1").arg(*c.Fair)))
      << text.toStdString();
}

TEST(AnalysisWindow, ACopiedDealOpensBackAsTheSameDeal) {
  AnalysisWindow w(nullptr, {});
  const RecordedDeal record = DealWithAMistake();
  w.ShowDeal(record);
  w.CopyDeal();
  const QString text = QApplication::clipboard()->text();
  EXPECT_EQ(text.toStdString(), DealText(record));
  AnalysisWindow other(nullptr, {});
  ASSERT_TRUE(other.TakeDealText(text, false));
  EXPECT_EQ(DealText(other.record()), DealText(record));
  EXPECT_EQ(other.stepCount(), w.stepCount());
}

TEST(AnalysisWindow, ADamagedTextIsRefusedWithItsReasonAndTheDealStays) {
  AnalysisWindow w(nullptr, {});
  const RecordedDeal record = DealWithAMistake();
  w.ShowDeal(record);
  w.show();
  std::string text = DealText(record);
  text.replace(text.find("\ndeck "), 6, "\ndeck 9S,");
  EXPECT_FALSE(w.TakeDealText(QString::fromStdString(text), false));
  auto* box = w.findChild<QMessageBox*>(QStringLiteral("dealTextRefused"));
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->text().contains(QStringLiteral("24 cards"))) << box->text().toStdString();
  EXPECT_EQ(DealText(w.record()), DealText(record));
  box->close();
  ASSERT_TRUE(AwaitAnalysis(w));
}

TEST(AnalysisWindow, ClosingStopsTheAnalysis) {
  AnalysisWindow w(nullptr, {});
  w.ShowDeal(DealWithAMistake());
  w.show();
  w.reject();
  // No position is begun after this; the one under way ends on its own.
  EXPECT_TRUE(w.analysis()->stopped());
  EXPECT_FALSE(w.isVisible());
  // Opened again on a deal, a new analysis runs, and again at once on another
  // while the first runs: neither waits for the one before.
  w.ShowDeal(w.record());
  EXPECT_FALSE(w.analysis()->stopped());
  const DealAnalysis* first = w.analysis();
  w.ShowDeal(w.record());
  EXPECT_NE(w.analysis(), first);
  ASSERT_TRUE(AwaitAnalysis(w));
  EXPECT_TRUE(w.analysis()->idle());
}

TEST(AnalysisWindow, TheScoreSheetsButtonClosesTheSheetAndAsksForTheAnalysis) {
  GameState game;
  ScoreSheetDialog sheet(game, nullptr);
  QSignalSpy asked(&sheet, &ScoreSheetDialog::analysisAsked);
  sheet.open();
  ASSERT_TRUE(sheet.isVisible());
  EXPECT_EQ(sheet.analysisButton()->text(), QStringLiteral("Разбор"));
  sheet.analysisButton()->click();
  EXPECT_FALSE(sheet.isVisible());
  EXPECT_EQ(sheet.result(), QDialog::Accepted);
  EXPECT_EQ(asked.count(), 1);
}

}  // namespace
}  // namespace drevik::test
