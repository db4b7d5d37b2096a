#pragma once

#include <QWidget>

#include "game/analysis/deal_course.h"
#include "game/analysis/verdict.h"

class QPainter;

namespace drevik {

// The deal's cards at one step of its analysis, every hand face up: the left
// and right hands above, the human's below, and between them the prikup as
// dealt or the trick on the desk. The card just played is ringed, in red when
// its verdict is a mistake.
class AnalysisBoard : public QWidget {
  Q_OBJECT

 public:
  explicit AnalysisBoard(QWidget* parent);

  void ShowStep(const CourseStep& step, Mark mark);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // Where a hand's card number i (left to right) or the desk's card of seat stands.
  QRect HandPlace(int seat, int i, int count) const;
  QRect DeskPlace(int seat) const;

  // The steps of a paint: a card, a seat's name and hand, the prikup as dealt, the
  // trick on the desk, and the ring round the card just played.
  void PaintCard(QPainter& p, int num, const QRect& place) const;
  void PaintHand(QPainter& p, int seat) const;
  void PaintPrikup(QPainter& p) const;
  void PaintDesk(QPainter& p) const;
  void PaintRing(QPainter& p, const QRect& place) const;

  CourseStep step_;
  Mark mark_ = Mark::Forced;
};

}  // namespace drevik
