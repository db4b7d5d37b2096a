#pragma once

#include <QColor>
#include <QString>

#include "card/moving_card.h"

namespace drevik {

// A card that lights up under the mouse while it can be clicked: with HotMouse
// on and the face shown, every pixel of the face's ground colour (the colour at
// column width/2, row 3) takes HotMouseColor until the mouse leaves.
//
// On the table, one card of the deck:
//   auto* card = new HotCard(table);
//   card->setObjectName(QStringLiteral("card%1").arg(num));
//   card->SetTag(num);
//   const qreal dpr = table->devicePixelRatioF();
//   card->SetFace(LoadBitmap(faceName, dpr));
//   card->SetBack(LoadBitmap(u"BK2", dpr));
//   card->SetCode(num + 28, 2);  // state 2: nothing shown until dealt
//   connect(card, &CardControl::clicked, ...);
// and then SetCardState, StartMoveTo / StartFlipTo with the step length, raise() to bring
// it to the front, setCursor(Qt::PointingHandCursor) and SetHotMouse while it
// can be clicked.
class HotCard : public MovingCard {
  Q_OBJECT

 public:
  static constexpr int CaptionLength = 10;

  explicit HotCard(QWidget* parent = nullptr);

  bool HotMouse() const { return hotMouse_; }
  QColor HotMouseColor() const { return hotMouseColor_; }

  // Turning the highlight off restores the plain face at once.
  virtual void SetHotMouse(bool on);
  // Takes effect at the next time the mouse enters.
  virtual void SetHotMouseColor(const QColor& colour);
  // Writes at most the first 10 characters of text across the middle of the
  // picture in "Times New Roman" of the given point size, over a band of
  // bandColour. Turns HotMouse off first.
  virtual void DrawCaption(const QString& text, const QColor& textColour, const QColor& bandColour,
                           int size, bool bold);
  // Shows the plain face again when the face is shown.
  virtual void RestoreFace();

 protected:
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  void Highlight();

  bool hotMouse_ = false;
  QColor hotMouseColor_{255, 255, 0};
};

}  // namespace drevik
