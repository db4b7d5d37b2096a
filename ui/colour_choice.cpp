#include "ui/colour_choice.h"

#include <QColorDialog>

namespace drevik {

ColourChoice::ColourChoice() = default;

ColourChoice::~ColourChoice() {
  // An open dialog must not answer a choice that is gone.
  if (open_) {
    open_->disconnect();
    delete open_;
  }
}

void ColourChoice::Pick(QWidget* parent, std::function<void(const QColor&)> chosen) {
  // Built per choice so that it always belongs to the window that asks.
  auto* dialog = new QColorDialog(last_, parent);
  dialog->setOption(QColorDialog::DontUseNativeDialog);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  open_ = dialog;
  QObject::connect(dialog, &QDialog::finished, dialog,
                   [this, dialog, chosen = std::move(chosen)](int result) {
                     if (open_ == dialog)
                       open_ = nullptr;
                     if (result != QDialog::Accepted)
                       return;
                     last_ = dialog->selectedColor();
                     chosen(last_);
                   });
  dialog->open();
}

}  // namespace drevik
