#pragma once

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QSslConfiguration>
#include <QString>
#include <QTcpServer>
#include <QWebSocket>
#include <QWebSocketServer>
#include <memory>

#include "net/address_failures.h"

class QSslSocket;

namespace drevik::net {

// Listens for friends: each TCP connection goes through the TLS-PSK handshake with the table's
// key, then the WebSocket upgrade, and comes out as a WebSocket the table reads. The listener
// holds at most Capacity connections at once, seated or not, so a crowd of strangers cannot
// exhaust the host; a failed handshake slows its address down.
class TableListener : public QObject {
  Q_OBJECT

 public:
  // The key is TableKey(password, tableId), derived once by the host.
  TableListener(const QString& tableId, const QByteArray& key, int capacity,
                QObject* parent = nullptr);
  ~TableListener() override;

  bool Listen(const QHostAddress& address, quint16 port);
  // Takes no more connections; those open stay.
  void StopListening();
  quint16 Port() const;
  QString ErrorText() const;
  int OpenConnections() const { return open_; }

  // How long a handshake or the WebSocket upgrade may take.
  static constexpr int kHandshakeMs = 10'000;

 signals:
  // A connection through the handshake and the upgrade; the receiver owns it.
  void Joined(QWebSocket* socket);
  // A line for the host's log: who came, who failed and how long they wait.
  void Logged(const QString& line);

 private:
  class Server;
  // The handshake's connections, cut once it is over so that the WebSocket owns the socket.
  using Handshake = std::shared_ptr<QList<QMetaObject::Connection>>;

  void Incoming(qintptr descriptor);
  // Closes a connection beyond the capacity.
  void TurnAway(QSslSocket* socket);
  // Counts the connection open until its socket is gone.
  void HoldPlace(QSslSocket* socket);
  Handshake ConnectHandshake(QSslSocket* socket);
  // Begins the TLS handshake, cut off if it does not end in time.
  void StartHandshake(QSslSocket* socket, const Handshake& handshake);
  static void Cut(const QList<QMetaObject::Connection>& connections);
  void HandshakeFailed(QSslSocket* socket, const QString& why);
  void Upgraded();
  void Closed();

  QString table_id_;
  QByteArray key_;
  int capacity_;
  int open_ = 0;
  QSslConfiguration tls_;
  std::unique_ptr<Server> tcp_;
  QWebSocketServer websockets_;
  AddressFailures failures_;
  // The TLS sockets in their WebSocket upgrade, by the peer's port: all come from one host
  // process's connections, and each peer port is open once at a time.
  QHash<quint16, QSslSocket*> upgrading_;
};

}  // namespace drevik::net
