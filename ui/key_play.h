#pragma once

#include <QObject>
#include <QPointer>
#include <functional>
#include <vector>

class QWidget;

namespace drevik {

// What the keys act on, given by the program.
struct KeyPlayHooks {
  std::function<std::vector<int>()> Candidates;  // the cards the keys may choose now, left to right
  std::function<QWidget*(int)> CardWidget;
  std::function<void(int)> PlayCard;  // plays or passes the card
  std::function<void()> GoOn;  // "Дальше", "Берем", "Берите" or "Замесить", as waited for
  std::function<void()> TakeBack;  // "Взад"
};

// Play from the keyboard in the main window: the arrow keys move a visible focus
// over the cards that may be chosen, Enter or Space plays or passes the focused
// card, or presses what the game waits for when no card is focused; Backspace is
// "Взад". The keys act only while no other window is in front.
class KeyPlay : public QObject {
  Q_OBJECT

 public:
  KeyPlay(QWidget& mainWindow, KeyPlayHooks hooks);
  ~KeyPlay() override;

  // The card the focus is on, 0 for none.
  int Focused() const { return focused_; }
  // Drops the focus from a card that may no longer be chosen.
  void Refresh();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool OnKey(int key);
  void Move(int by);
  void FocusOn(int num);

  QWidget& window_;
  KeyPlayHooks hooks_;
  int focused_ = 0;
  QPointer<QWidget> frame_;  // the focus, drawn over the focused card
};

}  // namespace drevik
