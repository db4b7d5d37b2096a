#pragma once

#include <sys/prctl.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QSslPreSharedKeyAuthenticator>
#include <QString>
#include <QStringList>
#include <QWebSocket>
#include <csignal>
#include <ostream>
#include <vector>

#include "net/join_client.h"
#include "net/message.h"
#include "net/table_key.h"

// GoogleTest shows a QString as its text.
inline void PrintTo(const QString& text, std::ostream* out) {
  *out << text.toStdString();
}

namespace drevik::net {

// Runs Qt's loop until done() holds or the time is up; says which. Every wait in these tests
// goes through here, so that none of them can hang.
template <typename Done>
bool Await(Done done, int ms = 8000) {
  QDeadlineTimer deadline(ms);
  while (!done()) {
    if (deadline.hasExpired()) {
      return false;
    }
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
  }
  return true;
}

// The programs a test starts die with it, even when the test itself is killed (a time limit):
// a table left behind would listen on for ever.
// The Qt application the tests' sockets and processes need, made once for the whole program.
inline void EnsureApplication() {
  static int argc = 1;
  static char name[] = "net_tests";
  static char* argv[] = {name, nullptr};
  if (QCoreApplication::instance() == nullptr) {
    static QCoreApplication app(argc, argv);
  }
}

inline void DieWithTest(QProcess& process) {
  process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
}

inline const QString kTableId = QStringLiteral("0123456789abcdef");
inline const QString kPassword = QStringLiteral("пароль стола");

// The host as its own process (table_host_program), listening on 127.0.0.1.
class TableProcess {
 public:
  explicit TableProcess(const QString& friendSeats = QStringLiteral("12"), int capacity = 5,
                        const QString& tableId = kTableId, const QString& password = kPassword) {
    DieWithTest(process_);
    process_.start(QStringLiteral(DREVIK_TABLE_HOST_PROGRAM),
                   {tableId, password, friendSeats, QString::number(capacity)});
    Await([this] {
      out_ += process_.readAllStandardOutput();
      return out_.contains('\n') || process_.state() == QProcess::NotRunning;
    });
    port_ = static_cast<quint16>(QString::fromLatin1(out_).section(' ', 1).trimmed().toUInt());
  }
  ~TableProcess() {
    process_.kill();
    process_.waitForFinished(5000);
  }
  quint16 Port() const { return port_; }
  QString Log() {
    log_ += QString::fromUtf8(process_.readAllStandardError());
    return log_;
  }
  bool AwaitLog(const QString& text, int ms = 8000) {
    return Await([&] { return Log().contains(text); }, ms);
  }
  int LogCount(const QString& text) { return static_cast<int>(Log().count(text)); }

 private:
  QProcess process_;
  QByteArray out_;
  QString log_;
  quint16 port_ = 0;
};

// A friend through the real client: what the host sent and why the connection ended.
class Friend {
 public:
  Friend(quint16 port, const QString& name, const QString& password = kPassword,
         const QString& knownTableId = {}) {
    QObject::connect(&client_, &JoinClient::Received,
                     [this](const HostMessage& message) { received_.push_back(message); });
    QObject::connect(&client_, &JoinClient::Failed, [this](const QString& why) {
      failure_ = why;
      ended_ = true;
    });
    QObject::connect(&client_, &JoinClient::Reconnecting, [this](const QString& why, int attempt) {
      failure_ = why;
      attempts_ = attempt;
    });
    client_.Open({QStringLiteral("127.0.0.1"), port, name, password, knownTableId});
  }
  template <typename Message>
  const Message* Last() const {
    for (auto it = received_.rbegin(); it != received_.rend(); ++it) {
      if (const auto* message = std::get_if<Message>(&*it)) {
        return message;
      }
    }
    return nullptr;
  }
  template <typename Message>
  bool Await(int ms = 8000) const {
    return drevik::net::Await([this] { return Last<Message>() != nullptr || ended_; }, ms) &&
           Last<Message>() != nullptr;
  }
  bool AwaitEnd(int ms = 8000) const {
    return drevik::net::Await([this] { return ended_; }, ms);
  }
  // A ping answered: the connection is alive and the host reads it.
  bool Answers(qint64 id) {
    client_.Send(Ping{id});
    return drevik::net::Await([&] {
             const Pong* pong = Last<Pong>();
             return (pong != nullptr && pong->Id == id) || ended_;
           }) &&
           !ended_;
  }
  void Send(const ClientMessage& message) { client_.Send(message); }
  void Close() { client_.Close(); }
  bool Ended() const { return ended_; }
  const QString& Failure() const { return failure_; }
  // The attempts to come back made since the connection broke.
  int Attempts() const { return attempts_; }
  const std::vector<HostMessage>& Received() const { return received_; }

 private:
  JoinClient client_;
  std::vector<HostMessage> received_;
  QString failure_;
  bool ended_ = false;
  int attempts_ = 0;
};

// A hostile client that knows the password: any text or bytes, straight onto the WebSocket.
class RawFriend {
 public:
  explicit RawFriend(quint16 port, const QString& password = kPassword) {
    socket_.setSslConfiguration(TableTlsConfiguration());
    QObject::connect(&socket_, &QWebSocket::preSharedKeyAuthenticationRequired,
                     [password](QSslPreSharedKeyAuthenticator* authenticator) {
                       authenticator->setIdentity(kPskIdentity);
                       authenticator->setPreSharedKey(
                           TableKey(password, TableIdOfHint(authenticator->identityHint())));
                     });
    QObject::connect(&socket_, &QWebSocket::textMessageReceived,
                     [this](const QString& text) { texts_ << text; });
    QObject::connect(&socket_, &QWebSocket::disconnected, [this] { ended_ = true; });
    socket_.open(QUrl(QStringLiteral("wss://127.0.0.1:%1/drevik").arg(port)));
    connected_ = drevik::net::Await([this] {
                   return socket_.state() == QAbstractSocket::ConnectedState || ended_;
                 }) &&
                 !ended_;
  }
  bool Connected() const { return connected_; }
  void SendText(const QString& text) { socket_.sendTextMessage(text); }
  void SendBinary(const QByteArray& bytes) { socket_.sendBinaryMessage(bytes); }
  bool AwaitEnd(int ms = 8000) const {
    return drevik::net::Await([this] { return ended_; }, ms);
  }
  // The reason of the host's goodbye, or empty when none came.
  QString GoodbyeReason() const {
    for (const QString& text : texts_) {
      const auto read = ReadHostMessage(text.toUtf8());
      if (const auto* message = std::get_if<HostMessage>(&read)) {
        if (const auto* goodbye = std::get_if<Goodbye>(message)) {
          return ReasonCode(goodbye->Why);
        }
      }
    }
    return {};
  }
  QWebSocketProtocol::CloseCode CloseCode() const { return socket_.closeCode(); }
  const QStringList& Texts() const { return texts_; }

 private:
  QWebSocket socket_;
  QStringList texts_;
  bool ended_ = false;
  bool connected_ = false;
};

}  // namespace drevik::net
