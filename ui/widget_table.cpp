#include "ui/widget_table.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <utility>

#include "card/frame_pacer.h"
#include "card/hot_card.h"
#include "common/dialog_look.h"
#include "game/table/layout.h"
#include "ui/main_window.h"
#include "ui/talk_words.h"

namespace drevik {
namespace {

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
  Then([this, num] {
    if (HotCard* card = form_.CardWidget(num)) {
      card->raise();
      form_.RaisePanels();
    }
  });
}

void WidgetTable::SetClickable(int num, bool clickable) {
  Then([this, num, clickable] {
    if (HotCard* card = form_.CardWidget(num)) {
      card->setCursor(clickable ? Qt::PointingHandCursor : Qt::ArrowCursor);
    }
  });
}

bool WidgetTable::IsClickable(int num) const {
  const HotCard* card = form_.CardWidget(num);
  return card != nullptr && card->cursor().shape() == Qt::PointingHandCursor;
}

void WidgetTable::SetHotMouse(int num, bool on) {
  Then([this, num, on] {
    if (HotCard* card = form_.CardWidget(num)) {
      card->SetHotMouse(on);
    }
  });
}

void WidgetTable::SetCardState(int num, int state) {
  Then([this, num, state] {
    if (HotCard* card = form_.CardWidget(num)) {
      card->SetCardState(static_cast<std::uint8_t>(state));
    }
  });
}

int WidgetTable::CardState(int num) const {
  const HotCard* card = form_.CardWidget(num);
  return card != nullptr ? card->CardState() : CardBack;
}

void WidgetTable::SetCardPos(int num, int left, int top) {
  Then([this, num, left, top] {
    if (HotCard* card = form_.CardWidget(num)) {
      card->move(form_.Scale().Pixels(left), form_.Scale().Pixels(top));
    }
  });
}

int WidgetTable::CardLeft(int num) const {
  const HotCard* card = form_.CardWidget(num);
  return card != nullptr ? form_.Scale().Units(card->x()) : 0;
}

int WidgetTable::CardTop(int num) const {
  const HotCard* card = form_.CardWidget(num);
  return card != nullptr ? form_.Scale().Units(card->y()) : 0;
}

void WidgetTable::MoveTo(int num, int left, int top, int step, bool flip) {
  ThenWait([this, num, left, top, step, flip](Done done) {
    // The step grows with the cards: a move takes as long at any scale.
    const TableScale& scale = form_.Scale();
    if (HotCard* card = form_.CardWidget(num))
      card->StartMoveTo(scale.Pixels(left), scale.Pixels(top), scale.Pixels(step), flip,
                        std::move(done));
    else
      done();
  });
}

void WidgetTable::FlipTo(int num, int left, int top, int step) {
  ThenWait([this, num, left, top, step](Done done) {
    const TableScale& scale = form_.Scale();
    if (HotCard* card = form_.CardWidget(num))
      card->StartFlipTo(scale.Pixels(left), scale.Pixels(top), scale.Pixels(step), std::move(done));
    else
      done();
  });
}

int WidgetTable::TableWidth() const {
  return form_.Scale().UnitsWithin(form_.tablePanel()->width());
}

int WidgetTable::TableHeight() const {
  return form_.Scale().UnitsWithin(form_.tablePanel()->height());
}

void WidgetTable::PlaceDeskFrame(int left, int top, int width, int height) {
  Then([this, left, top, width, height] {
    form_.deskFrame()->setGeometry(form_.Scale().Pixels(QRect(left, top, width, height)));
  });
}

void WidgetTable::PlaceScorePanel(int left, int top) {
  Then([this, left, top] {
    form_.scorePanel()->move(form_.Scale().Pixels(left), form_.Scale().Pixels(top));
  });
}

void WidgetTable::RetileBackground(int deskTop) {
  Then([this, deskTop] { form_.RetileBackground(deskTop); });
}

void WidgetTable::ShowTrump(int suit, int left, int top) {
  Then([this, suit, left, top] {
    if (suit < 1 || suit > 4) {
      form_.trumpPicture()->clear();
      form_.trumpPanel()->hide();
      return;
    }
    const TableScale& scale = form_.Scale();
    form_.trumpPicture()->setPixmap(
        scale.Picture(QString::fromLatin1(SuitPictures[suit - 1]), form_.devicePixelRatioF()));
    form_.trumpPanel()->move(scale.Pixels(left), scale.Pixels(top));
    form_.trumpPanel()->show();
    form_.trumpPanel()->raise();
  });
}

TurnMarks& WidgetTable::Marks() {
  if (!marks_)
    marks_ = std::make_unique<TurnMarks>(*form_.tablePanel(),
                                         [this]() -> const TableScale& { return form_.Scale(); });
  return *marks_;
}

void WidgetTable::ShowTurn(int seat) {
  Then([this, seat] {
    Marks().MarkSeat(seat >= 0 && seat < SeatCount ? form_.textLabel(TalkLabel(seat)) : nullptr);
  });
}

void WidgetTable::MarkLedCard(int num) {
  Then([this, num] { Marks().MarkLedCard(num != 0 ? form_.CardWidget(num) : nullptr); });
}

void WidgetTable::ShowThinking(int seats) {
  std::array<QLabel*, SeatCount> talks{};
  for (int seat = 0; seat < SeatCount; ++seat) {
    if ((seats >> seat & 1) != 0)
      talks[static_cast<std::size_t>(seat)] = form_.textLabel(TalkLabel(seat));
  }
  Marks().MarkThinking(talks);
}

void WidgetTable::SetText(TextId id, const Talk& talk) {
  Then([this, id, words = TalkWords(talk)] {
    QLabel* label = form_.textLabel(id);
    label->setText(words);
    if (SizesToText(id))
      MainWindow::FitToText(label);
  });
}

void WidgetTable::ShowText(TextId id, bool visible) {
  Then([this, id, visible] { form_.textLabel(id)->setVisible(visible); });
}

void WidgetTable::PlaceText(TextId id, int left, int top) {
  Then([this, id, left, top] {
    form_.textLabel(id)->move(form_.Scale().Pixels(left), form_.Scale().Pixels(top));
  });
}

int WidgetTable::TextHeight(TextId id) const {
  QLabel* label = form_.textLabel(id);
  const int pixels = SizesToText(id) ? QFontMetrics(label->font()).height() : label->height();
  return form_.Scale().Units(pixels);
}

void WidgetTable::ShowButton(ButtonId id, bool visible) {
  Then([this, id, visible] { Button(form_, id)->setVisible(visible); });
}

void WidgetTable::EnableButton(ButtonId id, bool enabled) {
  Then([this, id, enabled] { Button(form_, id)->setEnabled(enabled); });
}

void WidgetTable::SetButtonCaption(ButtonId id, Caption caption) {
  Then([this, id, words = CaptionWords(caption)] { Button(form_, id)->setText(words); });
}

void WidgetTable::ShowMessage(const Talk& talk) {
  ThenOpen([this, text = TalkWords(talk)](Done done) {
    auto* box = new QMessageBox(QMessageBox::NoIcon, QStringLiteral("Drevik"), text,
                                QMessageBox::Ok, &form_);
    box->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(box, &QDialog::finished, box, [done = std::move(done)] { done(); });
    box->open();
  });
}

void WidgetTable::Announce(Question mode) {
  ThenOpen([this, mode](Done done) {
    if (!dialogs_.Announce)
      return done();
    QuestionRequest request;
    request.Mode = mode;
    dialogs_.Announce(request, std::move(done));
  });
}

void WidgetTable::ShowScoreSheet() {
  ThenOpen(
      [this](Done done) { dialogs_.ScoreSheet ? dialogs_.ScoreSheet(std::move(done)) : done(); });
}

void WidgetTable::ShowClub() {
  ThenOpen([this](Done done) { dialogs_.Club ? dialogs_.Club(std::move(done)) : done(); });
}

void WidgetTable::ShowSettings() {
  ThenOpen([this](Done done) { dialogs_.Settings ? dialogs_.Settings(std::move(done)) : done(); });
}

void WidgetTable::Sleep(int milliseconds) {
  ThenWait([this, milliseconds](Done done) {
    // Unpaced (in tests) nothing waits.
    if (FramePacer::Enabled() && milliseconds > 0)
      QTimer::singleShot(milliseconds, &form_, std::move(done));
    else
      done();
  });
}

bool WidgetTable::Busy() const {
  return busy_ || !queue_.empty();
}

void WidgetTable::WhenIdle(std::function<void()> idle) {
  idle_ = std::move(idle);
  if (!Busy())
    std::exchange(idle_, nullptr)();
}

void WidgetTable::Then(std::function<void()> effect) {
  ThenWait([effect = std::move(effect)](Done done) {
    effect();
    done();
  });
}

void WidgetTable::ThenOpen(std::function<void(Done)> open) {
  ThenWait([this, open = std::move(open)](Done done) {
    AfterMessages(form_, [open, done = std::move(done)] { open(done); });
  });
}

void WidgetTable::ThenWait(std::function<void(Done)> step) {
  queue_.push_back(std::move(step));
  Run();
}

void WidgetTable::Run() {
  // A step that ends at once comes back here inside the loop: the loop goes on.
  if (running_)
    return;
  running_ = true;
  while (!busy_ && !queue_.empty()) {
    auto step = std::move(queue_.front());
    queue_.pop_front();
    busy_ = true;
    step([this] {
      busy_ = false;
      if (!running_)
        Run();
    });
  }
  running_ = false;
  if (!Busy() && idle_)
    std::exchange(idle_, nullptr)();
}

}  // namespace drevik
