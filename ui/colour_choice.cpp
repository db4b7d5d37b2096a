#include "ui/colour_choice.h"

#include <QColorDialog>

namespace drevik {

ColourChoice::ColourChoice() = default;
ColourChoice::~ColourChoice() = default;

std::optional<QColor> ColourChoice::Pick(QWidget* parent) {
  // Built per call so that it always belongs to the window that asks.
  QColorDialog dialog(last_, parent);
  dialog.setOption(QColorDialog::DontUseNativeDialog);
  open_ = &dialog;
  const bool ok = dialog.exec() == QDialog::Accepted;
  open_ = nullptr;
  if (!ok)
    return std::nullopt;
  last_ = dialog.selectedColor();
  return last_;
}

}  // namespace drevik
