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

void Attach(QChart* chart, QValueAxis* x, QValueAxis* y) {
  chart->addAxis(x, Qt::AlignBottom);
  chart->addAxis(y, Qt::AlignLeft);
  for (QAbstractSeries* series : chart->series()) {
    series->attachAxis(x);
    series->attachAxis(y);
  }
}

// A range for the axis that holds every value, on round numbers.
std::pair<qreal, qreal> Rounded(qreal low, qreal high, qreal step) {
  return {std::floor(low / step) * step, std::max(std::ceil(high / step) * step, low + step)};
}

}  // namespace

QChart* RatingChart(const Statistics& statistics) {
  QChart* chart = Chart(QCoreApplication::translate("RatingChart", "Рейтинг после каждой партии"));
  QLineSeries* rating = Line(QCoreApplication::translate("RatingChart", "Рейтинг"), MemberColour);
  qreal low = 0, high = 0;
  for (std::size_t i = 0; i < statistics.Ratings.size(); ++i) {
    const qreal value = statistics.Ratings[i].Value;
    rating->append(static_cast<qreal>(i + 1), value);
    low = std::min(low, value);
    high = std::max(high, value);
  }
  chart->addSeries(rating);
  chart->legend()->hide();
  const auto [from, to] = Rounded(low, high, 100);
  const auto games = static_cast<qreal>(std::max<std::size_t>(statistics.Ratings.size(), 2));
  QValueAxis* x = Axis(QCoreApplication::translate("RatingChart", "Партия"), 1, games, "%d");
  x->setTickType(QValueAxis::TicksDynamic);
  x->setTickAnchor(1);
  x->setTickInterval(std::max(1.0, std::ceil(games / 10)));
  Attach(chart, x, Axis(QCoreApplication::translate("RatingChart", "Рейтинг"), from, to, "%d"));
  return chart;
}

QChart* StandingsChart(const StoredGame& game) {
  QChart* chart = Chart(QCoreApplication::translate("StandingsChart", "Счет партии по сдачам"));
  const QString names[SeatCount] = {QCoreApplication::translate("StandingsChart", "Вы"),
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
  const auto [from, to] = Rounded(low, high, 200);
  QValueAxis* x =
      Axis(QCoreApplication::translate("StandingsChart", "Сдача"), 0, std::max(deals, 1), "%d");
  x->setTickType(QValueAxis::TicksDynamic);
  x->setTickAnchor(0);
  x->setTickInterval(std::max(1.0, std::ceil(deals / 10.0)));
  QValueAxis* y = Axis(QCoreApplication::translate("StandingsChart", "Очки"), from, to, "%d");
  y->setTickType(QValueAxis::TicksDynamic);
  y->setTickAnchor(0);
  y->setTickInterval(200);
  Attach(chart, x, y);
  return chart;
}

}  // namespace drevik
