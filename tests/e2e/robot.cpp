#include "tests/e2e/robot.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <utility>

#include "app/program.h"
#include "card/hot_card.h"
#include "club/club_window.h"
#include "club/password_dialog.h"
#include "game/flow/flow.h"
#include "ui/bid_dialog.h"
#include "ui/main_window.h"
#include "ui/pass_turn_curtain.h"
#include "ui/score_sheet_dialog.h"
#include "ui/settings_dialog.h"

namespace drevik::test {
namespace {

constexpr int TickMs = 2;

template <class T>
T* Child(QWidget* parent, const char* name) {
  return parent->findChild<T*>(QString::fromLatin1(name));
}

bool Usable(const QPushButton* button) {
  return button != nullptr && button->isVisible() && button->isEnabled();
}

}  // namespace

Robot::Robot(Program& program, Plan plan) : program_(program), plan_(std::move(plan)) {
  timer_.setInterval(TickMs);
  connect(&timer_, &QTimer::timeout, this, [this] { Tick(); });
  timer_.start();
}

void Robot::Post(const char* what, std::function<void()> action) {
  busy_ = true;
  log_.emplace_back(what);
  QTimer::singleShot(0, this, [this, action = std::move(action)] {
    busy_ = false;
    action();
  });
}

void Robot::Close(const char* when) {
  closed_ = true;
  log_.push_back(std::string("close ") + when);
  timer_.stop();
  program_.mainWindow().close();
}

void Robot::Tick() {
  if (busy_ || closed_) {
    return;
  }
  if (++ticks_ > plan_.maxTicks) {
    stuck_ = true;
    Close("stuck");
    return;
  }
  if (plan_.watch) {
    plan_.watch(program_);
  }
  if (plan_.pauseWhen && plan_.pauseWhen(program_)) {
    return;
  }
  if (scoreSheets_ >= plan_.dealsToFinish && plan_.closeWhen && plan_.closeWhen(program_)) {
    Close("as planned");
    return;
  }
  if (QWidget* modal = QApplication::activeModalWidget()) {
    if (modal->isVisible() && ActOnModal(modal)) {
      return;
    }
    return;
  }
  ActOnTable();
}

bool Robot::ActOnModal(QWidget* modal) {
  if (auto* pass = qobject_cast<PasswordDialog*>(modal)) {
    const std::pair<const char*, const std::string&> fields[] = {
        {"nameEdit", plan_.name}, {"passwordEdit", plan_.password}, {"repeatEdit", plan_.password}};
    for (const auto& [edit, text] : fields) {
      auto* field = Child<QLineEdit>(pass, edit);
      if (field != nullptr && field->isVisible() && field->isEnabled() && !field->isReadOnly()) {
        field->setText(QString::fromStdString(text));
      }
    }
    Post("password", [pass] { Child<QPushButton>(pass, "okButton")->click(); });
    return true;
  }
  if (auto* club = qobject_cast<ClubWindow*>(modal)) {
    const auto* members = Child<QTableWidget>(club, "memberGrid");
    const bool joined = members != nullptr && members->rowCount() > 0;
    const char* button = plan_.refuseLogin ? "closeButton"
                         : joined          ? "nextButton"
                                           : "newMemberButton";
    Post(button, [club, button] { Child<QPushButton>(club, button)->click(); });
    return true;
  }
  if (plan_.keys) {
    // OK is the default button everywhere; Esc declines a refusal question.
    int key = Qt::Key_Return;
    if (auto* bid = qobject_cast<BidDialog*>(modal)) {
      bids_ += bid->mode() == Question::Bid ? 1 : 0;
      const bool ok = bid->mode() == Question::Bid ? plan_.bid || !Usable(bid->cancelButton())
                                                   : !Usable(bid->cancelButton());
      key = ok ? Qt::Key_Return : Qt::Key_Escape;
    }
    scoreSheets_ += qobject_cast<ScoreSheetDialog*>(modal) != nullptr ? 1 : 0;
    Post(key == Qt::Key_Return ? "key Enter in a window" : "key Esc in a window",
         [modal = QPointer<QWidget>(modal), key] {
           // To the control with the focus, as a keyboard gives it.
           if (modal != nullptr)
             QTest::keyClick(modal->focusWidget() ? modal->focusWidget() : modal.data(),
                             static_cast<Qt::Key>(key));
         });
    return true;
  }
  if (auto* settings = qobject_cast<SettingsDialog*>(modal)) {
    Post("settings OK", [settings] { settings->accept(); });
    return true;
  }
  if (auto* sheet = qobject_cast<ScoreSheetDialog*>(modal)) {
    ++scoreSheets_;
    Post("score sheet", [sheet] { sheet->accept(); });
    return true;
  }
  if (auto* bid = qobject_cast<BidDialog*>(modal)) {
    const bool bidding = bid->mode() == Question::Bid;
    bids_ += bidding ? 1 : 0;
    // Bids follow the plan; refusal questions are declined; everything else is agreed to.
    const bool ok =
        bidding ? plan_.bid || !Usable(bid->cancelButton()) : !Usable(bid->cancelButton());
    QPushButton* button = ok && Usable(bid->okButton()) ? bid->okButton() : bid->cancelButton();
    Post(ok ? "bid dialog OK" : "bid dialog cancel", [button] { button->click(); });
    return true;
  }
  if (auto* box = qobject_cast<QMessageBox*>(modal)) {
    log_.push_back("message " + box->text().toStdString());
    Post("message OK", [box] { box->accept(); });
    return true;
  }
  return false;
}

void Robot::ActOnTable() {
  MainWindow& form = program_.mainWindow();
  GameState& game = program_.game();
  // A game for three at one screen: the next person sits down.
  if (PassTurnCurtain& curtain = program_.passTurnCurtain(); curtain.Covering()) {
    ++curtains_;
    Post("pass the turn", [&curtain] { curtain.readyButton()->click(); });
    return;
  }
  if (plan_.keys) {
    const bool choosing =
        game.Waiting == Wait::Card || (game.Waiting == Wait::Pass && game.PassCount < 2);
    cardClicks_ += game.Waiting == Wait::Card ? 1 : 0;
    passes_ += choosing && game.Waiting == Wait::Pass ? 1 : 0;
    tricks_ += game.Waiting == Wait::NextTrick ? 1 : 0;
    // The arrow puts the focus on a card that may be chosen; Enter plays it, or goes on.
    Post(choosing ? "keys Right, Enter" : "key Enter", [&form, choosing] {
      if (choosing)
        QTest::keyClick(&form, Qt::Key_Right);
      QTest::keyClick(&form, Qt::Key_Return);
    });
    return;
  }
  if (Usable(form.nextButton())) {
    const bool taking = form.nextButton()->text() == QStringLiteral("Берем");
    took_ = took_ || taking;
    tricks_ += game.DeskCards.size() == 3 ? 1 : 0;
    Post("button 4", [&form] { form.nextButton()->click(); });
    return;
  }
  // Try the clickable cards in turn; the game refuses one it does not allow.
  for (int i = 0; i < CardCount; ++i) {
    const int num = (nextCard_ + i - 1) % CardCount + 1;
    HotCard* card = form.CardWidget(num);
    const bool asked = game.Waiting == Wait::Card || game.Waiting == Wait::Pass;
    if (card == nullptr || !card->isVisible() || !asked ||
        !HoldsCard(game.Hand(AskedSeat(game)), num) ||
        card->cursor().shape() != Qt::PointingHandCursor) {
      continue;
    }
    nextCard_ = num % CardCount + 1;
    const bool passing = game.Waiting == Wait::Pass;
    passes_ += passing ? 1 : 0;
    cardClicks_ += passing ? 0 : 1;
    Post(passing ? "pass card" : "play card", [card = QPointer<HotCard>(card)] {
      if (card != nullptr) {
        QTest::mouseClick(card, Qt::LeftButton, {}, QPoint(5, 5));
      }
    });
    return;
  }
  if (Usable(form.dealButton())) {
    Post("deal", [&form] { form.dealButton()->click(); });
  }
}

}  // namespace drevik::test
