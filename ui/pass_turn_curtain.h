#pragma once

#include <QFrame>
#include <functional>

class QLabel;
class QPushButton;

namespace drevik {

// Hides the whole table between two people's turns at one screen, so that the
// next person does not see the last one's hand: «Передайте ход: Левый» and a
// button the next person presses once at the screen.
class PassTurnCurtain : public QFrame {
  Q_OBJECT

 public:
  explicit PassTurnCurtain(QWidget& table);

  // Covers the table, naming the seat to pass to as the present chair sees it;
  // ready runs once, when the button is pressed.
  void Cover(int seat, std::function<void()> ready);
  bool Covering() const { return isVisible(); }

  QLabel* line() const { return line_; }
  QPushButton* readyButton() const { return ready_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Uncover();

  QLabel* line_;
  QPushButton* ready_;
  std::function<void()> onReady_;
};

}  // namespace drevik
