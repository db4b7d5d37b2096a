#pragma once

#include <QObject>

class QWidget;

namespace drevik {

// Gives the keyboard back to the main window when the last dialog over it closes. A window
// manager gives the focus back as a window closes, in its own time; when two windows close
// together (the password dialog and the club window at the log-in) or one closes as the next
// opens, it may give it to neither the window gone nor the one left, and the keys would reach
// nothing until the window is clicked.
class FocusReturn : public QObject {
 public:
  explicit FocusReturn(QWidget& mainWindow);
  ~FocusReturn() override;
  FocusReturn(const FocusReturn&) = delete;
  FocusReturn& operator=(const FocusReturn&) = delete;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void GiveBack();

  QWidget& window_;
};

}  // namespace drevik
