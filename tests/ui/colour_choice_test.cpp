#include <gtest/gtest.h>

#include <QColorDialog>
#include <QWidget>

#include "tests/ui/modal.h"
#include "ui/colour_choice.h"

namespace drevik {
namespace {

using test::WhenModal;

TEST(ColourChoice, OpensWithTheColourLastChosenInIt) {
  ColourChoice choice;
  QWidget owner;
  QColor openedWith;

  WhenModal([&](QWidget*) {
    openedWith = choice.Dialog()->currentColor();
    choice.Dialog()->setCurrentColor(QColor(10, 20, 30));
    choice.Dialog()->accept();
  });
  EXPECT_EQ(choice.Pick(&owner), QColor(10, 20, 30));
  EXPECT_EQ(openedWith, QColor(Qt::black)) << "nothing chosen yet";

  // Chosen for one purpose, offered for the next.
  WhenModal([&](QWidget*) {
    openedWith = choice.Dialog()->currentColor();
    choice.Dialog()->setCurrentColor(QColor(200, 0, 0));
    choice.Dialog()->reject();
  });
  EXPECT_EQ(choice.Pick(&owner), std::nullopt);
  EXPECT_EQ(openedWith, QColor(10, 20, 30));
  EXPECT_EQ(choice.Last(), QColor(10, 20, 30)) << "a cancelled choice is forgotten";
  EXPECT_EQ(choice.Dialog(), nullptr);
}

}  // namespace
}  // namespace drevik
