#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace drevik::test {

// Runs act on the next modal window once the event loop of the window about to
// be opened picks it up, so that tests can drive modal dialogs without hanging.
inline void WhenModal(std::function<void(QWidget*)> act) {
  QTimer::singleShot(0, qApp, [act = std::move(act)] { act(QApplication::activeModalWidget()); });
}

}  // namespace drevik::test
