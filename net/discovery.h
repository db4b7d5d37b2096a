#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

struct AvahiClient;
struct AvahiEntryGroup;
struct AvahiServiceBrowser;

namespace drevik::net {

// Tables on the local network, through DNS-SD over mDNS (the Avahi daemon): a host announces
// its table as a service of this type; a friend's window lists what it finds.
inline constexpr char kServiceType[] = "_drevik._tcp";

// What a table announces besides its name and port: its id (to tell it from another table at
// the same address), its seats free for friends and the protocol's version.
struct FoundTable {
  QString Name;
  QString Address;
  quint16 Port = 0;
  QString TableId;
  int FreeSeats = 0;
  int Version = 0;
  friend bool operator==(const FoundTable&, const FoundTable&) = default;
};

// Why discovery does not work here, in the player's words: no Avahi daemon (the address field
// alone works then), or the daemon's error.
QString DiscoveryUnavailableText(int avahiError);

// Announces one table for as long as it lives; the seats free are announced anew as they
// change. Without a daemon it announces nothing and says why once.
class TableAnnouncer : public QObject {
  Q_OBJECT

 public:
  TableAnnouncer(const QString& name, quint16 port, const QString& tableId, int freeSeats,
                 QObject* parent = nullptr);
  ~TableAnnouncer() override;
  void SetFreeSeats(int freeSeats);

 signals:
  void Announced(const QString& name);
  void Unavailable(const QString& why);

 private:
  friend struct AnnouncerCallbacks;
  void Publish();

  QString name_;
  quint16 port_;
  QString table_id_;
  int free_seats_;
  AvahiClient* client_ = nullptr;
  AvahiEntryGroup* group_ = nullptr;
};

// Finds the tables announced on the local network, each resolved to an address and port.
class TableFinder : public QObject {
  Q_OBJECT

 public:
  explicit TableFinder(QObject* parent = nullptr);
  ~TableFinder() override;

 signals:
  // A table seen, or seen again with other values.
  void Found(const drevik::net::FoundTable& table);
  void Lost(const QString& name);
  void Unavailable(const QString& why);

 private:
  AvahiClient* client_ = nullptr;
  AvahiServiceBrowser* browser_ = nullptr;
};

}  // namespace drevik::net
