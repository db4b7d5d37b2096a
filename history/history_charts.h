#pragma once

#include <QColor>

#include "history/statistics.h"

class QChart;

namespace drevik {

// The program's colours for the charts: the human's seat in the blue of the table's talk,
// the left and right players in the score panel's maroon and olive, the barrel in the
// table's green.
inline const QColor MemberColour(0, 0, 255);
inline const QColor LeftColour(128, 0, 0);
inline const QColor RightColour(128, 128, 0);
inline const QColor BarrelColour(0, 128, 0);

// The member's rating after each finished game, the games numbered from 1.
QChart* RatingChart(const Statistics& statistics);

// The game's standings deal by deal, one line a seat from 0 before the first deal, and the
// barrel's line.
QChart* StandingsChart(const StoredGame& game);

}  // namespace drevik
