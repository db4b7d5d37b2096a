#pragma once

#include <QFont>
#include <QPixmap>
#include <QRect>
#include <QStringView>

namespace drevik {

// How much larger than its design size the table is drawn. The game lays the
// table out in design units, the pixels of a 591 x 324 table (a 600 x 450
// window); a larger table multiplies every card, gap, frame and text of it by
// the factor, in quarter steps so that a window dragged wider redraws the cards
// only now and then. At the design size and below, units are pixels.
class TableScale {
 public:
  static constexpr QSize DesignSize{591, 324};
  static constexpr int StepsPerUnit = 4;

  TableScale() = default;
  // The scale of a table panel of this size.
  static TableScale ForTable(QSize table);

  double Factor() const { return static_cast<double>(steps_) / StepsPerUnit; }

  int Pixels(int units) const;
  QRect Pixels(const QRect& units) const;
  // Pixels back to units, to the nearest; an extent in whole units that fits.
  int Units(int pixels) const;
  int UnitsWithin(int pixels) const;

  // A font of the design in its scaled size, in pixels or points as it was given.
  QFont Font(const QFont& design) const;
  // A named picture at its scaled size, crisp at the device pixel ratio dpr.
  QPixmap Picture(QStringView name, qreal dpr) const;

  friend bool operator==(const TableScale&, const TableScale&) = default;

 private:
  explicit TableScale(int steps) : steps_(steps) {}
  int steps_ = StepsPerUnit;
};

}  // namespace drevik
