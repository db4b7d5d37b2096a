#include "ui/key_play.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QWidget>
#include <algorithm>

namespace drevik {

namespace {

// A frame around the card under the keyboard's focus; the mouse passes through it.
class FocusFrame : public QWidget {
 public:
  FocusFrame() {
    setObjectName(QStringLiteral("keyFocus"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
  }

  // Stands around card, and stays around it as the table's scale resizes it.
  void Frame(QWidget* card) {
    if (parentWidget() != nullptr)
      parentWidget()->removeEventFilter(this);
    setParent(card);
    card->installEventFilter(this);
    setGeometry(card->rect());
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == parentWidget() && event->type() == QEvent::Resize)
      setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
  }
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(30, 110, 255), 3));
    p.drawRoundedRect(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5), 5, 5);
  }
};

}  // namespace

KeyPlay::KeyPlay(QWidget& mainWindow, KeyPlayHooks hooks)
    : QObject(&mainWindow), window_(mainWindow), hooks_(std::move(hooks)) {
  qApp->installEventFilter(this);
}

KeyPlay::~KeyPlay() {
  qApp->removeEventFilter(this);
  delete frame_;
}

bool KeyPlay::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress)
    return false;
  auto* widget = qobject_cast<QWidget*>(watched);
  if (widget == nullptr || widget->window() != &window_ ||
      QApplication::activeModalWidget() != nullptr)
    return false;
  const auto* key = static_cast<QKeyEvent*>(event);
  if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
    return false;
  return OnKey(key->key());
}

bool KeyPlay::OnKey(int key) {
  switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Up:
      Move(-1);
      return true;
    case Qt::Key_Right:
    case Qt::Key_Down:
      Move(1);
      return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space: {
      Refresh();
      const int num = focused_;
      if (num != 0)
        hooks_.PlayCard(num);
      else
        hooks_.GoOn();
      return true;
    }
    case Qt::Key_Backspace:
      hooks_.TakeBack();
      return true;
    default:
      return false;
  }
}

void KeyPlay::Move(int by) {
  const std::vector<int> cards = hooks_.Candidates();
  if (cards.empty()) {
    FocusOn(0);
    return;
  }
  const auto at = std::find(cards.begin(), cards.end(), focused_);
  if (at == cards.end()) {
    FocusOn(by > 0 ? cards.front() : cards.back());
    return;
  }
  const auto count = static_cast<std::ptrdiff_t>(cards.size());
  const std::ptrdiff_t next = ((at - cards.begin()) + by + count) % count;
  FocusOn(cards[static_cast<std::size_t>(next)]);
}

void KeyPlay::Refresh() {
  if (focused_ == 0)
    return;
  const std::vector<int> cards = hooks_.Candidates();
  if (std::find(cards.begin(), cards.end(), focused_) == cards.end())
    FocusOn(0);
}

void KeyPlay::FocusOn(int num) {
  focused_ = num;
  QWidget* card = num != 0 ? hooks_.CardWidget(num) : nullptr;
  if (card == nullptr) {
    focused_ = 0;
    if (frame_)
      frame_->hide();
    return;
  }
  if (!frame_)
    frame_ = new FocusFrame;
  static_cast<FocusFrame*>(frame_.data())->Frame(card);
  frame_->show();
  frame_->raise();
}

}  // namespace drevik
