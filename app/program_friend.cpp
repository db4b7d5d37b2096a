// Program's part in a game hosted elsewhere: the join dialog, the friend's table drawn from
// each view, and the way back to the game put aside.
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <algorithm>
#include <array>
#include <memory>
#include <utility>
#include <variant>

#include "app/friend_game.h"
#include "app/program.h"
#include "club/club_window.h"
#include "common/dialog_look.h"
#include "game/flow/decision_pump.h"
#include "game/flow/flow.h"
#include "game/model/scoring.h"
#include "game/table/show_event.h"
#include "game/view/stand_in_swap.h"
#include "history/deal_record.h"
#include "net/event_json.h"
#include "net/open_table.h"
#include "net/protocol.h"
#include "ui/bid_dialog.h"
#include "ui/join_dialog.h"
#include "ui/main_window.h"
#include "ui/play_menu.h"
#include "ui/widget_table.h"

namespace drevik {

void Program::OpenJoin() {
  if (friend_ || !mainWindow_->HasCards() || mainWindow_->IsShutDown())
    return;
  // A search under way would come back into the friend's game.
  if (pump_->Searching()) {
    OpenMessage(
        mainWindow_.get(), QMessageBox::Information,
        QCoreApplication::translate("Program", "Сесть за стол"),
        QCoreApplication::translate(
            "Program", "Компьютер обдумывает ход: сесть за другой стол можно, когда он походит."));
    return;
  }
  joinDialog_->Open(QString::fromStdString(HistoryName(game_.Player)));
}

void Program::MakeJoinDialog() {
  chatLine_ = new QLineEdit(mainWindow_->bottomPanel());
  chatLine_->setObjectName(QStringLiteral("chatLine"));
  chatLine_->setPlaceholderText(
      QCoreApplication::translate("Program", "Сказать всем за столом (Enter)…"));
  chatLine_->setMaxLength(net::kMaxChatChars);
  chatLine_->hide();
  QObject::connect(chatLine_, &QLineEdit::returnPressed, chatLine_, [this] {
    if (friend_)
      friend_->Chat(chatLine_->text());
    else if (openTable_)
      openTable_->Table().Chat(Human, chatLine_->text());
    chatLine_->clear();
  });
  joinDialog_ = std::make_unique<JoinDialog>(mainWindow_.get());
  QObject::connect(joinDialog_.get(), &JoinDialog::joinAsked, joinDialog_.get(),
                   [this](const net::JoinClient::Target& target) {
                     if (friend_)
                       return;
                     JoinTable();
                     friend_->Open(target);
                   });
  QObject::connect(joinDialog_.get(), &QDialog::rejected, joinDialog_.get(), [this] {
    // Closed while connecting: no seat is taken.
    if (!seated_)
      LeaveTable();
  });
}

void Program::JoinTable() {
  FriendGame::Hooks hooks{
      .Seated =
          [this] {
            // Welcomed back after a broken connection: the seat is the same.
            if (seated_)
              return;
            // The game at this screen stands aside, as it is, until the friend leaves.
            EndPractice();
            aside_ = game_;
            pump_->PutAside();
            bidDialog_->Withdraw();
            seated_ = true;
            joinDialog_->Seated();
            playMenu_->joinAction()->setEnabled(false);
            playMenu_->leaveAction()->setEnabled(true);
            chatLine_->show();
            mainWindow_->setWindowTitle(QCoreApplication::translate("Program", "Drevik — стол %1")
                                            .arg(friend_->TableName()));
          },
      .Drawn = [this] { DrawFriendTable(); },
      .Said =
          [this](const QString& line) { mainWindow_->textLabel(TextId::Status)->setText(line); },
      .Ended = [this](const QString& why) { FriendEnded(why); },
      .Chatted = [this](int seat, const QString& text) { ShowChat(seat, text); },
      .AbsentChanged = [this] { mainWindow_->message2()->setText(friend_->AbsentLine()); },
      .NamesChanged = [this] { NameFriendSeats(); },
  };
  seated_ = false;
  friendSheetRows_ = -1;
  drawnStep_ = -1;
  friend_ = std::make_unique<FriendGame>(std::move(hooks));
}

void Program::FriendEnded(const QString& why) {
  if (!friend_)
    return;
  if (!seated_) {
    // Never seated: the dialog says why and stays for another try.
    joinDialog_->Failed(why);
    DropFriend();
    return;
  }
  const bool closedByHost = friend_->ClosedByHost();
  LeaveTable();
  if (closedByHost) {
    OpenMessage(
        mainWindow_.get(), QMessageBox::Information,
        QCoreApplication::translate("Program", "Стол закрыт"),
        QCoreApplication::translate("Program",
                                    "Хозяин закрыл стол: игра за столом окончена. Твоя игра снова "
                                    "на экране, с того же места."));
    return;
  }
  OpenMessage(mainWindow_.get(), QMessageBox::Warning,
              QCoreApplication::translate("Program", "Стол"),
              QCoreApplication::translate("Program", "Игра за столом закончилась: %1").arg(why));
}

void Program::LeaveTable() {
  if (!friend_)
    return;
  friend_->Leave();
  DropFriend();
  if (!std::exchange(seated_, false))
    return;
  const MemberRecord member = game_.Player;
  game_ = std::move(aside_);
  // The club's record as the table's games left it.
  game_.Player = member;
  bidDialog_->Withdraw();
  playMenu_->joinAction()->setEnabled(true);
  playMenu_->leaveAction()->setEnabled(false);
  chatLine_->hide();
  mainWindow_->setWindowTitle(QStringLiteral("Drevik"));
  mainWindow_->message2()->clear();
  pump_->TakeUp();
}

void Program::DropFriend() {
  // Out of its own signal first: the connection is released by the loop.
  QTimer::singleShot(0, mainWindow_.get(), [gone = std::move(friend_)] {});
}

namespace {

// Whether the friend's table shows the event itself. Each is shown with the game of the view that
// follows them (the only game the friend has): not those that lay out a whole deal from it, nor
// the windows the host's screen opens, which would wait on the friend, nor a card the seat was
// not shown.
bool IsShownAtFriend(const Event& event) {
  return !std::holds_alternative<GameStarted>(event) &&
         !std::holds_alternative<DealStarted>(event) &&
         !std::holds_alternative<ThrowInShown>(event) &&
         !std::holds_alternative<DealScored>(event) && !std::holds_alternative<GameWon>(event) &&
         !std::holds_alternative<MessageShown>(event) && !net::HidesACard(event);
}

}  // namespace

void Program::DrawFriendTable() {
  const TableOfView& table = friend_->table();
  const GameState before = game_;
  const MemberRecord member = game_.Player;
  game_ = table.Game;
  game_.Player = member;
  game_.Players.Chosen = before.Players.Chosen;
  // The same step drawn again (a line said at the table) leaves the question open as it is.
  const bool again = friend_->Step() == drawnStep_;
  drawnStep_ = friend_->Step();
  if (!again)
    bidDialog_->Withdraw();
  // The cards move as the events moved them, each card played from its player's row; then the
  // view, the authority, lays out its position, which moves nothing the events left in place and
  // mends what they could not show.
  SwapStandInsForPlays(*table_, before, friend_->Events());
  for (const Event& event : friend_->Events()) {
    if (IsShownAtFriend(event))
      ShowEvent(*table_, view_, event, game_);
  }
  ShowPosition(*table_, view_, game_);
  for (const Card& down : table.DownOnDesk)
    table_->SetCardState(down.Num, CardBack);
  mainWindow_->message2()->setText(friend_->AbsentLine());
  ShowSaid();
  PlaceChatLine();
  RecordFriendGame();
  UpdateCommands();
  if (!friend_->Asked() || (again && bidDialog_->isVisible()))
    return;
  if (const std::optional<QuestionRequest> question = PendingQuestion(game_)) {
    bidDialog_->Open(*question, [this](QuestionAnswer given) {
      EndHint();
      if (friend_)
        friend_->Decide(Decision::Answer(given.Ok, given.Position));
    });
  }
}

void Program::RecordFriendGame() {
  // The member's history: each deal as its row joins the score sheet, the game once it is won.
  const auto rows = static_cast<int>(game_.Sheet.size());
  const bool scored = friendSheetRows_ >= 0 && rows > friendSheetRows_;
  friendSheetRows_ = rows;
  if (!scored)
    return;
  historyWriter_->Add(ScoredDeal(game_, SecondsNow()));
  if (!game_.GameOver)
    return;
  UpdatePlayer(game_);
  historyWriter_->Add(FinishedGame(game_, SecondsNow()));
  clubWindow_->Open(ClubMode::GameEnd);
}

void Program::NameFriendSeats() {
  const std::array<QString, SeatCount> names = friend_->TurnedNames();
  mainWindow_->playerName()->setText(names[Human]);
  mainWindow_->leftName()->setText(names[LeftSeat]);
  mainWindow_->rightName()->setText(names[RightSeat]);
}

void Program::ShowSaid() {
  // A seat's latest line stands until the seat's next move.
  std::array<int, SeatCount> said{-1, -1, -1};
  for (const LogEntry& entry : game_.Log) {
    if (entry.Seat < SeatCount)
      said[entry.Seat] = entry.What == LogEntry::Kind::Said ? entry.Value : -1;
  }
  for (int seat = 0; seat < SeatCount; ++seat) {
    const int line = said[static_cast<std::size_t>(seat)];
    if (line >= 0 && static_cast<std::size_t>(line) < game_.Said.size())
      ShowChat(seat, QString::fromStdString(game_.Said[static_cast<std::size_t>(line)]));
  }
}

void Program::PlaceChatLine() {
  // At the bottom panel's right, beside the buttons and the messages.
  const QWidget* panel = mainWindow_->bottomPanel();
  const int width = std::min(260, panel->width() / 3);
  chatLine_->setGeometry(panel->width() - width - 4, 4, width, chatLine_->sizeHint().height());
  chatLine_->raise();
}

void Program::ShowChat(int seat, const QString& text) {
  QLabel* talk = seat == Human      ? mainWindow_->humanTalk()
                 : seat == LeftSeat ? mainWindow_->leftTalk()
                                    : mainWindow_->rightTalk();
  talk->setText(text);
}

}  // namespace drevik
