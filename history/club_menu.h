#pragma once

#include <functional>

class QMainWindow;
class QMenu;

namespace drevik {

// The main window's «Клуб» menu, before the menu given, with «Статистика»: the statistics
// of the member playing. Returns the menu.
QMenu* AddClubMenu(QMainWindow& window, QMenu& before, std::function<void()> statistics);

}  // namespace drevik
