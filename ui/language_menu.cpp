#include "ui/language_menu.h"

#include <QActionGroup>
#include <QMenu>

#include "common/dialog_look.h"
#include "ui/qt_translations.h"

namespace drevik {

LanguageMenu::LanguageMenu(QWidget& window, QMenu& parent)
    : QObject(&parent), window_(window), speaking_(SpokenLanguage()) {
  // Each name in its own language, so that a player finds it whatever the window speaks.
  menu_ = parent.addMenu(QStringLiteral("Язык / Language"));
  menu_->setObjectName(QStringLiteral("languageMenu"));
  auto* group = new QActionGroup(menu_);
  for (const auto& [language, name] : {std::pair{Language::Russian, QStringLiteral("Русский")},
                                       std::pair{Language::English, QStringLiteral("English")}}) {
    QAction* item = menu_->addAction(name);
    item->setCheckable(true);
    item->setChecked(language == speaking_);
    group->addAction(item);
    connect(item, &QAction::triggered, this, [this, chosen = language] { Choose(chosen); });
    actions_[static_cast<std::size_t>(language)] = item;
  }
}

void LanguageMenu::SetChosen(LanguageChoice chosen) {
  chosen_ = chosen;
}

void LanguageMenu::Choose(Language language) {
  chosen_ = language;
  if (language == speaking_)
    return;
  OpenMessage(&window_, QMessageBox::Information, QStringLiteral("Язык / Language"),
              language == Language::English
                  ? QStringLiteral("Игра заговорит по-английски при следующем запуске.\n"
                                   "The game will speak English from the next start.")
                  : QStringLiteral("Игра заговорит по-русски при следующем запуске.\n"
                                   "The game will speak Russian from the next start."));
}

}  // namespace drevik
