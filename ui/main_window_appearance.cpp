// The table's background and the colours of its texts, chosen from the menus.
#include <QAction>
#include <QLabel>
#include <QMenu>

#include "ui/colour_choice.h"
#include "ui/main_window.h"
#include "ui/stored_colour.h"

namespace drevik {
namespace {

void SetTextColour(QLabel* label, const QColor& colour) {
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, colour);
  label->setPalette(palette);
}

}  // namespace

void MainWindow::N4aClick(QAction* item) {
  const int tag = item->data().toInt();
  item->setChecked(true);
  // The pop-up twins show the same choice as the main menu.
  PopupF[static_cast<std::size_t>(tag)]->setChecked(true);
  game_.DeskTop = tag;
  Image4->clear();
  if (tag == 0) {
    if (const auto colour = colours_.Pick(this)) {
      SetMenuImage(0, ColourImage(*colour, Dpr()));
      SetTableColour(*colour);
    }
    return;
  }
  Image4->setPixmap(TiledBackground(tag, Image4->size(), Dpr()));
}

void MainWindow::N71Click(QAction* item) {
  RunBackgroundItem(item->data().toInt());
}

void MainWindow::RunBackgroundItem(int number) {
  if (number >= 0 && number < BackgroundCount) {
    F[static_cast<std::size_t>(number)]->trigger();
  }
}

void MainWindow::RetileBackground(int deskTop) {
  RunBackgroundItem(deskTop);
}

void MainWindow::N13Click() {
  PickSeatLabelColour();
}

void MainWindow::PickSeatLabelColour() {
  if (const auto colour = colours_.Pick(this)) {
    for (QLabel* label : {Label4, Label8, Label1}) {
      SetTextColour(label, *colour);
    }
  }
}

void MainWindow::SetTableColour(const QColor& colour) {
  QPalette palette = Panel3->palette();
  palette.setColor(QPalette::Window, colour);
  Panel3->setPalette(palette);
}

void MainWindow::SetMenuImage(int index, const QPixmap& image) {
  ImageList1[static_cast<std::size_t>(index)] = image;
  QAction* item = index == FontImage ? N13 : PopupF[static_cast<std::size_t>(index)];
  item->setIcon(QIcon(image));
}

QColor MainWindow::MessageColor() const {
  return Label2->palette().color(QPalette::WindowText);
}

void MainWindow::SetMessageColor(const QColor& color) {
  SetTextColour(Label2, color);
}

}  // namespace drevik
