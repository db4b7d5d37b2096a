#pragma once

#include <QObject>
#include <QString>
#include <QWebSocket>

#include "net/message.h"

namespace drevik::net {

// A friend's end of the connection: the TLS-PSK handshake with the key of the table password,
// the WebSocket, hello, then the host's messages as they come. Every failure is told in words
// through Failed; the socket works on Qt's loop and nothing here waits.
class JoinClient : public QObject {
  Q_OBJECT

 public:
  struct Target {
    QString Host;
    quint16 Port = 0;
    QString Name;
    QString Password;
    // The id of the table last met at this address, or empty when none was: a table announcing
    // another id is refused as another table.
    QString KnownTableId;
  };
  explicit JoinClient(QObject* parent = nullptr);

  void Open(const Target& target);
  void Send(const ClientMessage& message);
  void Close();
  // The id the table announced in this connection's handshake.
  QString TableId() const { return table_id_; }

 signals:
  void Received(const drevik::net::HostMessage& message);
  // Every message's text as it came out of TLS, before it is read: for measuring the traffic
  // and checking what the host sends.
  void Arrived(const QString& text);
  // The connection ended: why, in the player's words.
  void Failed(const QString& why);

 private:
  void Read(const QString& text);
  void Ended();

  QWebSocket socket_;
  Target target_;
  QString table_id_;
  QString failure_;
  bool other_table_ = false;
  bool key_offered_ = false;
  bool handshaken_ = false;
  bool ended_ = false;
  QAbstractSocket::SocketError error_ = QAbstractSocket::UnknownSocketError;
};

}  // namespace drevik::net
