#include "ui/widget_table.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QThread>
#include <algorithm>

#include "card/hot_card.h"
#include "resources/bitmaps.h"
#include "ui/main_window.h"

namespace drevik {
namespace {

QString Text(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QLabel* Label(const MainWindow& form, TextId id) {
  switch (id) {
    case TextId::HumanTalk:
      return form.humanTalk();
    case TextId::Message:
      return form.message();
    case TextId::Message2:
      return form.message2();
    case TextId::LeftPoints:
      return form.leftPoints();
    case TextId::LeftTalk:
      return form.leftTalk();
    case TextId::RightPoints:
      return form.rightPoints();
    case TextId::HumanPoints:
      return form.humanPoints();
    case TextId::RightTalk:
      return form.rightTalk();
    case TextId::Status:
      return form.status();
  }
  return form.status();
}

// The seat labels size themselves to their text, one line high even when empty.
bool SizesToText(TextId id) {
  return id == TextId::HumanTalk || id == TextId::LeftTalk || id == TextId::RightTalk;
}

QPushButton* Button(const MainWindow& form, ButtonId id) {
  switch (id) {
    case ButtonId::Deal:
      return form.dealButton();
    case ButtonId::TakeBack:
      return form.takeBackButton();
    case ButtonId::Next:
      return form.nextButton();
  }
  return form.dealButton();
}

const char* const SuitPictures[] = {"S", "C", "D", "H"};

}  // namespace

bool WidgetTable::CardExists(int num) const {
  return form_.CardWidget(num) != nullptr;
}

void WidgetTable::BringToFront(int num) {
  if (HotCard* card = form_.CardWidget(num)) {
    card->raise();
    form_.RaisePanels();
  }
}

void WidgetTable::SetClickable(int num, bool clickable) {
  if (HotCard* card = form_.CardWidget(num)) {
    card->setCursor(clickable ? Qt::PointingHandCursor : Qt::ArrowCursor);
  }
}

bool WidgetTable::IsClickable(int num) const {
  const HotCard* card = form_.CardWidget(num);
  return card != nullptr && card->cursor().shape() == Qt::PointingHandCursor;
}

void WidgetTable::SetHotMouse(int num, bool on) {
  if (HotCard* card = form_.CardWidget(num)) {
    card->SetHotMouse(on);
  }
}

void WidgetTable::SetCardState(int num, int state) {
  if (HotCard* card = form_.CardWidget(num)) {
    card->SetCardState(static_cast<std::uint8_t>(state));
  }
}

int WidgetTable::CardState(int num) const {
  const HotCard* card = form_.CardWidget(num);
  return card != nullptr ? card->CardState() : CardBack;
}

void WidgetTable::SetCardPos(int num, int left, int top) {
  if (HotCard* card = form_.CardWidget(num)) {
    card->move(left, top);
  }
}

int WidgetTable::CardLeft(int num) const {
  const HotCard* card = form_.CardWidget(num);
  return card != nullptr ? card->x() : 0;
}

int WidgetTable::CardTop(int num) const {
  const HotCard* card = form_.CardWidget(num);
  return card != nullptr ? card->y() : 0;
}

void WidgetTable::MoveTo(int num, int left, int top, int step, bool flip) {
  if (HotCard* card = form_.CardWidget(num)) {
    card->MoveTo(left, top, 0, step, flip);
  }
}

void WidgetTable::FlipTo(int num, int left, int top, int step) {
  if (HotCard* card = form_.CardWidget(num)) {
    card->FlipTo(left, top, 0, step);
  }
}

int WidgetTable::TableWidth() const {
  return form_.tablePanel()->width();
}

int WidgetTable::TableHeight() const {
  return form_.tablePanel()->height();
}

void WidgetTable::PlaceDeskFrame(int left, int top, int width, int height) {
  form_.deskFrame()->setGeometry(left, top, width, height);
}

void WidgetTable::PlaceScorePanel(int left, int top) {
  form_.scorePanel()->move(left, top);
}

void WidgetTable::RetileBackground(int deskTop) {
  form_.RetileBackground(deskTop);
}

void WidgetTable::ShowTrump(int suit, int left, int top) {
  if (suit < 1 || suit > 4) {
    form_.trumpPicture()->clear();
    form_.trumpPanel()->hide();
    return;
  }
  form_.trumpPicture()->setPixmap(
      LoadBitmap(QString::fromLatin1(SuitPictures[suit - 1]), form_.devicePixelRatioF()));
  form_.trumpPanel()->move(left, top);
  form_.trumpPanel()->show();
  form_.trumpPanel()->raise();
}

void WidgetTable::SetText(TextId id, std::string_view text) {
  QLabel* label = Label(form_, id);
  label->setText(Text(text));
  if (SizesToText(id)) {
    const QFontMetrics metrics(label->font());
    label->resize(metrics.horizontalAdvance(label->text()), metrics.height());
  }
}

void WidgetTable::ShowText(TextId id, bool visible) {
  Label(form_, id)->setVisible(visible);
}

void WidgetTable::PlaceText(TextId id, int left, int top) {
  Label(form_, id)->move(left, top);
}

int WidgetTable::TextHeight(TextId id) const {
  QLabel* label = Label(form_, id);
  return SizesToText(id) ? QFontMetrics(label->font()).height() : label->height();
}

void WidgetTable::ShowButton(ButtonId id, bool visible) {
  Button(form_, id)->setVisible(visible);
}

void WidgetTable::EnableButton(ButtonId id, bool enabled) {
  Button(form_, id)->setEnabled(enabled);
}

void WidgetTable::SetButtonCaption(ButtonId id, std::string_view caption) {
  Button(form_, id)->setText(Text(caption));
}

void WidgetTable::ShowMessage(const std::string& text) {
  QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Drevik"), Text(text), QMessageBox::Ok,
                  &form_);
  box.exec();
}

void WidgetTable::Announce(Question mode) {
  if (dialogs_.Announce) {
    QuestionRequest request;
    request.Mode = mode;
    dialogs_.Announce(request);
  }
}

void WidgetTable::ShowScoreSheet() {
  if (dialogs_.ScoreSheet) {
    dialogs_.ScoreSheet();
  }
}

void WidgetTable::ShowClub() {
  if (dialogs_.Club) {
    dialogs_.Club();
  }
}

void WidgetTable::ShowSettings() {
  if (dialogs_.Settings) {
    dialogs_.Settings();
  }
}

void WidgetTable::Sleep(int milliseconds) {
  // What was drawn before the pause is on the screen during it.
  form_.repaint();
  QThread::msleep(static_cast<unsigned long>(std::max(milliseconds, 0)));
}

}  // namespace drevik
