#pragma once

#include <QObject>
#include <QString>
#include <QWebSocket>
#include <array>
#include <functional>

#include "net/message.h"

namespace drevik::net {

class HostConnection;

// The seats of a hosted table: friends at the seats set aside for them, the host's own person
// and the computers at the rest. A friend sits down by hello; one whose connection drops keeps
// the seat under their name, and the same name (behind the same password) takes it back.
class HostTable : public QObject {
  Q_OBJECT

 public:
  struct Setup {
    QString TableName;  // the host's club name, or the name a headless table was given
    std::array<bool, kSeats> ForFriend{};
    // The names of the seats that are not for friends; a friend's seat named here is kept
    // for that friend (a table reopened after its host stopped).
    std::array<QString, kSeats> Names;
  };
  explicit HostTable(const Setup& setup, QObject* parent = nullptr);

  // What acts on a friend's decision for their seat: the host's game, which tells answer the
  // game's answer, at once or once it has come to the decision (a window acts after what it
  // is showing). Until then the seat's next decisions are refused as not asked: a decision
  // sent twice is taken once. Without a decider, every decision is refused as not asked.
  using Answer = std::function<void(Refusal)>;
  using Decider = std::function<void(int seat, const Decision& decision, Answer answer)>;
  void SetDecider(Decider decider) { decider_ = std::move(decider); }
  // A connection out of the listener; the table owns it from here.
  void Take(QWebSocket* socket);
  void Chat(int seat, const QString& text);  // a line from the host's own person
  void Send(int seat, const HostMessage& message);
  void Broadcast(const HostMessage& message);
  // The seats' names, empty for a seat nobody has taken.
  const std::array<QString, kSeats>& Names() const { return names_; }
  bool Connected(int seat) const { return links_[seat] != nullptr; }
  bool ForFriend(int seat) const { return setup_.ForFriend[seat]; }
  // Every friend seat has been taken.
  bool Full() const;
  // The seats for friends nobody has taken.
  int FreeSeats() const;
  // The table is closed on purpose: every friend is told so (they stop trying to come back)
  // and their connections close. The goodbyes leave from the loop: the table should stay
  // kClosingMs more for them.
  void CloseAll();
  // A friend's seat nobody has taken goes to a computer of that name: the game begins without
  // waiting for the friend.
  void GiveToComputer(int seat, const QString& name);

  // How long a connection may stay without sitting down.
  static constexpr int kHelloMs = 10'000;
  static constexpr int kClosingMs = 1000;

 signals:
  void SeatsChanged();
  void Seated(int seat);  // a friend sat down or came back
  void Left(int seat);    // a friend's connection ended; the seat stays theirs
  void Chatted(int seat, const QString& text);
  void Logged(const QString& line);

 private:
  void Received(HostConnection* link, const ClientMessage& message);
  void SitDown(HostConnection* link, const Hello& hello);
  void Decide(HostConnection* link, int seat, const DecisionMessage& decision);
  void Closed(HostConnection* link);
  int SeatOf(const HostConnection* link) const;
  Seats SeatsNow() const;

  Setup setup_;
  std::array<QString, kSeats> names_;
  std::array<HostConnection*, kSeats> links_{};
  // A decision of the seat's is with the decider, unanswered.
  std::array<bool, kSeats> deciding_{};
  Decider decider_;
};

}  // namespace drevik::net
