#include "net/open_table.h"

#include <QNetworkInterface>
#include <QTimer>

#include "net/discovery.h"
#include "net/table_key.h"
#include "net/table_listener.h"

namespace drevik::net {
namespace {

int FriendSeats(const HostTable::Setup& seats) {
  int friends = 0;
  for (const bool forFriend : seats.ForFriend) {
    friends += forFriend ? 1 : 0;
  }
  return friends;
}

QString WithPort(const QHostAddress& address, quint16 port) {
  const QString text = address.toString();
  return address.protocol() == QAbstractSocket::IPv6Protocol
             ? QStringLiteral("[%1]:%2").arg(text).arg(port)
             : QStringLiteral("%1:%2").arg(text).arg(port);
}

}  // namespace

OpenTable::OpenTable(const Setup& setup, QObject* parent)
    : QObject(parent), setup_(setup), table_(setup.Seats) {
  QString error;
  table_id_ = KeptTableId(QString::fromStdString(setup.Folder.string()), &error);
  if (table_id_.isEmpty()) {
    // Told once the window listens for it.
    QTimer::singleShot(0, this, [this, error] { emit Failed(error); });
    return;
  }
  deriving_ = std::jthread([this, password = setup.Password, id = table_id_] {
    const QByteArray key = TableKey(password, id);
    // Taken on the table's own thread; dropped with the table when it has gone meanwhile.
    QMetaObject::invokeMethod(
        this, [this, key] { Listen(key); }, Qt::QueuedConnection);
  });
}

OpenTable::~OpenTable() {
  // The connections close as the table goes: nobody is told of it any more.
  disconnect(&table_, nullptr, nullptr, nullptr);
  deriving_ = {};
  session_.reset();
  announcer_.reset();
  listener_.reset();
}

void OpenTable::Listen(const QByteArray& key) {
  listener_ = std::make_unique<TableListener>(table_id_, key,
                                              FriendSeats(setup_.Seats) + kPendingConnections);
  connect(listener_.get(), &TableListener::Joined, &table_, &HostTable::Take);
  if (!listener_->Listen(setup_.Listen, setup_.Port)) {
    emit Failed(tr("Стол не открыт: порт %1 не слушается (%2).")
                    .arg(setup_.Port)
                    .arg(listener_->ErrorText()));
    return;
  }
  // A table on the loopback alone is nobody's on the network.
  if (!setup_.Listen.isLoopback()) {
    announcer_ = std::make_unique<TableAnnouncer>(setup_.Seats.TableName, listener_->Port(),
                                                  table_id_, table_.FreeSeats());
    connect(&table_, &HostTable::SeatsChanged, announcer_.get(),
            [this] { announcer_->SetFreeSeats(table_.FreeSeats()); });
  }
  emit Listening();
}

HostSession& OpenTable::Begin(HostGame& game, qint64 step) {
  session_ = std::make_unique<HostSession>(
      table_, game, step, HostSession::Setup{setup_.SavePath, setup_.AbsentSeconds, {}});
  return *session_;
}

quint16 OpenTable::Port() const {
  return listener_ ? listener_->Port() : 0;
}

QStringList OpenTable::Addresses() const {
  const quint16 port = Port();
  if (setup_.Listen != QHostAddress(QHostAddress::Any)) {
    return {WithPort(setup_.Listen, port)};
  }
  QStringList addresses;
  QStringList loopback;
  for (const QHostAddress& address : QNetworkInterface::allAddresses()) {
    // A link-local IPv6 address needs its interface named: of no use to a friend typing it.
    if (address.isLinkLocal()) {
      continue;
    }
    (address.isLoopback() ? loopback : addresses) << WithPort(address, port);
  }
  return addresses + loopback;
}

void OpenTable::Close() {
  if (listener_) {
    listener_->StopListening();
  }
  session_.reset();
  table_.CloseAll();
}

}  // namespace drevik::net
