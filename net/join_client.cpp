#include "net/join_client.h"

#include <QSslPreSharedKeyAuthenticator>
#include <QUrl>

#include "net/protocol.h"
#include "net/table_key.h"

namespace drevik::net {

JoinClient::JoinClient(QObject* parent) : QObject(parent) {
  socket_.setSslConfiguration(TableTlsConfiguration());
  socket_.setMaxAllowedIncomingFrameSize(kMaxMessageBytes);
  socket_.setMaxAllowedIncomingMessageSize(kMaxMessageBytes);
  connect(&socket_, &QWebSocket::preSharedKeyAuthenticationRequired, this,
          [this](QSslPreSharedKeyAuthenticator* authenticator) {
            table_id_ = TableIdOfHint(authenticator->identityHint());
            if (table_id_.isEmpty() ||
                (!target_.KnownTableId.isEmpty() && table_id_ != target_.KnownTableId)) {
              // No key: the handshake fails, and the player is told it is another table.
              other_table_ = true;
              return;
            }
            key_offered_ = true;
            authenticator->setIdentity(kPskIdentity);
            authenticator->setPreSharedKey(TableKey(target_.Password, table_id_));
          });
  connect(&socket_, &QWebSocket::connected, this, [this] {
    handshaken_ = true;
    Send(Hello{target_.Name});
  });
  connect(&socket_, &QWebSocket::textMessageReceived, this, &JoinClient::Read);
  // The first error says what went wrong; the ones after it only follow from it.
  connect(&socket_, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this,
          [this](QAbstractSocket::SocketError error) {
            if (error_ == QAbstractSocket::UnknownSocketError) {
              error_ = error;
            }
            if (socket_.state() == QAbstractSocket::UnconnectedState) {
              Ended();
            }
          });
  // The error of a failed handshake comes after the disconnection: the end is told once both
  // have been seen.
  connect(&socket_, &QWebSocket::disconnected, this, &JoinClient::Ended, Qt::QueuedConnection);
  retry_.setSingleShot(true);
  connect(&retry_, &QTimer::timeout, this, &JoinClient::Connect);
}

void JoinClient::Open(const Target& target) {
  target_ = target;
  seated_ = false;
  closing_ = false;
  retries_ = 0;
  retry_.stop();
  Connect();
}

void JoinClient::Connect() {
  failure_.clear();
  for_good_ = false;
  other_table_ = false;
  key_offered_ = false;
  handshaken_ = false;
  ended_ = false;
  error_ = QAbstractSocket::UnknownSocketError;
  QUrl url;
  url.setScheme(QStringLiteral("wss"));
  url.setHost(target_.Host);
  url.setPort(target_.Port);
  url.setPath(QLatin1String(kWebSocketPath));
  socket_.open(url);
}

void JoinClient::Send(const ClientMessage& message) {
  socket_.sendTextMessage(QString::fromUtf8(Write(message)));
}

void JoinClient::Close() {
  closing_ = true;
  retry_.stop();
  socket_.close();
}

void JoinClient::Read(const QString& text) {
  emit Arrived(text);
  auto message = ReadHostMessage(text.toUtf8());
  if (const Reason* why = std::get_if<Reason>(&message)) {
    failure_ = ReasonText(*why);
    // A host that sent it once would send it again: no coming back.
    for_good_ = true;
    socket_.abort();
    return;
  }
  const HostMessage& read = std::get<HostMessage>(message);
  if (std::holds_alternative<Welcome>(read)) {
    seated_ = true;
    retries_ = 0;
  } else if (const auto* goodbye = std::get_if<Goodbye>(&read)) {
    failure_ = ReasonText(goodbye->Why);
    // A host going away for a while may come back; any other goodbye stands.
    for_good_ = goodbye->Why != Reason::HostClosing;
  }
  emit Received(read);
}

void JoinClient::Ended() {
  if (ended_) {
    return;
  }
  ended_ = true;
  const QString why = Why();
  // A wrong key now means another table at the address: no coming back to it.
  const bool refused = other_table_ || (!handshaken_ && key_offered_);
  if (seated_ && !closing_ && !for_good_ && !refused && retries_ < kMostRetries) {
    ++retries_;
    emit Reconnecting(why, retries_);
    retry_.start(kRetryMs);
    return;
  }
  emit Failed(why);
}

QString JoinClient::Why() const {
  QString why = failure_;
  if (why.isEmpty()) {
    if (other_table_) {
      why = tr("По этому адресу теперь другой стол, не тот, за которым ты сидел.");
    } else if (!handshaken_ &&
               (key_offered_ || error_ == QAbstractSocket::SslHandshakeFailedError)) {
      // The host cuts a handshake with a wrong key, at times before its alert is read.
      why = tr("Стол не принял пароль: пароль неверный или по этому адресу другой стол.");
    } else if (!handshaken_ && error_ == QAbstractSocket::ConnectionRefusedError) {
      why = tr("По адресу %1:%2 никто не принимает игроков.").arg(target_.Host).arg(target_.Port);
    } else if (socket_.closeCode() == QWebSocketProtocol::CloseCodeTooMuchData) {
      why = ReasonText(Reason::TooLarge);
    } else {
      why = tr("Связь со столом прервалась: %1").arg(socket_.errorString());
    }
  }
  return why;
}

}  // namespace drevik::net
