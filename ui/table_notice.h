#pragma once

#include <QFont>
#include <QLabel>
#include <QTimer>
#include <optional>

#include "game/table/event.h"

namespace drevik {

// What the table announces of an event the player might miss: a computer's
// contract, a marriage and the new trump, a golden deal counting double, a deal
// thrown in and why. Nothing for the rest.
std::optional<QString> NoticeFor(const Event& event);

// The announcement, for a moment over the top edge of the desk, where the player
// is looking; clicks pass through it to the table and it hides no text.
class TableNotice : public QLabel {
  Q_OBJECT

 public:
  static constexpr int ShownMs = 2500;

  explicit TableNotice(QWidget& table);

  // Shows text centred on the top edge of desk (in the table's coordinates), but
  // no higher than top, so that it leaves what stands above uncovered.
  void Announce(const QString& text, const QRect& desk, int top);

 private:
  QTimer hide_;
  QFont design_;  // at the table's design size
};

}  // namespace drevik
