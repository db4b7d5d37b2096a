// A friend's real window at a table hosted elsewhere: drevik-table as its own process on
// 127.0.0.1, a scripted friend (table_bot) at another seat, and the program played by the
// robot through «Игра → Сесть за стол…». At every moment the table shows what the friend's
// view says, no more: their own hand face up at the bottom, every other card face down but
// the open ones; the names at their seats; the standings as the bot and the host have them.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <array>
#include <csignal>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/friend_game.h"
#include "app/program.h"
#include "card/frame_pacer.h"
#include "card/hot_card.h"
#include "game/table/chair.h"
#include "game/table/show_event.h"
#include "game/text/state_text.h"
#include "history/history_db.h"
#include "history/history_load.h"
#include "net/protocol.h"
#include "tests/e2e/robot.h"
#include "tests/net/table_game.h"
#include "tests/temp_cwd.h"
#include "ui/deal_log_text.h"
#include "ui/join_dialog.h"
#include "ui/main_window.h"
#include "ui/play_menu.h"
#include "ui/widget_table.h"

namespace drevik::test {
namespace {

// The cards a view lets its seat see: its hand, the open desk cards, the prikup lying open or
// shown, the played cards and the last trick.
std::set<int> KnownCards(const SeatView& view) {
  std::set<int> known;
  for (const CardList* list :
       {&view.Hand, &view.Desk, &view.Prikup, &view.ShownPrikup, &view.Played, &view.LastTrick}) {
    for (const Card& k : *list) {
      if (k.Num != 0)
        known.insert(k.Num);
    }
  }
  return known;
}

// What the screen shows against the view: every card face up on the table is one the view
// lets the seat see (a stand-in for an unseen card is never shown), and each of the friend's
// own cards lies face up. Counts the cards checked.
int CheckScreen(Program& program, const SeatView& view) {
  const std::set<int> known = KnownCards(view);
  int checked = 0;
  for (int num = 1; num <= CardCount; ++num) {
    const HotCard* card = program.mainWindow().CardWidget(num);
    // Off the table (the pile, a deal not dealt) a card is nobody's to see.
    if (card == nullptr || !card->isVisible() || card->x() < 0 || card->y() < 0)
      continue;
    ++checked;
    if (card->CardState() == CardFace)
      EXPECT_EQ(known.count(num), 1u) << "card " << num << " face up, unseen by the seat";
  }
  for (const Card& k : view.Hand) {
    const HotCard* card = program.mainWindow().CardWidget(k.Num);
    EXPECT_TRUE(card != nullptr && card->isVisible() && card->CardState() == CardFace)
        << "own card " << int{k.Num} << " not shown face up, wait " << int(view.Waiting)
        << " visible " << (card && card->isVisible()) << " state "
        << (card ? int(card->CardState()) : -1) << " pos " << (card ? card->x() : 0) << ","
        << (card ? card->y() : 0) << " hand " << view.Hand.size() << " passcount "
        << int(view.PassCount) << " desk " << view.Desk.size();
  }
  return checked;
}

// Where each card lies on the friend's table, and which side up; the cards off it left out.
std::vector<std::array<int, 4>> CardsOnTable(Program& program) {
  std::vector<std::array<int, 4>> cards;
  for (int num = 1; num <= CardCount; ++num) {
    const HotCard* card = program.mainWindow().CardWidget(num);
    if (card != nullptr && card->isVisible())
      cards.push_back({num, card->x(), card->y(), card->CardState()});
  }
  return cards;
}

// The table the events of the whole game left is the one the final view draws afresh.
void CheckDrawnAsTheView(Program& program) {
  WidgetTable& table = program.table();
  ASSERT_TRUE(net::Await([&] { return !table.Busy(); }));
  const auto drawn = CardsOnTable(program);
  ShowPosition(table, program.view(), program.game());
  for (const Card& down : program.friendGame()->table().DownOnDesk)
    table.SetCardState(down.Num, CardBack);
  ASSERT_TRUE(net::Await([&] { return !table.Busy(); }));
  EXPECT_EQ(CardsOnTable(program), drawn);
  EXPECT_FALSE(drawn.empty());
}

struct Joining {
  bool asked = false;
  bool seated = false;
};

void Join(Program& program, quint16 port, Joining& joining) {
  joining.asked = true;
  program.playMenu().joinAction()->trigger();
  JoinDialog& dialog = program.joinDialog();
  dialog.hostField()->setText(QStringLiteral("127.0.0.1"));
  dialog.portField()->setValue(port);
  dialog.passwordField()->setText(net::kGamePassword);
  dialog.joinButton()->click();
}

TEST(FriendTable, AFriendsWindowPlaysAWholeGameBesideABotAndAgreesOnTheStandings) {
  FramePacer::SetEnabled(false);
  TempCwd cwd;
  QTemporaryDir dir;
  net::HeadlessTable host(dir.path(), {"--seats", "friend,friend,classic", "--seed", "5"});
  ASSERT_NE(host.Port(), 0) << host.Log().toStdString();
  net::Bot bot(host.Port(), QStringLiteral("Вася"), 1, dir.filePath("wire1"));
  // Seated before the window joins, so that every screen names both friends and the bot hears
  // every line said: a loaded machine can start the bot later than the window.
  ASSERT_TRUE(host.AwaitLog(QStringLiteral("Вася садится"))) << host.Log().toStdString();
  auto program = std::make_unique<Program>(7);
  Joining joining;
  int screens = 0, cards = 0, seat = -1, said = 0, hints = 0, withEvents = 0;
  bool comparedToTheView = false;
  std::set<std::string> heard;
  Robot::Plan plan;
  plan.dealsToFinish = 0;
  plan.maxTicks = 400000;
  plan.watch = [&](Program& p) {
    if (!joining.asked && QApplication::activeModalWidget() == nullptr && p.mainWindow().HasCards())
      Join(p, host.Port(), joining);
    FriendGame* game = p.friendGame();
    if (game == nullptr || !game->HasView())
      return;
    joining.seated = true;
    const SeatView& view = game->view();
    seat = view.Seat;
    // Two lines said early in the game: a short one and one past the limit, cut to it.
    // Said in the bidding, a line stays in every view until the deal ends: a line said between
    // deals would go with the next deal's first view, perhaps before this window looked.
    if (said < 2 && view.Waiting == Wait::Bid) {
      auto* chat = p.mainWindow().findChild<QLineEdit*>(QStringLiteral("chatLine"));
      ASSERT_NE(chat, nullptr);
      EXPECT_TRUE(chat->isVisible());
      chat->setText(said == 0 ? QStringLiteral("Привет всем, сдаю!") : QString(400, QChar(u'я')));
      emit chat->returnPressed();
      ++said;
    }
    // The hint from the view, when it asks; the last trick once one was taken.
    if (game->Asked() && view.Waiting == Wait::Card && hints < 5 &&
        QApplication::activeModalWidget() == nullptr) {
      p.playMenu().hintAction()->trigger();
      hints += p.mainWindow()
                       .textLabel(TextId::Status)
                       ->text()
                       .startsWith(QStringLiteral("Подсказка: ходи"))
                   ? 1
                   : 0;
    }
    EXPECT_EQ(p.playMenu().lastTrickAction()->isEnabled(), view.LastTrick.size() == SeatCount);
    EXPECT_FALSE(p.playMenu().undoAction()->isEnabled());
    for (const std::string& line : view.Said) {
      heard.insert(line);
      EXPECT_TRUE(
          DealLogLines(view.Log, view.Said).join('\n').contains(QString::fromStdString(line)));
    }
    cards += CheckScreen(p, view);
    ++screens;
    withEvents += game->Events().empty() ? 0 : 1;
    EXPECT_EQ(p.game().Hand(Human).size(), view.Hand.size());
    EXPECT_EQ(p.mainWindow().playerName()->text(), QStringLiteral("Тестер"));
    // The host names its computer's seat.
    EXPECT_EQ(p.mainWindow().leftName()->text() + p.mainWindow().rightName()->text(),
              view.Seat == 0 ? QStringLiteral("ВасяКлассик") : QStringLiteral("КлассикВася"));
  };
  plan.pauseWhen = [&](Program& p) { return joining.asked && p.friendGame() == nullptr; };
  plan.closeWhen = [&](Program& p) {
    // Over before its first deal too: over once its sheet has rows.
    const bool over = p.friendGame() != nullptr && p.friendGame()->HasView() &&
                      p.friendGame()->view().GameOver && !p.friendGame()->view().Sheet.empty();
    if (over && !std::exchange(comparedToTheView, true))
      CheckDrawnAsTheView(p);
    return over;
  };
  Robot robot(*program, plan);
  program->Start();
  ASSERT_TRUE(net::Await([&] { return robot.closed(); }, 120'000)) << host.Log().toStdString();
  EXPECT_FALSE(robot.stuck());
  ASSERT_TRUE(bot.AwaitEnd());
  ASSERT_TRUE(joining.seated);
  EXPECT_GT(screens, 100);
  // The cards moved as the host's events moved them, nearly every step.
  EXPECT_GT(withEvents, screens / 2);
  EXPECT_TRUE(comparedToTheView);
  EXPECT_GT(cards, 1000);
  EXPECT_EQ(hints, 5);
  // Both lines reached the host and came back in the deal's log; the second cut to the limit.
  EXPECT_EQ(heard.count("Привет всем, сдаю!"), 1u);
  EXPECT_EQ(heard.count(QString(net::kMaxChatChars, QChar(u'я')).toStdString()), 1u);
  QFile wire(dir.filePath("wire1"));
  ASSERT_TRUE(wire.open(QIODevice::ReadOnly));
  EXPECT_TRUE(QString::fromUtf8(wire.readAll()).contains(QStringLiteral("Привет всем, сдаю!")));
  // The bot's last view and the window's agree on the standings (the bot names seats 0, 1, 2).
  const QStringList scores = bot.Final().split(' ');
  ASSERT_EQ(scores.size(), 4) << bot.Final().toStdString();
  const GameState& shown = program->game();
  for (int at = 0; at < SeatCount; ++at) {
    EXPECT_EQ(scores[at + 1].toInt(), shown.Score(TurnedSeat(at, seat)).Score) << "seat " << at;
  }
  // The member's own history holds the game: a deal for each row of the sheet, the game won
  // or lost, with its result in the club.
  const auto rows = static_cast<int>(shown.Sheet.size());
  const bool won = shown.Score(Human).Score >= 1000;
  program.reset();
  const LoadedHistory history = LoadHistory(HistoryFile, "Тестер", {});
  ASSERT_FALSE(history.Trouble) << *history.Trouble;
  EXPECT_EQ(history.Counted.Deals, rows);
  ASSERT_EQ(history.History.Games.size(), 1u);
  int played = 0, wins = 0;
  for (const GameTally& games : history.Counted.Games) {
    played += games.Played;
    wins += games.Won;
  }
  EXPECT_EQ(played, 1);
  EXPECT_EQ(wins, won ? 1 : 0);
  // Kept as a game against people, each deal and the game, as the host keeps it: another
  // friend sat at the table (the view's people, turned to the chair).
  for (const DealRecord& deal : history.History.Games.front().Deals) {
    EXPECT_EQ(deal.Against, Opponents::People);
  }
  EXPECT_EQ(history.Counted.Games[static_cast<std::size_t>(Opponents::People)].Played, 1);
}

// A friend cut off mid-trick is waited for on the window's table too; the host killed mid-deal
// is told as gone and tried again, and once it is back the window draws the very position the
// host took up, and plays on.
TEST(FriendTable, TheCountdownTheHostGoneAndTheComeBackAreDrawn) {
  FramePacer::SetEnabled(false);
  TempCwd cwd;
  QTemporaryDir dir;
  const QStringList options{"--seats", "friend,friend,classic", "--seed",
                            "9",       "--absent-seconds",      "2"};
  auto host = std::make_unique<net::HeadlessTable>(dir.path(), options);
  const quint16 port = host->Port();
  ASSERT_NE(port, 0) << host->Log().toStdString();
  net::Bot bot(port, QStringLiteral("Вася"), 3, dir.filePath("wire1"), 1);
  Program program(7);
  Joining joining;
  bool countdown = false, gone = false, back = false;
  qint64 killedAt = -1;
  Robot::Plan plan;
  plan.dealsToFinish = 0;
  plan.maxTicks = 400000;
  plan.watch = [&](Program& p) {
    if (!joining.asked && QApplication::activeModalWidget() == nullptr && p.mainWindow().HasCards())
      Join(p, port, joining);
    FriendGame* game = p.friendGame();
    if (game == nullptr || !game->HasView())
      return;
    const SeatView& view = game->view();
    countdown =
        countdown || p.mainWindow().message2()->text().startsWith(QStringLiteral("Ждём Вася…"));
    // Once Вася is back and a few tricks are played: the host killed.
    if (killedAt < 0 && countdown && view.TrickNo >= 4 && view.Waiting == Wait::Card) {
      killedAt = game->Step();
      ::kill(static_cast<pid_t>(host->Pid()), SIGKILL);
      host.reset();
    }
    if (killedAt >= 0 && !gone &&
        p.mainWindow()
            .textLabel(TextId::Status)
            ->text()
            .startsWith(QStringLiteral("Хозяин стола пропал"))) {
      gone = true;
      host = std::make_unique<net::HeadlessTable>(dir.path(), options, port);
    }
    if (gone && !back && game->TableName().size() > 0 && game->Step() >= killedAt &&
        p.mainWindow().textLabel(TextId::Status)->text().isEmpty()) {
      back = true;
      CheckScreen(p, view);
      EXPECT_EQ(p.game().Hand(Human).size(), view.Hand.size());
    }
  };
  plan.pauseWhen = [&](Program& p) { return joining.asked && p.friendGame() == nullptr; };
  plan.closeWhen = [&](Program& p) {
    return back && p.friendGame() != nullptr && p.friendGame()->Step() > killedAt + 3;
  };
  Robot robot(program, plan);
  program.Start();
  ASSERT_TRUE(net::Await([&] { return robot.closed(); }, 60'000))
      << "countdown " << countdown << " gone " << gone << " back " << back;
  EXPECT_TRUE(countdown);
  EXPECT_TRUE(gone);
  EXPECT_TRUE(back);
}

// Joined in the middle of a deal at the screen and left in the middle of the table's: the game
// put aside comes back exactly as it was and plays on; the host sees the friend go.
TEST(FriendTable, LeavingTheTableBringsBackTheGameAsideAsItWas) {
  FramePacer::SetEnabled(false);
  TempCwd cwd;
  QTemporaryDir dir;
  net::HeadlessTable host(dir.path(), {"--seats", "friend,friend,classic", "--seed", "3"});
  ASSERT_NE(host.Port(), 0) << host.Log().toStdString();
  net::Bot bot(host.Port(), QStringLiteral("Вася"), 5, dir.filePath("wire1"));
  Program program(11);
  Joining joining;
  std::string aside;
  bool left = false, playedOn = false;
  Robot::Plan plan;
  plan.dealsToFinish = 0;
  plan.watch = [&](Program& p) {
    // The game at the screen in its first trick: put aside for the table.
    if (!joining.asked && QApplication::activeModalWidget() == nullptr &&
        p.game().Waiting == Wait::Card && p.shown().Waiting == Wait::Card) {
      aside = StateText(p.game());
      Join(p, host.Port(), joining);
      return;
    }
    FriendGame* game = p.friendGame();
    if (!left && game != nullptr && game->HasView() && game->view().TrickNo >= 2) {
      left = true;
      p.playMenu().leaveAction()->trigger();
      EXPECT_EQ(StateText(p.game()), aside);
      EXPECT_FALSE(p.playMenu().leaveAction()->isEnabled());
      EXPECT_TRUE(p.playMenu().joinAction()->isEnabled());
      EXPECT_EQ(p.mainWindow().windowTitle(), QStringLiteral("Drevik"));
    }
    playedOn = playedOn || (left && StateText(p.game()) != aside);
  };
  plan.pauseWhen = [&](Program& p) { return joining.asked && !left && p.friendGame() == nullptr; };
  plan.closeWhen = [&](Program&) { return playedOn; };
  Robot robot(program, plan);
  program.Start();
  ASSERT_TRUE(net::Await([&] { return robot.closed(); }, 60'000)) << host.Log().toStdString();
  EXPECT_TRUE(left);
  EXPECT_TRUE(host.AwaitLog(QStringLiteral("ждём Тестер")));
}

// The host stops its table on purpose (drevik-table stopped by SIGTERM) in the table's second
// trick: the window does not try to come back; it says the host closed the table and the game
// put aside when the friend sat down is back as it was.
TEST(FriendTable, TheHostClosingTheTableIsSaidAndTheGameAsideComesBack) {
  FramePacer::SetEnabled(false);
  TempCwd cwd;
  QTemporaryDir dir;
  net::HeadlessTable host(dir.path(), {"--seats", "friend,friend,classic", "--seed", "5"});
  ASSERT_NE(host.Port(), 0) << host.Log().toStdString();
  net::Bot bot(host.Port(), QStringLiteral("Вася"), 7, dir.filePath("wire1"));
  Program program(13);
  Joining joining;
  std::string aside;
  bool stopped = false, tried = false, back = false;
  Robot::Plan plan;
  plan.dealsToFinish = 0;
  plan.watch = [&](Program& p) {
    if (!joining.asked && QApplication::activeModalWidget() == nullptr &&
        p.game().Waiting == Wait::Card && p.shown().Waiting == Wait::Card &&
        p.game().Turn == Human) {
      aside = StateText(p.game());
      Join(p, host.Port(), joining);
      return;
    }
    FriendGame* game = p.friendGame();
    if (!stopped && game != nullptr && game->HasView() && game->view().TrickNo >= 2) {
      stopped = true;
      ::kill(static_cast<pid_t>(host.Pid()), SIGTERM);
    }
    // Back at once, before the own game goes on: the member is to play in it.
    if (stopped && !back && game == nullptr) {
      back = true;
      EXPECT_EQ(StateText(p.game()), aside);
    }
    tried = tried || p.mainWindow()
                         .textLabel(TextId::Status)
                         ->text()
                         .startsWith(QStringLiteral("Хозяин стола пропал"));
  };
  // Nothing clicked from the stop until the game aside is seen back: a click meant for the
  // table would land in it.
  plan.pauseWhen = [&](Program& p) {
    return (joining.asked && !stopped && p.friendGame() == nullptr) || (stopped && !back);
  };
  // Once the message has been answered and the own game has gone on from where it stood.
  plan.closeWhen = [&](Program& p) {
    return back && QApplication::activeModalWidget() == nullptr && StateText(p.game()) != aside;
  };
  Robot robot(program, plan);
  program.Start();
  ASSERT_TRUE(net::Await([&] { return robot.closed(); }, 60'000)) << host.Log().toStdString();
  const std::string told =
      "message Хозяин закрыл стол: игра за столом окончена. Твоя игра снова на экране, с того же "
      "места.";
  EXPECT_NE(std::find(robot.log().begin(), robot.log().end(), told), robot.log().end());
  EXPECT_TRUE(back);
  EXPECT_FALSE(tried) << "the window tried to come back to a table closed on purpose";
  EXPECT_TRUE(program.playMenu().joinAction()->isEnabled());
  EXPECT_FALSE(program.playMenu().leaveAction()->isEnabled());
  EXPECT_EQ(program.mainWindow().windowTitle(), QStringLiteral("Drevik"));
}

}  // namespace
}  // namespace drevik::test
