#pragma once

#include <QObject>
#include <QPointer>
#include <array>
#include <functional>

class QLabel;
class QWidget;

namespace drevik {

class TableScale;

// The table's marks of where the game stands: a lit band behind the talk label of the
// seat that is to act, a quiet «…» beside the seats that are thinking, and a frame
// round the card that led the trick. Each follows what it marks as it moves; none takes
// the mouse.
class TurnMarks : public QObject {
  Q_OBJECT

 public:
  // Marks drawn on table, at the scale scale gives.
  TurnMarks(QWidget& table, std::function<const TableScale&()> scale);

  // The talk label of the seat to act; none marks no seat.
  void MarkSeat(QLabel* talk);
  // The talk labels of the seats thinking, by seat; none where a seat is not.
  void MarkThinking(const std::array<QLabel*, 3>& talks);
  // The card that led the trick; none marks no card.
  void MarkLedCard(QWidget* card);

  QWidget* seatMark() const { return seatMark_; }
  QWidget* ledMark() const { return ledMark_; }
  QWidget* thinkingMark(int seat) const { return thinking_.at(static_cast<std::size_t>(seat)); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Follow(QObject* watched);
  void PlaceSeatMark();
  void PlaceLedMark();
  void PlaceThinking(int seat);

  std::function<const TableScale&()> scale_;
  QWidget* seatMark_;
  QWidget* ledMark_;
  std::array<QWidget*, 3> thinking_{};
  QPointer<QLabel> seat_;
  QPointer<QWidget> led_;
  std::array<QPointer<QLabel>, 3> thinkingTalk_{};
};

}  // namespace drevik
