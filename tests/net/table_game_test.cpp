// Whole games between real processes on 127.0.0.1: drevik-table and two scripted friends
// (table_bot). The standings agree in all three; every view a friend got is the view of its
// seat in the host's game at that step, and no message names a card the seat may not know;
// a friend cut off mid-trick is waited for, stood in for and takes the seat back; a host killed
// mid-deal takes its game up again.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QRegularExpression>
#include <csignal>
#include <optional>
#include <set>

#include "game/view/seat_view.h"
#include "net/event_json.h"
#include "net/host_session.h"
#include "net/message.h"
#include "tests/card_text.h"
#include "tests/net/table_game.h"
#include "tests/net/table_process.h"

namespace drevik::net {
namespace {

class TableGame : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { EnsureApplication(); }
  QString Path(const char* name) const { return dir_.filePath(QLatin1String(name)); }
  QTemporaryDir dir_;
};

// The cards named anywhere in a message's text, as the game's texts name them ("10H", "QS").
std::set<int> CardsNamedIn(const QString& text) {
  static const QRegularExpression card(
      QStringLiteral(R"((?<![A-Za-z0-9])(10|9|J|Q|K|A)[SCDH](?![A-Za-z]))"));
  std::set<int> cards;
  for (auto match = card.globalMatch(text); match.hasNext();) {
    cards.insert(test::Num(match.next().captured(0).toStdString()));
  }
  return cards;
}

std::set<int> Nums(const CardList& cards) {
  std::set<int> nums;
  for (const Card& card : cards) {
    nums.insert(card.Num);
  }
  return nums;
}

// Checks every message one friend got against the host's journal: each view is the view of its
// seat in the host's game at its step, and no message names a card of another seat's hand or of
// the prikup still hidden, but for the cards the seat itself held in that deal and the prikup
// once shown. Returns the number of views checked.
int CheckWire(const QStringList& wire, const std::map<qint64, GameState>& journal) {
  // Each step's deal, the prikup each deal was dealt and what each seat held in it.
  std::map<qint64, int> dealOf;
  std::vector<std::set<int>> prikups;
  std::vector<std::array<std::set<int>, kSeats>> held;
  const GameState* before = nullptr;
  for (const auto& [step, game] : journal) {
    if (before == nullptr || (before->Waiting == Wait::Deal && game.Waiting != Wait::Deal)) {
      prikups.push_back(Nums(game.Prikup));
      held.emplace_back();
    }
    dealOf[step] = static_cast<int>(held.size()) - 1;
    for (int seat = 0; seat < kSeats; ++seat) {
      const std::set<int> hand = Nums(game.Hand(seat));
      held.back()[seat].insert(hand.begin(), hand.end());
    }
    before = &game;
  }
  // The cards the seat may not know after the step: the others' hands and the prikup still
  // hidden, but for the cards the seat itself held in that deal.
  const auto hidden = [&](qint64 step, int seat, const SeatView& seen) {
    const GameState& truth = journal.at(step);
    const int deal = dealOf[step];
    std::set<int> cards = Nums(truth.Prikup);
    for (int other = 0; other < kSeats; ++other) {
      if (other != seat) {
        const std::set<int> hand = Nums(truth.Hand(other));
        cards.insert(hand.begin(), hand.end());
      }
    }
    for (const int card : held[deal][seat]) {
      cards.erase(card);
    }
    if (!seen.Prikup.empty() || !seen.ShownPrikup.empty()) {
      for (const int card : prikups[deal]) {
        cards.erase(card);
      }
    }
    return cards;
  };
  int views = 0;
  int eventMessages = 0;
  std::optional<Events> coming;
  for (const QString& text : wire) {
    const auto read = ReadHostMessage(text.toUtf8());
    EXPECT_TRUE(std::holds_alternative<HostMessage>(read)) << text.toStdString();
    const auto* message = std::get_if<HostMessage>(&read);
    if (const Events* events = message != nullptr ? std::get_if<Events>(message) : nullptr) {
      coming = *events;
      ++eventMessages;
      continue;
    }
    const View* view = message != nullptr ? std::get_if<View>(message) : nullptr;
    if (view == nullptr) {
      EXPECT_TRUE(CardsNamedIn(text).empty()) << text.toStdString();
      continue;
    }
    if (!journal.contains(view->Step)) {
      ADD_FAILURE() << "a view of step " << view->Step << " the host never reached";
      continue;
    }
    const int seat = view->Seen.Seat;
    EXPECT_EQ(view->Seen, ViewOf(journal.at(view->Step), seat)) << "step " << view->Step;
    const std::set<int> secret = hidden(view->Step, seat, view->Seen);
    for (const int card : CardsNamedIn(text)) {
      EXPECT_EQ(secret.count(card), 0u)
          << "seat " << seat << " was sent card " << card << " at step " << view->Step;
    }
    // The step's events come just before its view and name no card the view may not.
    if (coming) {
      EXPECT_EQ(coming->Step, view->Step);
      for (const Event& event : coming->Seen) {
        for (const int card : EventCards(event)) {
          EXPECT_EQ(secret.count(card), 0u) << "seat " << seat << " was sent card " << card
                                            << " in an event of step " << view->Step;
        }
      }
      coming.reset();
    }
    ++views;
  }
  EXPECT_GT(eventMessages, views / 2);
  return views;
}

TEST_F(TableGame, TwoFriendsAndAClassicPlayerPlayAWholeGameAndAgreeOnTheStandings) {
  HeadlessTable host(dir_.path(), {"--seats", "friend,friend,classic", "--seed", "5"});
  ASSERT_NE(host.Port(), 0) << host.Log().toStdString();
  Bot vasya(host.Port(), QStringLiteral("Вася"), 1, Path("wire1"));
  Bot petya(host.Port(), QStringLiteral("Петя"), 2, Path("wire2"));
  ASSERT_TRUE(vasya.AwaitEnd());
  ASSERT_TRUE(petya.AwaitEnd());
  ASSERT_EQ(vasya.ExitCode(), 0);
  ASSERT_FALSE(vasya.Final().isEmpty());
  EXPECT_EQ(vasya.Final(), petya.Final());
  ASSERT_TRUE(host.AwaitLog(QStringLiteral("game over"))) << host.Log().toStdString();
  const QString hostFinal =
      host.Log().section(QStringLiteral("game over at decision "), 1).section('\n', 0, 0);
  EXPECT_EQ(QStringLiteral("final ") + hostFinal.section(QStringLiteral(": "), 1), vasya.Final());

  const auto journal = ReadJournal(Path("journal"));
  ASSERT_GT(journal.size(), 100u);
  EXPECT_GT(CheckWire(ReadLines(Path("wire1")), journal), 100);
  EXPECT_GT(CheckWire(ReadLines(Path("wire2")), journal), 100);
}

TEST_F(TableGame, AFriendCutOffMidTrickIsWaitedForStoodInForAndTakesTheSeatBack) {
  HeadlessTable host(dir_.path(),
                     {"--seats", "friend,friend,classic", "--seed", "11", "--absent-seconds", "1"});
  Bot vasya(host.Port(), QStringLiteral("Вася"), 3, Path("wire1"), 3);
  Bot petya(host.Port(), QStringLiteral("Петя"), 4, Path("wire2"));
  ASSERT_TRUE(vasya.AwaitEnd());
  ASSERT_TRUE(petya.AwaitEnd());
  ASSERT_FALSE(vasya.Final().isEmpty()) << host.Log().toStdString();
  EXPECT_EQ(vasya.Final(), petya.Final());
  const QString log = host.Log();
  EXPECT_TRUE(log.contains(QStringLiteral("ждём Вася 1 с"))) << log.toStdString();
  EXPECT_TRUE(log.contains(QStringLiteral("за Вася играет компьютер")));
  EXPECT_TRUE(log.contains(QStringLiteral("Вася вернулся")));
  // Петя saw the seconds run out, then Вася back, on the seat Вася had.
  const int seat = vasya.Seat();
  const QStringList wire = ReadLines(Path("wire2"));
  const auto at = [&](int seconds) {
    return wire.indexOf(QString::fromUtf8(Write(HostMessage{Absent{seat, seconds}})));
  };
  ASSERT_GE(at(1), 0);
  EXPECT_GT(at(0), at(1));
  EXPECT_GT(wire.lastIndexOf(QString::fromUtf8(Write(HostMessage{Absent{seat, -1}}))), at(0))
      << log.toStdString();
  const auto journal = ReadJournal(Path("journal"));
  EXPECT_GT(CheckWire(wire, journal), 100);
  EXPECT_GT(CheckWire(ReadLines(Path("wire1")), journal), 100);
}

TEST_F(TableGame, AHostKilledMidDealTakesItsGameUpAtTheLastDecision) {
  auto host = std::make_unique<HeadlessTable>(
      dir_.path(), QStringList{"--seats", "friend,friend,classic", "--seed", "21"});
  const quint16 port = host->Port();
  Bot vasya(port, QStringLiteral("Вася"), 5, Path("wire1"));
  Bot petya(port, QStringLiteral("Петя"), 6, Path("wire2"));
  // Mid-deal: a card has been played into the fourth trick or later.
  ASSERT_TRUE(Await(
      [&] {
        const auto journal = ReadJournal(Path("journal"));
        return journal.size() > 150 && journal.rbegin()->second.Waiting == Wait::Card;
      },
      30'000));
  ::kill(static_cast<pid_t>(host->Pid()), SIGKILL);
  host.reset();
  // The saved game is written before the journal's line: the kill may fall between the two, or
  // in the middle of the line.
  QString error;
  const auto saved = HostSession::Load(Path("table-game.json").toStdString(), &error);
  ASSERT_TRUE(saved) << error.toStdString();
  const auto before = ReadJournal(Path("journal"));
  ASSERT_GE(saved->Step, before.rbegin()->first);
  ASSERT_LE(saved->Step, before.rbegin()->first + 1);

  host = std::make_unique<HeadlessTable>(
      dir_.path(), QStringList{"--seats", "friend,friend,classic", "--seed", "99"}, port);
  ASSERT_EQ(host->Port(), port) << host->Log().toStdString();
  ASSERT_TRUE(
      host->AwaitLog(QStringLiteral("the table's game taken up at decision %1\n").arg(saved->Step)))
      << host->Log().toStdString();
  ASSERT_TRUE(vasya.AwaitEnd());
  ASSERT_TRUE(petya.AwaitEnd());
  ASSERT_FALSE(vasya.Final().isEmpty()) << host->Log().toStdString();
  EXPECT_EQ(vasya.Final(), petya.Final());
  ASSERT_TRUE(host->AwaitLog(QStringLiteral("game over")));
  // The game went on from the saved position: the next step's state follows from it.
  const auto journal = ReadJournal(Path("journal"));
  ASSERT_TRUE(journal.count(saved->Step + 1));
  if (before.count(saved->Step)) {
    EXPECT_EQ(StateText(before.at(saved->Step)), StateText(saved->Game));
  }
  EXPECT_GT(CheckWire(ReadLines(Path("wire1")), journal), 100);
}

// Stopped on purpose, the table tells each friend it is closed: they stop trying to come back
// (a killed host's friends keep trying, above), and the game stays saved for a table started
// again.
TEST_F(TableGame, AHostStoppedBySigtermTellsTheFriendsTheTableIsClosedAndTheyStopTrying) {
  HeadlessTable host(dir_.path(), {"--seats", "friend,friend,classic", "--seed", "8"});
  Bot vasya(host.Port(), QStringLiteral("Вася"), 3, Path("wire1"));
  Bot petya(host.Port(), QStringLiteral("Петя"), 4, Path("wire2"));
  ASSERT_TRUE(Await([&] { return ReadJournal(Path("journal")).size() > 40; }, 30'000))
      << host.Log().toStdString();
  ::kill(static_cast<pid_t>(host.Pid()), SIGTERM);
  ASSERT_TRUE(Await([&] { return host.Finished(); }, 10'000));
  EXPECT_EQ(host.ExitCode(), 0) << host.Log().toStdString();
  const QString closed = QString::fromUtf8(Write(HostMessage{Goodbye{Reason::TableClosed}}));
  for (Bot* person : {&vasya, &petya}) {
    // Far sooner than the two minutes a friend tries to reach a host that has gone.
    ASSERT_TRUE(person->AwaitEnd(10'000)) << "a friend still trying";
    EXPECT_EQ(person->ExitCode(), 1);
  }
  EXPECT_TRUE(ReadLines(Path("wire1")).contains(closed));
  EXPECT_TRUE(ReadLines(Path("wire2")).contains(closed));
  QString error;
  EXPECT_TRUE(HostSession::Load(Path("table-game.json").toStdString(), &error))
      << error.toStdString();
}

TEST_F(TableGame, ADamagedSavedGameStopsTheTableWithTheReasonAndIsLeftAsItWas) {
  const QByteArray damaged[] = {
      "garbage",
      R"({"version":2,"step":3,"names":["","",""],"state":"drevik5"})",
      R"({"version":1,"step":3,"names":["",""],"state":"drevik5"})",
      R"({"version":1,"step":3,"names":["","",""],"state":"drevik5 hands=9S|9S|9S"})",
  };
  for (const QByteArray& text : damaged) {
    QFile saved(Path("table-game.json"));
    ASSERT_TRUE(saved.open(QIODevice::WriteOnly | QIODevice::Truncate));
    saved.write(text);
    saved.close();
    HeadlessTable host(dir_.path(), {"--seats", "friend,friend,classic"});
    ASSERT_TRUE(Await([&] { return host.Finished(); })) << text.toStdString();
    EXPECT_TRUE(host.Log().contains(QStringLiteral("повреждена"))) << host.Log().toStdString();
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), text);
  }
}

// Sends the decision and waits for the host's answer to it: a refusal, or the next view.
Reason RefusalOf(Friend& person, const DecisionMessage& decision) {
  const std::size_t before = person.Received().size();
  person.Send(decision);
  Reason why = Reason::HostClosing;
  Await([&] {
    for (std::size_t i = before; i < person.Received().size(); ++i) {
      if (const auto* refused = std::get_if<Refused>(&person.Received()[i])) {
        why = refused->Why;
        return true;
      }
    }
    return person.Ended();
  });
  return why;
}

TEST_F(TableGame, DecisionsOutOfTurnForAnotherSeatOrWithACardNotHeldAreRefusedAndChangeNothing) {
  HeadlessTable host(dir_.path(), {"--seats", "friend,friend,classic", "--seed", "3"});
  Friend first(host.Port(), QStringLiteral("Вася"), kGamePassword);
  ASSERT_TRUE(first.Await<View>());
  Friend second(host.Port(), QStringLiteral("Петя"), kGamePassword);
  ASSERT_TRUE(second.Await<View>());
  Friend& dealer = first.Last<Welcome>()->Seat == 0 ? first : second;
  Friend& other = &dealer == &first ? second : first;
  const int otherSeat = other.Last<Welcome>()->Seat;
  const auto steps = [&] { return ReadJournal(Path("journal")).size(); };
  const std::size_t before = steps();

  // The first person deals: the other friend is not asked, and a deal names no card.
  EXPECT_EQ(RefusalOf(other, {otherSeat, Decision::Deal()}), Reason::NotAsked);
  EXPECT_EQ(RefusalOf(other, {0, Decision::Deal()}), Reason::NotYourSeat);
  EXPECT_EQ(RefusalOf(dealer, {0, Decision::Card(5)}), Reason::NotInWait);
  EXPECT_EQ(steps(), before);
  EXPECT_TRUE(other.Answers(1));

  // Played on up to a card to play, each friend bidding and declaring the least, never taking
  // a pass back; then a card the seat does not hold is refused.
  const auto choose = [](const std::vector<Decision>& choices) {
    for (const Decision& choice : choices) {
      if (choice.What != Decision::Kind::TakeBack &&
          !(choice.What == Decision::Kind::Answer && !choice.Ok)) {
        return choice;
      }
    }
    return choices.front();
  };
  bool refusedACard = false;
  for (int step = 0; step < 200 && !refusedACard; ++step) {
    for (Friend* person : {&first, &second}) {
      const View* view = person->Last<View>();
      if (view == nullptr || view->Seen.Asked != view->Seen.Seat || view->Seen.Choices.empty()) {
        continue;
      }
      const int seat = view->Seen.Seat;
      if (view->Seen.Waiting == Wait::Card) {
        const std::set<int> held = Nums(view->Seen.Hand);
        int notHeld = 1;
        while (held.count(notHeld)) {
          ++notHeld;
        }
        const std::size_t now = steps();
        EXPECT_EQ(RefusalOf(*person, {seat, Decision::Card(notHeld)}), Reason::NoSuchCard);
        EXPECT_EQ(steps(), now);
        refusedACard = true;
        break;
      }
      const qint64 at = view->Step;
      person->Send(DecisionMessage{seat, choose(view->Seen.Choices)});
      ASSERT_TRUE(Await([&] {
        const View* next = person->Last<View>();
        return next != nullptr && next->Step > at;
      }));
    }
  }
  EXPECT_TRUE(refusedACard);
  EXPECT_TRUE(first.Answers(2));
  EXPECT_TRUE(second.Answers(3));
}

}  // namespace
}  // namespace drevik::net
