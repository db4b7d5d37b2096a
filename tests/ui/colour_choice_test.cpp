/*
 * Checks that a colour choice remembers the last accepted colour, offers it at the next opening,
 * and calls back only on acceptance. The dialog does not block: a test opens it with Pick, then
 * answers it from outside.
 */
#include <gtest/gtest.h>

#include <QColorDialog>
#include <QWidget>

#include "tests/ui/colour_answer.h"
#include "ui/colour_choice.h"

namespace drevik {
namespace {

using test::AnswerColourDialog;

TEST(ColourChoice, OpensWithTheColourLastChosenInIt) {
  ColourChoice choice;
  QWidget owner;
  std::vector<QColor> chosen;
  const auto keep = [&chosen](const QColor& colour) { chosen.push_back(colour); };

  choice.Pick(&owner, keep);
  EXPECT_EQ(choice.Dialog()->currentColor(), QColor(Qt::black)) << "nothing chosen yet";
  AnswerColourDialog(choice, QColor(10, 20, 30));
  EXPECT_EQ(chosen, std::vector<QColor>{QColor(10, 20, 30)});

  // Chosen for one purpose, offered for the next.
  choice.Pick(&owner, keep);
  EXPECT_EQ(choice.Dialog()->currentColor(), QColor(10, 20, 30));
  // A different colour is selected before cancelling, to show that selecting alone changes neither
  // the remembered colour nor the answers.
  choice.Dialog()->setCurrentColor(QColor(200, 0, 0));
  AnswerColourDialog(choice, std::nullopt);
  EXPECT_EQ(chosen.size(), 1u) << "a cancelled choice is not answered";
  EXPECT_EQ(choice.Last(), QColor(10, 20, 30)) << "a cancelled choice is forgotten";
  EXPECT_EQ(choice.Dialog(), nullptr);
}

TEST(ColourChoice, ADialogLeftOpenIsClosedWithItsChoice) {
  QWidget owner;
  bool answered = false;
  {
    // The inner scope destroys the choice while its dialog is still open; the owner outlives it
    // and must be left with no colour dialog.
    ColourChoice choice;
    choice.Pick(&owner, [&answered](const QColor&) { answered = true; });
    ASSERT_NE(choice.Dialog(), nullptr);
  }
  EXPECT_TRUE(owner.findChildren<QColorDialog*>().isEmpty());
  EXPECT_FALSE(answered);
}

}  // namespace
}  // namespace drevik
