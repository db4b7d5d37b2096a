// The 24 card controls on the table: created at start-up, released at closing.
#include <QCursor>
#include <QFrame>

#include "card/hot_card.h"
#include "game/table/layout.h"
#include "resources/card_res_name.h"
#include "ui/main_window.h"
#include "ui/stored_colour.h"

namespace drevik {
namespace {

constexpr std::uint8_t KeepPicture = 2;

}  // namespace

HotCard* MainWindow::CardWidget(int num) const {
  return num >= 1 && num <= CardCount ? cards_[static_cast<std::size_t>(num)].data() : nullptr;
}

bool MainWindow::HasCards() const {
  for (int num = 1; num <= CardCount; ++num) {
    if (CardWidget(num) == nullptr) {
      return false;
    }
  }
  return true;
}

bool MainWindow::CreateCards() {
  const QColor hot = ColourFromStored(view_.HighlightColour);
  for (int i = 0; i < CardCount; ++i) {
    const auto code = static_cast<std::uint8_t>(CodeOfNum(i + 1));
    const QPixmap face = scale_.Picture(CardResName(code), Dpr());
    if (face.isNull()) {
      return false;
    }
    auto* card = new HotCard(tablePanel_);
    card->setGeometry(scale_.Pixels(QRect(OffTable, OffTable, CardWidth, CardHeight)));
    card->SetStretch(false);
    card->SetFace(face);
    card->SetCode(code, KeepPicture);
    card->SetHotMouseColor(hot);
    card->SetTag(i + 1);
    card->setObjectName(QStringLiteral("card%1").arg(i + 1));
    connect(card, &CardControl::clicked, this, [this](CardControl* clicked) {
      if (commands_.CardClick) {
        commands_.CardClick(clicked->Tag());
      }
    });
    card->installEventFilter(this);  // for the double click
    card->show();
    cards_[static_cast<std::size_t>(i + 1)] = card;
  }
  RaisePanels();
  return true;
}

void MainWindow::FreeCards() {
  for (auto& card : cards_) {
    if (card != nullptr) {
      // The card may be inside its own click handler further down the stack:
      // hide it now and let the event loop free it.
      card->hide();
      card->deleteLater();
      card = nullptr;
    }
  }
}

void MainWindow::RaisePanels() {
  // The cards pass beneath the score panel and the trump picture, never over them.
  scorePanel_->raise();
  trumpPanel_->raise();
}

void MainWindow::DrawCardPictures() {
  const QSize size = scale_.Pixels(QRect(0, 0, CardWidth, CardHeight)).size();
  for (int num = 1; num <= CardCount; ++num) {
    if (HotCard* card = CardWidget(num)) {
      card->resize(size);
      card->SetFace(scale_.Picture(CardResName(card->Code()), Dpr()));
    }
  }
  SetCardBacks(view_.CardBack);
}

void MainWindow::SetCardBacks(int back) {
  const QPixmap picture = scale_.Picture(BackResName(back + 1), Dpr());
  for (int num = 1; num <= CardCount; ++num) {
    if (HotCard* card = CardWidget(num)) {
      card->SetBack(picture);
      card->ShowState();
    }
  }
}

void MainWindow::SetHotColour(const QColor& color) {
  for (int num = 1; num <= CardCount; ++num) {
    if (HotCard* card = CardWidget(num)) {
      card->SetHotMouseColor(color);
    }
  }
}

void MainWindow::SetHotMouseOfClickable(bool on) {
  for (int num = 1; num <= CardCount; ++num) {
    HotCard* card = CardWidget(num);
    if (card != nullptr && card->cursor().shape() == Qt::PointingHandCursor) {
      card->SetHotMouse(on);
    }
  }
}

}  // namespace drevik
