#pragma once

#include <QObject>
#include <QString>
#include <QWebSocket>
#include <array>

#include "net/message.h"

namespace drevik::net {

class HostConnection;

// The seats of a hosted table: the host at seat 0, friends at the seats set aside for them,
// computers at the rest. A friend sits down by hello; one whose connection drops keeps the seat
// under their name, and the same name (behind the same password) takes it back.
class HostTable : public QObject {
  Q_OBJECT

 public:
  struct Setup {
    QString HostName;
    std::array<bool, kSeats> ForFriend{};  // seat 0 is the host's and never a friend's
  };
  explicit HostTable(const Setup& setup, QObject* parent = nullptr);

  // A connection out of the listener; the table owns it from here.
  void Take(QWebSocket* socket);
  void Chat(const QString& text);  // the host's own line
  // The seats' names, empty for a seat nobody has taken.
  const std::array<QString, kSeats>& Names() const { return names_; }
  bool Connected(int seat) const { return links_[seat] != nullptr; }
  // Every friend seat has been taken.
  bool Full() const;
  void CloseAll();

  // How long a connection may stay without sitting down.
  static constexpr int kHelloMs = 10'000;

 signals:
  void SeatsChanged();
  void Decided(int seat, const drevik::Decision& decision);
  void Chatted(int seat, const QString& text);
  void Logged(const QString& line);

 private:
  void Received(HostConnection* link, const ClientMessage& message);
  void SitDown(HostConnection* link, const Hello& hello);
  void Left(HostConnection* link);
  int SeatOf(const HostConnection* link) const;
  void Broadcast(const HostMessage& message);
  Seats SeatsNow() const;

  Setup setup_;
  std::array<QString, kSeats> names_;
  std::array<HostConnection*, kSeats> links_{};
};

}  // namespace drevik::net
