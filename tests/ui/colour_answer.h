#pragma once

#include <gtest/gtest.h>

#include <QColorDialog>
#include <optional>

#include "ui/colour_choice.h"

namespace drevik::test {

// Answers the colour dialog that the last command opened: a colour, or cancel.
inline void AnswerColourDialog(ColourChoice& colours, std::optional<QColor> colour) {
  QColorDialog* dialog = colours.Dialog();
  ASSERT_NE(dialog, nullptr) << "no colour dialog is open";
  ASSERT_TRUE(dialog->isVisible());
  if (colour) {
    dialog->setCurrentColor(*colour);
    dialog->accept();
  } else {
    dialog->reject();
  }
}

}  // namespace drevik::test
