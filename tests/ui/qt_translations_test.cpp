#include <gtest/gtest.h>

#include <QColorDialog>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTranslator>
#include <cerrno>

#include "files/file_reason.h"
#include "ui/qt_translations.h"

namespace drevik {
namespace {

TEST(QtTranslations, QtsOwnDialogsAndButtonsSpeakRussian) {
  // Removed again when they go, leaving the other tests as they were.
  QTranslator game;
  QTranslator qt;
  ASSERT_TRUE(InstallTranslations(Language::Russian, {&game, &qt}))
      << "is qt6-translations-l10n installed?";
  EXPECT_TRUE(game.isEmpty()) << "Russian is the program's own language";
  QColorDialog colours;
  EXPECT_EQ(colours.windowTitle(), QStringLiteral("Выбор цвета"));
  QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Отмена"));
}

TEST(QtTranslations, EnglishComesFromTheProgramItselfAndQtStaysEnglish) {
  QTranslator game;
  QTranslator qt;
  ASSERT_TRUE(InstallTranslations(Language::English, {&game, &qt}));
  EXPECT_TRUE(qt.isEmpty());
  EXPECT_EQ(QCoreApplication::translate("Talk", "Пас"), QStringLiteral("Pass"));
  EXPECT_EQ(QCoreApplication::translate("CardFace", "Т", "ace"), QStringLiteral("A"));
  QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Cancel"));
  // The plain C++ code's sentences too.
  EXPECT_EQ(FileReason(EACCES), "permission denied");
}

}  // namespace
}  // namespace drevik
