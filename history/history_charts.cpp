/*
 * Builds the two line charts of a member's history: the rating game by game, and one game's scores
 * deal by deal. Both builders fill their series while tracking the lowest and highest value, add
 * the series to the chart, and only then make the axes and call Attach, which ties them to
 * whatever series the chart holds by then. The chart owns its series and axes once they are added;
 * the chart itself is made without a parent, so the caller must take it over.
 */
#include "history/history_charts.h"

#include <QChart>
#include <QCoreApplication>
#include <QLineSeries>
#include <QPen>
#include <QValueAxis>
#include <algorithm>

#include "game/model/scoring.h"

namespace drevik {
namespace {

constexpr qreal LineWidth = 2;

QLineSeries* Line(const QString& name, const QColor& colour, Qt::PenStyle style = Qt::SolidLine) {
  auto* line = new QLineSeries;
  line->setName(name);
  QPen pen(colour, LineWidth, style);
  line->setPen(pen);
  return line;
}

QValueAxis* Axis(const QString& title, qreal from, qreal to, const char* format) {
  auto* axis = new QValueAxis;
  axis->setTitleText(title);
  axis->setRange(from, to);
  axis->setLabelFormat(QString::fromLatin1(format));
  return axis;
}

QChart* Chart(const QString& title) {
  auto* chart = new QChart;
  chart->setTitle(title);
  chart->setBackgroundBrush(Qt::white);
  chart->legend()->setAlignment(Qt::AlignBottom);
  chart->setAnimationOptions(QChart::NoAnimation);
  return chart;
}

// The series must be in the chart before this runs: one added later would not be tied to the axes
// and their scale.
void Attach(QChart* chart, QValueAxis* x, QValueAxis* y) {
  chart->addAxis(x, Qt::AlignBottom);
  chart->addAxis(y, Qt::AlignLeft);
  for (QAbstractSeries* series : chart->series()) {
    series->attachAxis(x);
    series->attachAxis(y);
  }
}

// A round step that divides the span into at most about six parts.
qreal RoundStep(qreal span) {
  // For a span of 1130, the steps 10, 20, 50 and 100 are too small (100 * 6 is 600), and 200 is
  // kept (200 * 6 is 1200).
  qreal step = 10;
  for (int i = 0; step * 6 < span; ++i)
    step *= i % 3 == 1 ? 2.5 : 2;  // 10, 20, 50, 100, 200, 500, ...
  return step;
}

// The value axis from low to high, widened to round numbers, with a line at each round
// step from zero.
QValueAxis* ValueAxis(const QString& title, qreal low, qreal high) {
  const qreal step = RoundStep(high - low);
  // From -130 to 1000 the step is 200 and the axis runs from -200 to 1000. When low and high are
  // both 0, from + step makes it 0 to 10, so the axis has a length.
  const qreal from = std::floor(low / step) * step;
  QValueAxis* axis = Axis(title, from, std::max(std::ceil(high / step) * step, from + step), "%d");
  axis->setTickType(QValueAxis::TicksDynamic);
  axis->setTickAnchor(0);
  axis->setTickInterval(step);
  return axis;
}

}  // namespace

QChart* RatingChart(const Statistics& statistics) {
  QChart* chart = Chart(QCoreApplication::translate("RatingChart", "Рейтинг после каждой партии"));
  QLineSeries* rating = Line(QCoreApplication::translate("RatingChart", "Рейтинг"), MemberColour);
  // Starting both at 0 keeps zero on the axis even when the ratings all lie to one side of it.
  qreal low = 0, high = 0;
  for (std::size_t i = 0; i < statistics.Ratings.size(); ++i) {
    const qreal value = statistics.Ratings[i].Value;
    rating->append(static_cast<qreal>(i + 1), value);
    low = std::min(low, value);
    high = std::max(high, value);
  }
  chart->addSeries(rating);
  chart->legend()->hide();
  // At least 2, so that the axis from 1 has a length with one game or none.
  const auto games = static_cast<qreal>(std::max<std::size_t>(statistics.Ratings.size(), 2));
  QValueAxis* x = Axis(QCoreApplication::translate("RatingChart", "Партия"), 1, games, "%d");
  x->setTickType(QValueAxis::TicksDynamic);
  x->setTickAnchor(1);
  // About ten labels at most: 45 games give a step of 5, with ticks at 1, 6, 11 and so on.
  x->setTickInterval(std::max(1.0, std::ceil(games / 10)));
  Attach(chart, x, ValueAxis(QCoreApplication::translate("RatingChart", "Рейтинг"), low, high));
  return chart;
}

QChart* StandingsChart(const StoredGame& game) {
  QChart* chart = Chart(QCoreApplication::translate("StandingsChart", "Счет партии по сдачам"));
  const QString names[SeatCount] = {QCoreApplication::translate("StandingsChart", "Ты"),
                                    QCoreApplication::translate("StandingsChart", "Левый"),
                                    QCoreApplication::translate("StandingsChart", "Правый")};
  const QColor colours[SeatCount] = {MemberColour, LeftColour, RightColour};
  qreal low = 0, high = GameTarget;
  int deals = 0;
  std::array<QLineSeries*, SeatCount> lines{};
  for (int seat = 0; seat < SeatCount; ++seat) {
    lines[static_cast<std::size_t>(seat)] = Line(names[seat], colours[seat]);
    lines[static_cast<std::size_t>(seat)]->append(0, 0);
  }
  for (const DealRecord& deal : game.Deals) {
    if (deal.ThrownIn)
      continue;
    // Counts scored deals only, so a thrown-in one leaves no gap or flat stretch in the lines.
    ++deals;
    for (int seat = 0; seat < SeatCount; ++seat) {
      const qreal score = deal.Seats[static_cast<std::size_t>(seat)].Score;
      lines[static_cast<std::size_t>(seat)]->append(deals, score);
      low = std::min(low, score);
      high = std::max(high, score);
    }
  }
  for (QLineSeries* line : lines)
    chart->addSeries(line);
  QLineSeries* barrel = Line(QCoreApplication::translate("StandingsChart", "Бочка (880)"),
                             BarrelColour, Qt::DashLine);
  barrel->append(0, Barrel);
  barrel->append(std::max(deals, 1), Barrel);
  chart->addSeries(barrel);
  QValueAxis* x =
      Axis(QCoreApplication::translate("StandingsChart", "Сдача"), 0, std::max(deals, 1), "%d");
  x->setTickType(QValueAxis::TicksDynamic);
  x->setTickAnchor(0);
  // Dividing by 10.0 keeps the fraction for ceil: 23 deals give a step of 3, not 2.
  x->setTickInterval(std::max(1.0, std::ceil(deals / 10.0)));
  Attach(chart, x, ValueAxis(QCoreApplication::translate("StandingsChart", "Очки"), low, high));
  return chart;
}

}  // namespace drevik
