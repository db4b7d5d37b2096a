// The 24 card controls on the table: created at start-up, released at closing.
#include <QCursor>
#include <QFrame>

#include "bitmaps.h"
#include "card_res_name.h"
#include "hot_card.h"
#include "main_window.h"
#include "tcolor.h"

namespace drevik {
namespace {

constexpr int FirstCode = 29;  // card number n shows code n + 28
constexpr int Offside = -100;  // where cards wait before the first deal
constexpr std::uint8_t KeepPicture = 2;

QString BackName(int back) {
  return QStringLiteral("BK%1").arg(back + 1);
}

}  // namespace

THotCard* TForm1::Card(int num) const {
  return num >= 1 && num <= CardCount ? cards_[static_cast<std::size_t>(num)].data() : nullptr;
}

bool TForm1::HasCards() const {
  for (int num = 1; num <= CardCount; ++num) {
    if (Card(num) == nullptr) {
      return false;
    }
  }
  return true;
}

bool TForm1::CreateCards() {
  const QColor hot = ColorFromT(game_.HotColor);
  for (int i = 0; i < CardCount; ++i) {
    const auto code = static_cast<std::uint8_t>(i + FirstCode);
    const QPixmap face = LoadBitmap(CardResName(code), Dpr());
    if (face.isNull()) {
      return false;
    }
    auto* card = new THotCard(Panel3);
    card->setGeometry(Offside, Offside, THotCard::DefaultWidth, THotCard::DefaultHeight);
    card->SetStretch(false);
    card->SetFace(face);
    card->SetCode(code, KeepPicture);
    card->SetHotMouseColor(hot);
    card->SetTag(i + 1);
    card->setObjectName(QStringLiteral("Card%1").arg(i + 1));
    connect(card, &TCustomCard::clicked, this, [this](TCustomCard* clicked) {
      if (commands_.CardClick) {
        commands_.CardClick(clicked->Tag());
      }
    });
    card->show();
    cards_[static_cast<std::size_t>(i + 1)] = card;
  }
  RaisePanels();
  return true;
}

void TForm1::AllCardFree() {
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

void TForm1::RaisePanels() {
  // The cards pass beneath the score panel and the trump picture, never over them.
  Panel2->raise();
  Panel4->raise();
}

void TForm1::SetBgAll(int back) {
  const QPixmap picture = LoadBitmap(BackName(back), Dpr());
  for (int num = 1; num <= CardCount; ++num) {
    if (THotCard* card = Card(num)) {
      card->SetBack(picture);
      card->ShowState();
    }
  }
}

void TForm1::SetHotAll(const QColor& color) {
  for (int num = 1; num <= CardCount; ++num) {
    if (THotCard* card = Card(num)) {
      card->SetHotMouseColor(color);
    }
  }
}

void TForm1::SetHotMouseOfClickable(bool on) {
  for (int num = 1; num <= CardCount; ++num) {
    THotCard* card = Card(num);
    if (card != nullptr && card->cursor().shape() == Qt::PointingHandCursor) {
      card->SetHotMouse(on);
    }
  }
}

}  // namespace drevik
