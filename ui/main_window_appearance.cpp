// The table's background and the colours of its texts, chosen from the menus.
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPixmap>

#include "ui/colour_choice.h"
#include "ui/label_colour.h"
#include "ui/main_window.h"
#include "ui/stored_colour.h"

namespace drevik {

void MainWindow::OnBackgroundChosen(QAction* item) {
  const int tag = item->data().toInt();
  item->setChecked(true);
  // The pop-up twins show the same choice as the main menu.
  tableMenuBackgrounds_[static_cast<std::size_t>(tag)]->setChecked(true);
  view_.TableBackground = tag;
  tablePicture_->clear();
  if (tag == 0) {
    colours_.Pick(this, [this](const QColor& colour) {
      SetMenuImage(0, ColourImage(colour, Dpr()));
      SetTableColour(colour);
    });
    return;
  }
  tablePicture_->setPixmap(TiledBackground(tag, tablePicture_->size(), Dpr()));
}

void MainWindow::OnTableMenuBackgroundChosen(QAction* item) {
  RunBackgroundItem(item->data().toInt());
}

void MainWindow::RunBackgroundItem(int number) {
  if (number >= 0 && number < BackgroundCount) {
    backgroundActions_[static_cast<std::size_t>(number)]->trigger();
  }
}

void MainWindow::RetileBackground(int deskTop) {
  RunBackgroundItem(deskTop);
}

void MainWindow::PickTalkColour() {
  colours_.Pick(this, [this](const QColor& colour) {
    for (QLabel* label : {leftTalk_, rightTalk_, humanTalk_}) {
      SetTextColour(label, colour);
    }
  });
}

void MainWindow::SetTableColour(const QColor& colour) {
  QPalette palette = tablePanel_->palette();
  palette.setColor(QPalette::Window, colour);
  tablePanel_->setPalette(palette);
}

QColor MainWindow::TableBehind(const QRect& area) const {
  const QPixmap picture = tablePicture_->pixmap();
  const qreal dpr = picture.devicePixelRatio();
  const QRect behind =
      QRect(tablePicture_->mapFrom(tablePanel_, area.topLeft()) * dpr, area.size() * dpr)
          .intersected(picture.rect());
  if (behind.isEmpty())
    return tablePanel_->palette().color(QPalette::Window);
  // The labels ask at every paint, as cards move over them: the averages are kept
  // for the picture they were taken from.
  if (picture.cacheKey() != averagesOf_) {
    averagesOf_ = picture.cacheKey();
    averages_.clear();
  }
  for (const auto& [place, colour] : averages_) {
    if (place == behind)
      return colour;
  }
  // The picture's average there: scaling smoothly to one pixel averages it.
  const QColor average = picture.copy(behind)
                             .toImage()
                             .scaled(1, 1, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                             .pixelColor(0, 0);
  if (averages_.size() >= MaxAverages)
    averages_.clear();
  averages_.emplace_back(behind, average);
  return average;
}

void MainWindow::SetMenuImage(int index, const QPixmap& image) {
  menuImages_[static_cast<std::size_t>(index)] = image;
  QAction* item = index == FontImage ? tableMenuTalkColour_
                                     : tableMenuBackgrounds_[static_cast<std::size_t>(index)];
  item->setIcon(QIcon(image));
}

QColor MainWindow::MessageColor() const {
  return message_->palette().color(QPalette::WindowText);
}

void MainWindow::SetMessageColor(const QColor& color) {
  SetTextColour(message_, color);
}

}  // namespace drevik
