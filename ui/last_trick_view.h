#pragma once

#include <QWidget>

#include "game/model/card.h"
#include "ui/table_scale.h"

namespace drevik {

// The last trick taken, shown over the table until the next click or key: each
// seat's card in front of it and who took the trick. Nothing under it moves or
// takes the click that closes it.
class LastTrickView : public QWidget {
  Q_OBJECT

 public:
  explicit LastTrickView(QWidget* table);

  // Covers the table with the trick; each card's Seat is the seat that played it.
  void ShowTrick(const CardList& trick, int winner);
  // Where seat's card stands, in the table's coordinates.
  QRect CardPlace(int seat) const;
  QString Caption() const;
  QString CloseHint() const;
  // Where the caption and the hint how to close stand, each on its backdrop.
  QRect CaptionBox() const;
  QRect CloseHintBox() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  TableScale Scale() const;

  CardList trick_;
  int winner_ = 0;
};

}  // namespace drevik
