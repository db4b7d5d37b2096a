#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.setWindowTitle(QStringLiteral("Drevik"));
  window.setMinimumSize(560, 430);
  window.show();
  return app.exec();
}
