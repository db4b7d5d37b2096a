#pragma once

#include <QFont>
#include <QFrame>
#include <array>

#include "game/model/game_state.h"

class QLabel;

namespace drevik {

// The game's standings at a glance: a thin strip under the score panel with each
// player's score under his name, bolts and the barrel marked. It follows the
// panel wherever the layout puts it and stays above the cards with it.
class StandingsStrip : public QFrame {
  Q_OBJECT

 public:
  explicit StandingsStrip(QWidget& scorePanel);

  void ShowStandings(const std::array<Standing, SeatCount>& standings);
  QLabel* label(int seat) const { return labels_[static_cast<std::size_t>(seat)]; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Follow();

  QWidget& panel_;
  QFont font_;  // at the table's design size
  bool following_ = false;
  std::array<QLabel*, SeatCount> labels_{};
};

// A standing as the strip writes it: "240", "880 бочка", "-120 ••" for two bolts.
QString StandingText(const Standing& standing);

}  // namespace drevik
