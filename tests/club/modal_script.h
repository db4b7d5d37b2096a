#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QObject>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace drevik::test {

// Plays the user's part in modal windows: each step waits until a window of its kind is
// the active modal window and then acts on it, from inside that window's own event loop.
// A window that never comes, or one left open, is reported and closed, so a test never
// hangs.
class ModalScript {
 public:
  ModalScript() = default;
  ModalScript(const ModalScript&) = delete;
  ModalScript& operator=(const ModalScript&) = delete;
  ~ModalScript() {
    for (const Step& step : steps_) {
      ADD_FAILURE() << "the script ended before this window came: " << step.kind;
    }
  }

  template <class W>
  ModalScript& On(std::function<void(W*)> action) {
    steps_.push_back({W::staticMetaObject.className(),
                      [](QWidget* w) { return qobject_cast<W*>(w) != nullptr; },
                      [action](QWidget* w) { action(qobject_cast<W*>(w)); }});
    return *this;
  }

  // Answers a message box with OK and keeps its text in messages.
  ModalScript& Message() {
    return On<QMessageBox>([this](QMessageBox* box) {
      messages.push_back(box->text().toStdString());
      box->accept();
    });
  }

  // Begins watching; call right before showing the first modal window.
  void Start() { Schedule(); }

  std::vector<std::string> messages;

 private:
  struct Step {
    std::string kind;
    std::function<bool(QWidget*)> matches;
    std::function<void(QWidget*)> act;
  };

  static constexpr int Patience = 500;  // event-loop turns a step may wait

  void Schedule() {
    QTimer::singleShot(0, &context_, [this] { Tick(); });
  }

  void Tick() {
    QWidget* top = QApplication::activeModalWidget();
    if (steps_.empty() && !top) {
      return;
    }
    if (!steps_.empty() && top && steps_.front().matches(top)) {
      const Step step = steps_.front();
      steps_.pop_front();
      waited_ = 0;
      Schedule();
      step.act(top);
      return;
    }
    if (++waited_ > Patience && top) {
      ADD_FAILURE() << "unexpected window " << top->metaObject()->className() << " \""
                    << top->windowTitle().toStdString() << "\""
                    << (steps_.empty() ? std::string(" after the last step")
                                       : " while waiting for " + steps_.front().kind);
      waited_ = 0;
      Escape(top);
    }
    Schedule();
  }

  // Closes a window by the button that always closes it.
  static void Escape(QWidget* top) {
    for (const char* name : {"closeButton", "cancelButton"}) {
      if (auto* button = top->findChild<QPushButton*>(name)) {
        button->click();
        return;
      }
    }
    if (auto* box = qobject_cast<QMessageBox*>(top)) {
      box->accept();
      return;
    }
    top->close();
  }

  QObject context_;
  std::deque<Step> steps_;
  int waited_ = 0;
};

}  // namespace drevik::test
