// Pictures of the analysis window on a played deal, to look at: the cards as
// dealt, the auction with the pass and the contract, and the costliest mistake:
// analysis_shots DIR (QT_SCALE_FACTOR=2 for twice the scale).
#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QTest>
#include <cstdio>

#include "tests/game/analysis/played_deals.h"
#include "ui/analysis_window.h"

namespace {

using namespace drevik;

std::optional<RecordedDeal> DealWithAMistake() {
  for (const test::PlayedDeal& d : test::PlayDeals(8, 31, PlayerKind::Classic)) {
    std::optional<RecordedDeal> r = RecordOfDeal(d.after, &d.before);
    DealAnalysis a(*r, {.Fair = false});
    a.Start();
    a.Wait();
    if (a.replayed().Play && Summarise(a, Human).Mistakes > 0)
      return r;
  }
  return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: analysis_shots DIR\n");
    return 2;
  }
  const QDir dir(QString::fromLocal8Bit(argv[1]));
  const std::optional<RecordedDeal> record = DealWithAMistake();
  if (!record)
    return 1;
  AnalysisWindow window(nullptr, {});
  window.ShowDeal(*record);
  window.show();
  for (int i = 0; i < 12000 && !window.analysis()->finished(); ++i)
    QTest::qWait(5);
  QTest::qWait(100);
  const qreal scale = window.devicePixelRatioF();
  bool ok = true;
  const auto shot = [&](int step, const char* name) {
    window.GoTo(step);
    QTest::qWait(100);
    const QString path = dir.filePath(QStringLiteral("analysis_%1_%2x.png").arg(name).arg(scale));
    const bool saved = window.grab().save(path);
    std::printf("%s %s\n", saved ? "wrote" : "FAILED", qPrintable(path));
    ok = ok && saved;
  };
  shot(0, "dealt");
  shot(1, "auction");
  shot(window.CostliestStep().value_or(0), "mistake");
  return ok ? 0 : 1;
}
