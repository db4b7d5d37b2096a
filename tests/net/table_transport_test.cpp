// The transport between real processes on 127.0.0.1: the host (table_host_program) and friends
// in this process. Sitting down, the password, the limits, and hostile clients each refused
// with their reason while the friends already seated go on unaffected.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTcpSocket>

#include "net/protocol.h"
#include "net/reason.h"
#include "tests/net/table_process.h"

namespace drevik::net {
namespace {

// Drives a separate host process with friends living in this process, whose sockets are served
// while an Await runs Qt's loop, so whatever a test expects next has to be waited for. What a
// friend was told is read from its last message of a type, and what the host did from its log.
// Several tests keep one friend seated while another connection misbehaves, then ping the host for
// that friend to show it is still served.
class TableTransport : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { EnsureApplication(); }
};

TEST_F(TableTransport, FriendsSitDownInTurnAndAFourthFindsTheTableFull) {
  TableProcess host;
  ASSERT_NE(host.Port(), 0);
  Friend vasya(host.Port(), QStringLiteral("Вася"));
  ASSERT_TRUE(vasya.Await<Welcome>()) << vasya.Failure().toStdString();
  EXPECT_EQ(vasya.Last<Welcome>()->Seat, 1);
  EXPECT_EQ(vasya.Last<Welcome>()->Table, QStringLiteral("Хозяин"));
  // Вася has been welcomed before Петя connects, which is what makes seats 1 and 2 predictable
  // here.
  Friend petya(host.Port(), QStringLiteral("Петя"));
  ASSERT_TRUE(petya.Await<Welcome>());
  EXPECT_EQ(petya.Last<Welcome>()->Seat, 2);
  const std::array<QString, kSeats> names = {QStringLiteral("Хозяин"), QStringLiteral("Вася"),
                                             QStringLiteral("Петя")};
  EXPECT_EQ(petya.Last<Welcome>()->Names, names);
  // Вася's Welcome came before Петя sat down, so the full list of names reaches him in a later
  // Seats message. An earlier Seats may still lack Петя, hence the wait for matching names and not
  // just for the message.
  ASSERT_TRUE(Await([&] { return vasya.Last<Seats>() && vasya.Last<Seats>()->Names == names; }));

  Friend late(host.Port(), QStringLiteral("Коля"));
  ASSERT_TRUE(late.AwaitEnd());
  EXPECT_EQ(late.Failure(), ReasonText(Reason::TableFull));
  // The table is just as full as it was for Коля, yet a name already connected gets NameTaken: the
  // name decides before the lack of seats does.
  Friend twin(host.Port(), QStringLiteral("Вася"));
  ASSERT_TRUE(twin.AwaitEnd());
  EXPECT_EQ(twin.Failure(), ReasonText(Reason::NameTaken));
  EXPECT_TRUE(vasya.Answers(1));
  EXPECT_TRUE(petya.Answers(2));
}

TEST_F(TableTransport, AFriendWhoLeftTakesTheSameSeatBackByName) {
  TableProcess host;
  auto vasya = std::make_unique<Friend>(host.Port(), QStringLiteral("Вася"));
  ASSERT_TRUE(vasya->Await<Welcome>());
  Friend petya(host.Port(), QStringLiteral("Петя"));
  ASSERT_TRUE(petya.Await<Welcome>());
  vasya->Close();
  // Without this wait the second Вася could arrive while the host still counts the first as
  // connected, and be refused with NameTaken.
  ASSERT_TRUE(Await([&] { return petya.Last<Seats>() && !petya.Last<Seats>()->Connected[1]; }));
  EXPECT_EQ(petya.Last<Seats>()->Names[1], QStringLiteral("Вася"));

  // The seat left by Вася is still held under his name, so a new name finds no place although one
  // friend is away.
  Friend stranger(host.Port(), QStringLiteral("Коля"));
  ASSERT_TRUE(stranger.AwaitEnd());
  EXPECT_EQ(stranger.Failure(), ReasonText(Reason::TableFull));
  vasya = std::make_unique<Friend>(host.Port(), QStringLiteral("Вася"));
  ASSERT_TRUE(vasya->Await<Welcome>());
  EXPECT_EQ(vasya->Last<Welcome>()->Seat, 1);
  // No null check is needed: a Seats message was already seen above, and a Friend's received
  // messages are not dropped.
  ASSERT_TRUE(Await([&] { return petya.Last<Seats>()->Connected[1]; }));
}

TEST_F(TableTransport, AChatLineReachesEveryoneWithTheSeatItCameFrom) {
  TableProcess host;
  Friend vasya(host.Port(), QStringLiteral("Вася"));
  Friend petya(host.Port(), QStringLiteral("Петя"));
  ASSERT_TRUE(vasya.Await<Welcome>());
  ASSERT_TRUE(petya.Await<Welcome>());
  const QString line = QStringLiteral("Сдавай, не тяни");
  // Seat 0 is the host's, not the sender's. The line must come out with the seat the host gave
  // this connection; as the two friends join without waiting for each other, that seat is read
  // from the Welcome.
  vasya.Send(ChatLine{0, line});
  ASSERT_TRUE(petya.Await<ChatLine>());
  EXPECT_EQ(*petya.Last<ChatLine>(), (ChatLine{vasya.Last<Welcome>()->Seat, line}));
  // The sender gets the line back from the host as well.
  ASSERT_TRUE(vasya.Await<ChatLine>());
}

TEST_F(TableTransport, AWrongPasswordIsRefusedPlainlyAndTheAddressWaitsLongerEachTime) {
  TableProcess host;
  Friend seated(host.Port(), QStringLiteral("Вася"));
  ASSERT_TRUE(seated.Await<Welcome>());
  // Four failures give three logged waits: none before the first handshake, then 250, 500 and 1000
  // ms before the second, third and fourth. Changing this number means changing the list of waits
  // below.
  constexpr int kGuesses = 4;
  for (int guess = 0; guess < kGuesses; ++guess) {
    Friend guesser(host.Port(), QStringLiteral("Петя"), QStringLiteral("угадаю %1").arg(guess));
    // The limit is longer than the default because the host holds back handshakes from an address
    // that has failed before.
    ASSERT_TRUE(guesser.AwaitEnd(15'000)) << guess;
    EXPECT_FALSE(guesser.Last<Welcome>());
    EXPECT_EQ(guesser.Failure(),
              QStringLiteral("Стол не принял пароль: пароль неверный или по этому адресу другой "
                             "стол."));
    // The count in the log goes on from one guesser to the next, from 1 to 4, though each is a new
    // connection: it belongs to the address.
    ASSERT_TRUE(host.AwaitLog(QStringLiteral("неудачное рукопожатие (%1 подряд)").arg(guess + 1)));
  }
  // The waits the host logged before each handshake after the first failure.
  for (const int ms : {250, 500, 1000}) {
    EXPECT_EQ(host.LogCount(QStringLiteral("рукопожатие ждёт %1 мс").arg(ms)), 1) << ms;
  }
  EXPECT_TRUE(seated.Answers(1));
}

TEST_F(TableTransport, ManyWrongPasswordsAtOnceAreAllRefusedAndTheSeatedFriendPlaysOn) {
  TableProcess host;
  Friend seated(host.Port(), QStringLiteral("Вася"));
  ASSERT_TRUE(seated.Await<Welcome>());
  constexpr int kGuessers = 12;
  // Held by pointer because a Friend's signal handlers capture its address, so it must not move
  // when the vector grows.
  std::vector<std::unique_ptr<Friend>> guessers;
  for (int guess = 0; guess < kGuessers; ++guess) {
    // The loop does not wait between guessers, so their connections overlap. The capacity is 5 and
    // the seated friend holds one place, which leaves four for twelve guessers at a time.
    guessers.push_back(std::make_unique<Friend>(host.Port(), QStringLiteral("Петя"),
                                                QStringLiteral("угадаю %1").arg(guess)));
  }
  // Some find the table full, the others fail their handshake; none sits down.
  ASSERT_TRUE(Await(
      [&] {
        return std::all_of(guessers.begin(), guessers.end(),
                           [](const auto& guesser) { return guesser->Ended(); });
      },
      60'000));
  for (const auto& guesser : guessers) {
    EXPECT_FALSE(guesser->Last<Welcome>());
    EXPECT_FALSE(guesser->Failure().isEmpty());
  }
  EXPECT_GT(host.LogCount(QStringLiteral("неудачное рукопожатие")), 0);
  EXPECT_GT(host.LogCount(QStringLiteral("стол полон")), 0);
  EXPECT_TRUE(seated.Answers(1));
}

TEST_F(TableTransport, AnotherTableAtAKnownAddressIsToldApart) {
  TableProcess host(QStringLiteral("12"), 5, QStringLiteral("fedcba9876543210"));
  // The password is right and only the remembered table id differs, so the failure must name
  // another table and not a wrong password.
  Friend moved(host.Port(), QStringLiteral("Вася"), kPassword, kTableId);
  ASSERT_TRUE(moved.AwaitEnd());
  EXPECT_EQ(moved.Failure(),
            QStringLiteral("По этому адресу теперь другой стол, не тот, за которым ты сидел."));
  // The same name with the id this host really has is let in, which shows that the mismatch alone
  // caused the refusal.
  Friend first(host.Port(), QStringLiteral("Вася"), kPassword, QStringLiteral("fedcba9876543210"));
  EXPECT_TRUE(first.Await<Welcome>());
}

TEST_F(TableTransport, GarbageBytesEndInAFailedHandshake) {
  TableProcess host;
  Friend seated(host.Port(), QStringLiteral("Вася"));
  ASSERT_TRUE(seated.Await<Welcome>());
  // The last sample gives its length, 10, because it holds a zero byte: read as a C string it
  // would end after three bytes.
  const QByteArray garbages[] = {
      QByteArray("GET /drevik HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"),
      QByteArray(4096, '\xff'),
      QByteArray("\x16\x03\x01\x00\x05hello", 10),
  };
  for (const QByteArray& garbage : garbages) {
    QTcpSocket raw;
    raw.connectToHost(QHostAddress::LocalHost, host.Port());
    ASSERT_TRUE(Await([&] { return raw.state() == QAbstractSocket::ConnectedState; }));
    raw.write(garbage);
    // This side does not close the socket, so reaching the unconnected state means the host hung
    // up.
    ASSERT_TRUE(Await([&] { return raw.state() == QAbstractSocket::UnconnectedState; }, 15'000));
  }
  // The count reaches 3 only if each of the three samples was taken as a failed handshake.
  EXPECT_TRUE(host.AwaitLog(QStringLiteral("неудачное рукопожатие (3 подряд)"), 15'000));
  EXPECT_TRUE(seated.Answers(1));
}

TEST_F(TableTransport, ConnectionsBeyondTheCapacityAreClosedAtOnce) {
  constexpr int kCapacity = 3;
  TableProcess host(QStringLiteral("12"), kCapacity);
  Friend seated(host.Port(), QStringLiteral("Вася"));
  ASSERT_TRUE(seated.Await<Welcome>());
  // Silent connections that never start their handshake hold the other places.
  std::vector<std::unique_ptr<QTcpSocket>> silent;
  // The seated friend has one of the three places, so silent sockets 0 and 1 fill the rest and
  // socket 2 is the fourth connection, one too many.
  for (int place = 0; place < kCapacity; ++place) {
    silent.push_back(std::make_unique<QTcpSocket>());
    silent.back()->connectToHost(QHostAddress::LocalHost, host.Port());
    // The one beyond the capacity may be closed before this side has seen it connected.
    ASSERT_TRUE(Await([&] {
      const QAbstractSocket::SocketState state = silent.back()->state();
      return state == QAbstractSocket::ConnectedState ||
             (place == kCapacity - 1 && state == QAbstractSocket::UnconnectedState);
    }));
  }
  // The 3 in the text is the capacity and must change together with kCapacity.
  ASSERT_TRUE(host.AwaitLog(QStringLiteral("стол полон (3 соединений)")));
  EXPECT_TRUE(Await([&] { return silent.back()->state() == QAbstractSocket::UnconnectedState; }));
  EXPECT_TRUE(seated.Answers(1));
}

struct Hostile {
  // Not just a label for failures: the loop below compares it to decide whether a hello goes
  // first, so renaming the nonexistent card's row changes what that row tests.
  const char* Name;
  QString Text;
  Reason Why;
};

TEST_F(TableTransport, AnInvalidMessageEndsThatConnectionWithItsReason) {
  TableProcess host;
  Friend seated(host.Port(), QStringLiteral("Вася"));
  ASSERT_TRUE(seated.Await<Welcome>());
  const QString hello = QString::fromUtf8(Write(Hello{QStringLiteral("Петя")}));
  // Rows that expect something other than Version must carry the version the host accepts, here 2,
  // or they would be refused for their version first. The card row names seat 2 because Вася holds
  // seat 1 and Петя gets the other.
  const Hostile cases[] = {
      {"garbage", QStringLiteral("\u0001\u0002 not json"), Reason::NotJson},
      {"old version", QStringLiteral(R"({"type":"hello","version":0,"name":"Петя"})"),
       Reason::Version},
      {"unknown type", QStringLiteral(R"({"type":"state","version":2})"), Reason::BadType},
      {"decision before hello", QString::fromUtf8(Write(DecisionMessage{1, Decision::Card(5)})),
       Reason::OutOfOrder},
      {"hello without a name", QStringLiteral(R"({"type":"hello","version":2})"), Reason::BadField},
      {"a card that does not exist",
       QStringLiteral(R"({"type":"decision","version":2,"seat":2,"kind":"card","value":99})"),
       Reason::BadField},
      {"hello twice", hello, Reason::OutOfOrder},
  };
  for (const Hostile& hostile : cases) {
    RawFriend raw(host.Port());
    ASSERT_TRUE(raw.Connected()) << hostile.Name << host.Log().toStdString();
    // Two rows expect OutOfOrder, but only the repeated hello needs one sent before it. Comparing
    // the text keeps the decision before hello as the first message on its connection.
    const bool seatedFirst = hostile.Why == Reason::OutOfOrder && hostile.Text == hello;
    if (seatedFirst || std::string_view(hostile.Name) == "a card that does not exist") {
      raw.SendText(hello);
    }
    raw.SendText(hostile.Text);
    ASSERT_TRUE(raw.AwaitEnd()) << hostile.Name;
    // For the rows that sat down first, the host's earlier messages are passed over in the search
    // for its goodbye.
    EXPECT_EQ(raw.GoodbyeReason(), ReasonCode(hostile.Why)) << hostile.Name;
    EXPECT_TRUE(seated.Answers(1)) << hostile.Name;
  }
}

TEST_F(TableTransport, AnOldVersionIsToldSoInWords) {
  TableProcess host;
  RawFriend old(host.Port());
  ASSERT_TRUE(old.Connected());
  old.SendText(QStringLiteral(R"({"type":"hello","version":0,"name":"Петя"})"));
  ASSERT_TRUE(old.AwaitEnd());
  // One text means the goodbye came with no welcome before it; the check also guards the index
  // below.
  ASSERT_EQ(old.Texts().size(), 1);
  // The goodbye carries its text, for a client too old or too new to know the code.
  EXPECT_TRUE(old.Texts()[0].contains(ReasonText(Reason::Version))) << old.Texts()[0].toStdString();
}

TEST_F(TableTransport, AFrameOverTheLimitABinaryFrameAndAFloodEachEndTheirConnection) {
  TableProcess host;
  Friend seated(host.Port(), QStringLiteral("Вася"));
  ASSERT_TRUE(seated.Await<Welcome>());

  RawFriend big(host.Port());
  ASSERT_TRUE(big.Connected());
  // The letters are ASCII, so the text is exactly one byte over the limit in UTF-8.
  big.SendText(QString(kMaxMessageBytes + 1, QChar('x')));
  ASSERT_TRUE(big.AwaitEnd());
  // Here the WebSocket close code is checked, not a goodbye message as for the binary frame below.
  EXPECT_EQ(big.CloseCode(), QWebSocketProtocol::CloseCodeTooMuchData);

  RawFriend binary(host.Port());
  ASSERT_TRUE(binary.Connected());
  binary.SendBinary(QByteArray("\x01\x02\x03"));
  ASSERT_TRUE(binary.AwaitEnd());
  EXPECT_EQ(binary.GoodbyeReason(), ReasonCode(Reason::NotText));

  Friend flooder(host.Port(), QStringLiteral("Петя"));
  ASSERT_TRUE(flooder.Await<Welcome>());
  constexpr int kFlood = 200;
  for (int id = 0; id < kFlood; ++id) {
    // All 200 pings are handed over before the loop runs again, so they reach the host as a burst.
    flooder.Send(Ping{id});
  }
  ASSERT_TRUE(flooder.AwaitEnd());
  EXPECT_EQ(flooder.Failure(), ReasonText(Reason::Flood));
  // Had the host answered the whole burst before closing, there would be 200 pongs; fewer shows it
  // stopped partway.
  EXPECT_LT(std::count_if(flooder.Received().begin(), flooder.Received().end(),
                          [](const HostMessage& m) { return std::holds_alternative<Pong>(m); }),
            kFlood);
  EXPECT_TRUE(seated.Answers(1));
}

TEST_F(TableTransport, ADecisionForAnotherSeatIsRefusedAndTheConnectionStays) {
  TableProcess host;
  Friend vasya(host.Port(), QStringLiteral("Вася"));
  ASSERT_TRUE(vasya.Await<Welcome>());
  vasya.Send(DecisionMessage{2, Decision::Card(5)});
  ASSERT_TRUE(vasya.Await<Refused>());
  // Unlike a malformed message, a well-formed decision for the wrong seat costs only a refusal.
  EXPECT_EQ(vasya.Last<Refused>()->Why, Reason::NotYourSeat);
  EXPECT_TRUE(vasya.Answers(1));
  vasya.Send(DecisionMessage{1, Decision::Card(5)});
  // Kind 2 is the number of the Card kind as the host program prints it, so reordering that enum
  // changes this text.
  EXPECT_TRUE(host.AwaitLog(QStringLiteral("decision of seat 1: kind 2 value 5")));
  // One connection's messages arrive in order, so with seat 1's decision logged, seat 2's would
  // already be there had it been taken.
  EXPECT_FALSE(host.Log().contains(QStringLiteral("decision of seat 2")));
}

// The host acts on a seat's decision a little later; the same decision sent again meanwhile is
// refused as not asked, and is taken once.
TEST_F(TableTransport, ADecisionSentTwiceBeforeTheHostAnswersIsTakenOnce) {
  TableProcess host;
  Friend vasya(host.Port(), QStringLiteral("Вася"));
  ASSERT_TRUE(vasya.Await<Welcome>());
  vasya.Send(DecisionMessage{1, Decision::Card(7)});
  // The host program answers a decision after 300 ms, so the copy arrives while the first is still
  // pending.
  vasya.Send(DecisionMessage{1, Decision::Card(7)});
  ASSERT_TRUE(vasya.Await<Refused>());
  EXPECT_EQ(vasya.Last<Refused>()->Why, Reason::NotAsked);
  const QString taken = QStringLiteral("decision of seat 1: kind 2 value 7");
  ASSERT_TRUE(host.AwaitLog(taken));
  // The ping was sent after both decisions, so its answer shows the host has read them and the
  // count below is final.
  EXPECT_TRUE(vasya.Answers(1));
  EXPECT_EQ(host.LogCount(taken), 1);
  // Once answered, the seat's next decision is heard again: tried every 200 ms, ten times.
  const QString next = QStringLiteral("decision of seat 1: kind 2 value 8");
  // The first tries may fall within the 300 ms and be refused; the loop stops once one is logged,
  // so the value is counted once.
  for (int tries = 0; tries < 10 && !host.Log().contains(next); ++tries) {
    vasya.Send(DecisionMessage{1, Decision::Card(8)});
    host.AwaitLog(next, 200);
  }
  EXPECT_EQ(host.LogCount(next), 1);
  EXPECT_EQ(host.LogCount(taken), 1);
}

TEST_F(TableTransport, AFriendWhoseHostStopsIsToldSoAndKeepsTryingToComeBack) {
  auto host = std::make_unique<TableProcess>();
  Friend vasya(host->Port(), QStringLiteral("Вася"));
  ASSERT_TRUE(vasya.Await<Welcome>());
  // The destructor kills the process outright, so no goodbye is sent and the friend sees just a
  // broken connection.
  host.reset();
  // A second attempt shows that the client goes on after one attempt has failed.
  ASSERT_TRUE(Await([&] { return vasya.Attempts() >= 2; }, 10'000));
  EXPECT_FALSE(vasya.Ended());
  EXPECT_FALSE(vasya.Failure().isEmpty());
  // A friend who never sat down has no seat to come back to: no table at the address.
  Friend closing(0, QStringLiteral("Петя"));
  ASSERT_TRUE(closing.AwaitEnd());
  EXPECT_EQ(closing.Attempts(), 0);
}

TEST_F(TableTransport, NoTableAtTheAddressIsSaidSo) {
  quint16 port = 0;
  {
    // A real host is started just to learn a port, and its destructor waits for the process to
    // finish, so the port has no listener when the friend tries it.
    TableProcess gone;
    port = gone.Port();
  }
  Friend nobody(port, QStringLiteral("Вася"));
  ASSERT_TRUE(nobody.AwaitEnd());
  EXPECT_EQ(nobody.Failure(),
            QStringLiteral("По адресу 127.0.0.1:%1 никто не принимает игроков.").arg(port));
}

}  // namespace
}  // namespace drevik::net
