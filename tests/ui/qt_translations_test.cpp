#include <gtest/gtest.h>

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTranslator>

#include "ui/qt_translations.h"

namespace drevik {
namespace {

TEST(QtTranslations, QtsOwnDialogsAndButtonsSpeakRussian) {
  QTranslator translator;  // removed again when it goes, leaving the other tests in English
  ASSERT_TRUE(InstallQtTranslations(translator)) << "is qt6-translations-l10n installed?";
  QColorDialog colours;
  EXPECT_EQ(colours.windowTitle(), QStringLiteral("Выбор цвета"));
  QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Отмена"));
}

}  // namespace
}  // namespace drevik
