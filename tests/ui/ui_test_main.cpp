#include <gtest/gtest.h>

#include <QApplication>

// The dialogs are real widgets: they need an application object for the whole run.
// Without a platform asked for, as when the build lists the tests, they run offscreen.
int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
