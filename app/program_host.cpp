// Playing with friends at a table the program opens: the table's seats and its game, which is
// the program's own game with the friends' seats deciding over the network.
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <filesystem>
#include <string>
#include <system_error>

#include "app/program.h"
#include "app/window_table_game.h"
#include "common/cp1251.h"
#include "files/data_folder.h"
#include "game/flow/decision_pump.h"
#include "game/flow/flow.h"
#include "game/table/chair.h"
#include "net/host_game.h"
#include "net/host_table.h"
#include "net/open_table.h"
#include "net/protocol.h"
#include "net/table_key.h"
#include "ui/main_window.h"
#include "ui/play_menu.h"

namespace drevik {
namespace {

// The name a computer's seat goes by at the table.
QString ComputerName(PlayerKind kind) {
  switch (kind) {
    case PlayerKind::Strong:
      return QCoreApplication::translate("Program", "Сильный");
    case PlayerKind::Master:
      return QCoreApplication::translate("Program", "Мастер");
    case PlayerKind::Novice:
      return QCoreApplication::translate("Program", "Новичок");
    case PlayerKind::Classic:
      break;
  }
  return QCoreApplication::translate("Program", "Классик");
}

// The table's id lives with the player's other files.
std::filesystem::path TableFolder() {
  return DataFile(net::TableIdFile).parent_path();
}

// The member's club name as the table shows it.
QString MemberNameOf(const MemberRecord& member) {
  const std::string_view bytes(member.Name.Chars.data(),
                               std::min<std::size_t>(member.Name.Length, member.Name.Chars.size()));
  return QString::fromStdString(FromCp1251(bytes));
}

// A damaged saved game of the table is kept aside, whole, under a name of its own, so that the
// new table's game does not write over it; what the player is told of it.
QString SetAsideDamaged(const std::filesystem::path& path, const QString& why) {
  constexpr int kMostAside = 100;
  for (int copy = 1; copy <= kMostAside; ++copy) {
    std::filesystem::path aside = path;
    aside += copy == 1 ? ".damaged" : ".damaged." + std::to_string(copy);
    std::error_code error;
    if (std::filesystem::exists(aside, error) || error)
      continue;
    std::filesystem::rename(path, aside, error);
    if (error)
      break;
    return why + '\n' +
           QCoreApplication::translate("Program",
                                       "Она отложена в %1; новый стол начнёт новую игру.")
               .arg(QString::fromStdString(aside.string()));
  }
  return why + '\n' +
         QCoreApplication::translate("Program",
                                     "Отложить её не удалось: новый стол запишет свою игру на её "
                                     "место.");
}

}  // namespace

std::filesystem::path TableGameFile(const QString& member) {
  // The name's bytes in hexadecimal: any name, and a file name on any file system.
  return DataFile("table-game-" + member.toUtf8().toHex().toStdString() + ".json");
}

void Program::AskOpenTable() {
  // At a friend's table the member's seat is there.
  if (friend_ || !mainWindow_->HasCards() || mainWindow_->IsShutDown())
    return;
  if (openTable_) {
    ShowTable();
    hostDialog_->open();
    return;
  }
  QString error;
  const auto saved = net::HostSession::Load(TableGameFile(MemberNameOf(game_.Player)), &error);
  tableSaved_.reset();
  QString savedText;
  // Only the member who hosted it takes the table's game up.
  if (saved && saved->Names[0] == MemberNameOf(game_.Player) &&
      PhaseOf(saved->Game) != Phase::GameOver) {
    tableSaved_ = saved->Game;
    tableStep_ = saved->Step;
    savedText = QCoreApplication::translate("Program", "%1 и %2, счёт %3 : %4 : %5")
                    .arg(saved->Names[1], saved->Names[2])
                    .arg(saved->Game.Standings[0].Score)
                    .arg(saved->Game.Standings[1].Score)
                    .arg(saved->Game.Standings[2].Score);
  }
  hostDialog_->AskChoices(savedText);
  if (!error.isEmpty())
    hostDialog_->RefuseChoices(SetAsideDamaged(TableGameFile(MemberNameOf(game_.Player)), error));
}

void Program::OpenTable(const HostChoices& choices) {
  hostChoices_ = choices;
  net::OpenTable::Setup setup;
  setup.Seats.TableName = MemberNameOf(game_.Player);
  setup.Seats.Names[0] = setup.Seats.TableName;
  QString saved;
  const auto savedGame =
      choices.TakeUpSaved
          ? net::HostSession::Load(TableGameFile(MemberNameOf(game_.Player)), &saved)
          : std::nullopt;
  for (int seat = 1; seat < SeatCount; ++seat) {
    if (savedGame) {
      const bool person = IsPerson(savedGame->Game.Players, seat);
      setup.Seats.ForFriend[seat] = person;
      setup.Seats.Names[seat] = savedGame->Names[seat];
      hostChoices_.ForFriend[seat] = person;
      hostChoices_.Kinds[seat] = savedGame->Game.Players.Kinds[seat];
    } else {
      setup.Seats.ForFriend[seat] = choices.ForFriend[seat];
      if (!choices.ForFriend[seat])
        setup.Seats.Names[seat] = ComputerName(choices.Kinds[seat]);
    }
  }
  if (!savedGame)
    tableSaved_.reset();
  setup.Password = choices.Password;
  setup.Listen = hosting_.Address;
  setup.AbsentSeconds = hosting_.AbsentSeconds;
  setup.Port = choices.Port;
  setup.Folder = TableFolder();
  setup.SavePath = TableGameFile(setup.Seats.TableName);
  openTable_ = std::make_unique<net::OpenTable>(setup);
  QObject::connect(openTable_.get(), &net::OpenTable::Listening, hostDialog_.get(),
                   [this] { TableListening(); });
  QObject::connect(openTable_.get(), &net::OpenTable::Failed, hostDialog_.get(),
                   [this](const QString& why) {
                     // Gone once the signal has returned.
                     openTable_.release()->deleteLater();
                     MarkHosting();
                     hostDialog_->RefuseChoices(why);
                   });
  MarkHosting();
}

void Program::TableListening() {
  net::HostTable& table = openTable_->Table();
  QObject::connect(&table, &net::HostTable::SeatsChanged, hostDialog_.get(), [this] {
    if (!openTable_)
      return;
    ShowTable();
    UpdateCommands();
    if (!Hosting() && openTable_->Table().Full())
      BeginTableGame();
  });
  ShowTable();
  if (tableSaved_ || table.Full())
    BeginTableGame();
}

void Program::ShowTable() {
  if (!openTable_)
    return;
  const net::HostTable& table = openTable_->Table();
  const QString places[SeatCount] = {QCoreApplication::translate("Program", "Вы"),
                                     QCoreApplication::translate("Program", "Левое место"),
                                     QCoreApplication::translate("Program", "Правое место")};
  QStringList seats;
  for (int seat = 0; seat < SeatCount; ++seat) {
    const QString& name = table.Names()[seat];
    QString who;
    if (!table.ForFriend(seat))
      who = name;
    else if (name.isEmpty())
      who = QCoreApplication::translate("Program", "свободно, ждём друга");
    else if (table.Connected(seat))
      who = QCoreApplication::translate("Program", "%1, за столом").arg(name);
    else
      who = QCoreApplication::translate("Program", "%1, нет связи").arg(name);
    seats << QStringLiteral("%1: %2").arg(places[seat], who);
  }
  hostDialog_->ShowTable(openTable_->Addresses(), seats, Hosting());
}

std::array<QString, SeatCount> Program::TableNames() const {
  if (!openTable_)
    return {};
  return openTable_->Table().Names();
}

void Program::BeginTableGame() {
  if (Hosting() || !openTable_)
    return;
  EndPractice();
  net::HostTable& table = openTable_->Table();
  ownChosen_ = game_.Players.Chosen;
  for (int seat = 1; seat < SeatCount; ++seat) {
    table.GiveToComputer(seat, ComputerName(PlayerKind::Classic));
    if (table.ForFriend(seat))
      continue;
    if (!hostChoices_.ForFriend[seat])
      game_.Players.Chosen[seat] = hostChoices_.Kinds[seat];
    else
      game_.Players.Chosen[seat] = PlayerKind::Classic;
  }
  tableGame_ = std::make_unique<WindowTableGame>(game_, *pump_);
  net::HostSession& session = openTable_->Begin(*tableGame_, tableSaved_ ? tableStep_ : 0);
  QObject::connect(&session, &net::HostSession::AbsenceChanged, hostDialog_.get(),
                   [this](int seat, int seconds) { ShowAbsence(seat, seconds); });
  // Each line said at the table stands at its seat's talk.
  QObject::connect(
      &table, &net::HostTable::Chatted, hostDialog_.get(),
      [this](int seat, const QString& text) { ShowChat(TurnedSeat(seat, pump_->chair()), text); });
  chatLine_->show();
  PlaceChatLine();
  mainWindow_->SetSeatNames(TableNames());
  MarkHosting();
  ShowTable();
  // The host plays now; the menu shows the table again.
  hostDialog_->accept();
  if (tableSaved_) {
    const MemberRecord member = game_.Player;
    game_ = *std::exchange(tableSaved_, std::nullopt);
    game_.Player = member;
    tableStarted_ = true;
    session.Start();
    pump_->TakeUp();
    return;
  }
  // The session starts as the pump takes the new game (TableTaken).
  tableStarted_ = false;
  Decide(Decision::NewGame());
}

std::uint8_t Program::TablePeople() const {
  std::uint8_t people = PersonAtSeat0;
  for (int seat = 1; seat < SeatCount; ++seat) {
    if (openTable_ && openTable_->Table().ForFriend(seat))
      people |= static_cast<std::uint8_t>(1 << seat);
  }
  return people;
}

std::uint8_t Program::NewGamePeople() const {
  if (Hosting())
    return TablePeople();
  return playForAll_ ? PersonAtEverySeat : PersonAtSeat0;
}

std::uint8_t Program::PeopleElsewhere() const {
  return Hosting() ? static_cast<std::uint8_t>(TablePeople() & ~PersonAtSeat0) : 0;
}

void Program::TableTaken() {
  // A decision of the member's own game still on its way when the table's began is no table's.
  if (game_.Players.People != TablePeople())
    return;
  net::HostSession& session = *openTable_->Session();
  if (std::exchange(tableStarted_, true))
    session.Taken();
  else
    session.Start();
}

void Program::OpenTableAtStart() {
  if (std::exchange(hosting_.OpenAtStart, false))
    AskOpenTable();
}

void Program::CloseTable() {
  if (!openTable_)
    return;
  const bool hosted = Hosting();
  // Nothing of the table reaches the window any more.
  QObject::disconnect(&openTable_->Table(), nullptr, hostDialog_.get(), nullptr);
  openTable_->Close();
  // Its connections say goodbye from the loop; the window takes it along if it closes first.
  net::OpenTable* closing = openTable_.release();
  closing->setParent(mainWindow_.get());
  QTimer::singleShot(net::HostTable::kClosingMs, closing, &QObject::deleteLater);
  tableGame_.reset();
  mainWindow_->SetSeatNames({});
  MarkHosting();
  hostDialog_->hide();
  chatLine_->hide();
  for (QLabel* talk : {mainWindow_->leftTalk(), mainWindow_->rightTalk()})
    talk->clear();
  if (!hosted)
    return;
  game_.Players.Chosen = ownChosen_;
  StartGame();
}

void Program::ShowAbsence(int seat, int seconds) {
  QLabel* talk = mainWindow_->textLabel(
      TurnedSeat(seat, pump_->chair()) == LeftSeat ? TextId::LeftTalk : TextId::RightTalk);
  const QString name = TableNames()[seat];
  if (seconds > 0)
    talk->setText(QCoreApplication::translate("Program", "Ждём %1… %2:%3")
                      .arg(name)
                      .arg(seconds / 60)
                      .arg(seconds % 60, 2, 10, QLatin1Char('0')));
  else if (seconds == 0)
    talk->setText(QCoreApplication::translate("Program", "%1: пока играет компьютер").arg(name));
  else
    talk->clear();
  MainWindow::FitToText(talk);
}

void Program::ShowWhoDecides() {
  QLabel* status = mainWindow_->textLabel(TextId::Status);
  const int asked = AskedSeat(game_);
  // Once everything is shown: the game's own words for a person's turn are the host's.
  const bool friends =
      pump_->shown().Waiting == game_.Waiting && (PeopleElsewhere() >> asked & 1) != 0 && Hosting();
  if (friends) {
    whoDecides_ = QCoreApplication::translate("Program", "Решает %1…").arg(TableNames()[asked]);
    status->setText(whoDecides_);
  } else if (!whoDecides_.isEmpty() && status->text() == whoDecides_) {
    status->clear();
    whoDecides_.clear();
  }
}

void Program::MarkHosting() {
  const bool hosting = Hosting();
  const QString why =
      hosting ? QCoreApplication::translate(
                    "Program", "За столом с друзьями ход не отменяется: решение друга не вернуть.")
              : QString();
  playMenu_->undoAction()->setToolTip(why);
  playMenu_->undoAction()->setStatusTip(why);
  playMenu_->playForAllAction()->setEnabled(!hosting);
  // One table at a time: the member's own, or a friend's.
  playMenu_->joinAction()->setEnabled(openTable_ == nullptr);
  UpdateCommands();
}

}  // namespace drevik
