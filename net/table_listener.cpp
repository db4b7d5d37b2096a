#include "net/table_listener.h"

#include <QDateTime>
#include <QList>
#include <QSslPreSharedKeyAuthenticator>
#include <QSslSocket>
#include <QTimer>
#include <QWebSocket>
#include <memory>

#include "net/table_key.h"

namespace drevik::net {

// QTcpServer hands over each accepted descriptor, so that the TLS socket is made around it before
// a byte is read.
class TableListener::Server : public QTcpServer {
 public:
  explicit Server(TableListener& listener) : listener_(listener) {}

 protected:
  void incomingConnection(qintptr descriptor) override { listener_.Incoming(descriptor); }

 private:
  TableListener& listener_;
};

TableListener::TableListener(const QString& tableId, const QByteArray& key, int capacity,
                             QObject* parent)
    : QObject(parent),
      table_id_(tableId),
      key_(key),
      capacity_(capacity),
      tls_(TableTlsConfiguration()),
      tcp_(std::make_unique<Server>(*this)),
      websockets_(QStringLiteral("drevik"), QWebSocketServer::NonSecureMode) {
  tls_.setPreSharedKeyIdentityHint(IdentityHintOf(tableId));
  websockets_.setHandshakeTimeout(std::chrono::milliseconds(kHandshakeMs));
  connect(&websockets_, &QWebSocketServer::newConnection, this, &TableListener::Upgraded);
}

TableListener::~TableListener() = default;

bool TableListener::Listen(const QHostAddress& address, quint16 port) {
  return tcp_->listen(address, port);
}

void TableListener::StopListening() {
  tcp_->close();
}

quint16 TableListener::Port() const {
  return tcp_->serverPort();
}

QString TableListener::ErrorText() const {
  return tcp_->errorString();
}

void TableListener::Incoming(qintptr descriptor) {
  auto* socket = new QSslSocket(this);
  if (!socket->setSocketDescriptor(descriptor)) {
    delete socket;
    return;
  }
  if (open_ >= capacity_) {
    TurnAway(socket);
    return;
  }
  HoldPlace(socket);
  socket->setSslConfiguration(tls_);
  // Each message is sent whole at once: holding its tail back for an acknowledgement
  // (Nagle's algorithm) cost each decision tens of milliseconds.
  socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
  const Handshake handshake = ConnectHandshake(socket);
  const auto start = [this, socket, handshake] { StartHandshake(socket, handshake); };
  const int delay = failures_.DelayMs(socket->peerAddress(), QDateTime::currentDateTimeUtc());
  if (delay == 0) {
    start();
    return;
  }
  emit Logged(tr("%1: рукопожатие ждёт %2 мс после неудачных попыток")
                  .arg(socket->peerAddress().toString())
                  .arg(delay));
  QTimer::singleShot(delay, socket, start);
}

void TableListener::TurnAway(QSslSocket* socket) {
  emit Logged(tr("%1: стол полон (%2 соединений), соединение закрыто")
                  .arg(socket->peerAddress().toString())
                  .arg(open_));
  socket->abort();
  socket->deleteLater();
}

void TableListener::HoldPlace(QSslSocket* socket) {
  ++open_;
  // The place is a child of the socket, so it goes when the socket does, whoever deletes it:
  // the WebSocket takes the socket's signals over and cuts them.
  auto* place = new QObject(socket);
  connect(place, &QObject::destroyed, this, [this, port = socket->peerPort()] {
    upgrading_.remove(port);
    Closed();
  });
}

TableListener::Handshake TableListener::ConnectHandshake(QSslSocket* socket) {
  auto handshake = std::make_shared<QList<QMetaObject::Connection>>();
  *handshake << connect(socket, &QSslSocket::preSharedKeyAuthenticationRequired, this,
                        [this](QSslPreSharedKeyAuthenticator* authenticator) {
                          authenticator->setPreSharedKey(key_);
                        });
  *handshake << connect(socket, &QSslSocket::encrypted, this, [this, socket, handshake] {
    Cut(*handshake);
    failures_.Succeeded(socket->peerAddress());
    upgrading_.insert(socket->peerPort(), socket);
    websockets_.handleConnection(socket);
  });
  *handshake << connect(socket, &QSslSocket::errorOccurred, this, [this, socket, handshake] {
    Cut(*handshake);
    HandshakeFailed(socket, socket->errorString());
  });
  return handshake;
}

void TableListener::StartHandshake(QSslSocket* socket, const Handshake& handshake) {
  socket->startServerEncryption();
  // A handshake that never ends holds a place at the table; it is cut off.
  QTimer::singleShot(kHandshakeMs, socket, [this, socket, handshake] {
    if (!socket->isEncrypted()) {
      Cut(*handshake);
      HandshakeFailed(socket, tr("рукопожатие не закончено вовремя"));
    }
  });
}

void TableListener::Cut(const QList<QMetaObject::Connection>& connections) {
  for (const auto& connection : connections) {
    disconnect(connection);
  }
}

void TableListener::HandshakeFailed(QSslSocket* socket, const QString& why) {
  const QDateTime now = QDateTime::currentDateTimeUtc();
  failures_.Failed(socket->peerAddress(), now);
  emit Logged(tr("%1: неудачное рукопожатие (%2 подряд): %3")
                  .arg(socket->peerAddress().toString())
                  .arg(failures_.Count(socket->peerAddress(), now))
                  .arg(why));
  socket->abort();
  socket->deleteLater();
}

void TableListener::Upgraded() {
  while (QWebSocket* socket = websockets_.nextPendingConnection()) {
    // The TLS socket under the WebSocket goes with it, and frees its place at the table then.
    if (QSslSocket* tls = upgrading_.take(socket->peerPort())) {
      connect(socket, &QObject::destroyed, tls, &QObject::deleteLater);
    }
    emit Joined(socket);
  }
}

void TableListener::Closed() {
  --open_;
  emit Logged(tr("открытых соединений: %1").arg(open_));
}

}  // namespace drevik::net
