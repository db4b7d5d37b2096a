#include <QApplication>
#include <chrono>

#include "app/program.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  const auto now = std::chrono::system_clock::now().time_since_epoch().count();
  return drevik::RunProgram(static_cast<std::uint32_t>(now));
}
