#pragma once

#include <QColor>

namespace drevik {

// What the settings dialog changes on the table when it is confirmed. The main
// window implements it; the animation speed is game state and needs no call.
class Appearance {
 public:
  virtual ~Appearance() = default;

  // Colour of the message line addressed to the player.
  virtual QColor MessageColor() const = 0;
  virtual void SetMessageColor(const QColor& color) = 0;
  // Shows back 0..3 on every card.
  virtual void SetCardBacks(int back) = 0;
  // Switches the highlight under the mouse of every card that is clickable now.
  virtual void SetHotMouseOfClickable(bool on) = 0;
  // The highlight colour of every card.
  virtual void SetHotColour(const QColor& color) = 0;
};

}  // namespace drevik
