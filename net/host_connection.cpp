/*
 * Passes a friend's text through the closing check, the rate limit and the parser, in that order,
 * before emitting Received; a failed rate or parse check ends in Close. Sending shares closing_
 * with reading, so after a goodbye or a disconnect both stop. The rate is a bucket of tokens,
 * refilled by elapsed time and by Refund up to kMessageBurst.
 */
#include "net/host_connection.h"

#include <QWebSocket>
#include <algorithm>

#include "net/protocol.h"

namespace drevik::net {

HostConnection::HostConnection(QWebSocket* socket, QObject* parent)
    : QObject(parent),
      socket_(socket),
      peer_(socket->peerAddress().toString()),
      tokens_(kMessageBurst) {
  socket_->setParent(this);
  // Qt stops reading a frame or message over the limit and closes with code 1009 itself.
  socket_->setMaxAllowedIncomingFrameSize(kMaxMessageBytes);
  socket_->setMaxAllowedIncomingMessageSize(kMaxMessageBytes);
  refilled_.start();
  connect(socket_, &QWebSocket::textMessageReceived, this, &HostConnection::Read);
  connect(socket_, &QWebSocket::binaryMessageReceived, this, [this] { Close(Reason::NotText); });
  connect(socket_, &QWebSocket::disconnected, this, [this] {
    closing_ = true;
    emit Closed();
  });
}

void HostConnection::Send(const HostMessage& message) {
  if (!closing_) {
    socket_->sendTextMessage(QString::fromUtf8(Write(message)));
  }
}

void HostConnection::Close(Reason why) {
  if (closing_) {
    return;
  }
  // Must come before closing_ is set, or Send would drop the goodbye.
  Send(Goodbye{why});
  closing_ = true;
  socket_->close(QWebSocketProtocol::CloseCodePolicyViolated, ReasonCode(why));
}

// Credits the time since the last call, then takes one token: at 2 per second, 0.4 left and 500 ms
// gone make 1.4, and 0.4 remains.
bool HostConnection::WithinRate() {
  const double seconds = static_cast<double>(refilled_.restart()) / 1000.0;
  tokens_ = std::min<double>(kMessageBurst, tokens_ + seconds * kMessagesPerSecond);
  if (tokens_ < 1.0) {
    return false;
  }
  tokens_ -= 1.0;
  return true;
}

void HostConnection::Refund() {
  tokens_ = std::min<double>(kMessageBurst, tokens_ + 1.0);
}

void HostConnection::Read(const QString& text) {
  if (closing_) {
    return;
  }
  if (!WithinRate()) {
    Close(Reason::Flood);
    return;
  }
  auto message = ReadClientMessage(text.toUtf8());
  if (const Reason* why = std::get_if<Reason>(&message)) {
    Close(*why);
    return;
  }
  emit Received(std::get<ClientMessage>(message));
}

}  // namespace drevik::net
