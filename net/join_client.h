#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <QWebSocket>

#include "net/message.h"

namespace drevik::net {

// A friend's end of the connection: the TLS-PSK handshake with the key of the table password,
// the WebSocket, hello, then the host's messages as they come. A friend who has sat down and
// loses the connection (the host stopped or crashed, the network broke) keeps trying to come
// back to the seat, and is told so; every failure is told in words. The socket works on Qt's
// loop and nothing here waits.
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
  // Ends the connection and any trying to come back.
  void Close();
  // The id the table announced in this connection's handshake.
  QString TableId() const { return table_id_; }

 signals:
  void Received(const drevik::net::HostMessage& message);
  // Every message's text as it came out of TLS, before it is read: for measuring the traffic
  // and checking what the host sends.
  void Arrived(const QString& text);
  // The connection ended for good: why, in the player's words.
  void Failed(const QString& why);
  // The connection broke after the friend sat down: why, and the attempt to come back that
  // starts in a moment.
  void Reconnecting(const QString& why, int attempt);

 public:
  // How often and how long a friend tries to come back: two minutes.
  static constexpr int kRetryMs = 500;
  static constexpr int kMostRetries = 240;

 private:
  void Connect();
  void Read(const QString& text);
  void Ended();
  // The words for why the connection ended.
  QString Why() const;

  QWebSocket socket_;
  Target target_;
  QString table_id_;
  QString failure_;
  bool other_table_ = false;
  bool key_offered_ = false;
  bool handshaken_ = false;
  bool ended_ = false;
  bool seated_ = false;    // welcomed once: there is a seat to come back to
  bool closing_ = false;   // the friend closed
  bool for_good_ = false;  // the host said why it will not take the friend back
  int retries_ = 0;
  QTimer retry_;
  QAbstractSocket::SocketError error_ = QAbstractSocket::UnknownSocketError;
};

}  // namespace drevik::net
