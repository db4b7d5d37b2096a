#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>

#include "net/message.h"

class QWebSocket;

namespace drevik::net {

// One friend's connection at the host: every message read and checked, at most the rate allows.
// A message that fails a check ends the connection with a goodbye naming the reason; nothing
// of it reaches the table.
class HostConnection : public QObject {
  Q_OBJECT

 public:
  // Takes the socket over.
  explicit HostConnection(QWebSocket* socket, QObject* parent = nullptr);

  void Send(const HostMessage& message);
  // Says goodbye with the reason and closes; Closed follows.
  void Close(Reason why);
  QString Peer() const { return peer_; }
  // Gives back the rate a message took: a decision the game took is progress, bounded by the
  // game itself, and a quick player may make many in a row.
  void Refund();

 signals:
  void Received(const drevik::net::ClientMessage& message);
  void Closed();

 private:
  void Read(const QString& text);
  bool WithinRate();

  QWebSocket* socket_;
  QString peer_;
  bool closing_ = false;
  double tokens_;
  QElapsedTimer refilled_;
};

}  // namespace drevik::net
