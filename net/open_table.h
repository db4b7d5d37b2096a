#pragma once

#include <QHostAddress>
#include <QObject>
#include <QString>
#include <QStringList>
#include <filesystem>
#include <memory>
#include <thread>

#include "net/host_game.h"
#include "net/host_session.h"
#include "net/host_table.h"
#include "net/protocol.h"

namespace drevik::net {

class TableAnnouncer;
class TableListener;

// A table the window opens for friends: its id kept in the player's folder, the key derived
// from the password on a thread of its own (a few tens of milliseconds of scrypt the window
// does not wait for), then the listener, the seats and the announcement on the local network.
// The game's session begins once the window's game does.
class OpenTable : public QObject {
  Q_OBJECT

 public:
  struct Setup {
    HostTable::Setup Seats;
    QString Password;
    QHostAddress Listen = QHostAddress::Any;
    quint16 Port = kDefaultPort;
    // Where the table's id is kept, and the file of its saved game.
    std::filesystem::path Folder;
    std::filesystem::path SavePath;
    int AbsentSeconds = kDefaultAbsentSeconds;
  };
  // Listening or Failed follows.
  explicit OpenTable(const Setup& setup, QObject* parent = nullptr);
  ~OpenTable() override;

  HostTable& Table() { return table_; }
  // The session of the game held by game, from its step-th decision; once.
  HostSession& Begin(HostGame& game, qint64 step);
  HostSession* Session() { return session_.get(); }
  quint16 Port() const;
  // Where friends can reach the table: this machine's addresses with the port, the loopback
  // last; only the one listened on when that is a single address.
  QStringList Addresses() const;
  // Takes no more friends, ends the game's session, tells every friend the table is closed
  // and closes their connections; the goodbyes leave from the loop, so the table is released
  // a little later (HostTable::kClosingMs).
  void Close();

 signals:
  void Listening();
  void Failed(const QString& why);

 private:
  void Listen(const QByteArray& key);

  Setup setup_;
  QString table_id_;
  HostTable table_;
  std::unique_ptr<TableListener> listener_;
  std::unique_ptr<TableAnnouncer> announcer_;
  std::unique_ptr<HostSession> session_;
  // Derives the key; joined before the table goes.
  std::jthread deriving_;
};

}  // namespace drevik::net
