#pragma once

#include <QObject>
#include <array>

#include "ui/language.h"

class QAction;
class QMenu;
class QWidget;

namespace drevik {

// "Язык / Language": Русский or English, the one in use checked. The choice is kept in
// the settings file and takes effect at the next start, as the message the choice opens
// says in both languages: every window would otherwise have to be built anew mid-game.
class LanguageMenu : public QObject {
  Q_OBJECT

 public:
  // Adds the menu to parent, a menu of window.
  LanguageMenu(QWidget& window, QMenu& parent);

  // The language chosen in the settings file or the menu; none follows the desktop.
  LanguageChoice Chosen() const { return chosen_; }
  void SetChosen(LanguageChoice chosen);

  QMenu* menu() const { return menu_; }
  QAction* action(Language language) const { return actions_[static_cast<std::size_t>(language)]; }

 private:
  void Choose(Language language);

  QWidget& window_;
  QMenu* menu_;
  std::array<QAction*, 2> actions_{};
  Language speaking_;
  LanguageChoice chosen_;
};

}  // namespace drevik
