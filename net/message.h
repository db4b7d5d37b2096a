#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <variant>
#include <vector>

#include "game/model/decision.h"
#include "game/table/event.h"
#include "game/view/seat_view.h"
#include "net/reason.h"

namespace drevik::net {

// The messages of docs/protocol.md, one struct each. A message read from the wire has passed
// every check of its fields; one written is the JSON text that reads back to it.

inline constexpr int kSeats = 3;

// Client to host.
struct Hello {  // the first message: who sits down
  QString Name;
  friend bool operator==(const Hello&, const Hello&) = default;
};
struct DecisionMessage {  // what the client's seat decides
  int Seat = 0;
  Decision What;
  friend bool operator==(const DecisionMessage&, const DecisionMessage&) = default;
};
struct ChatLine {  // a line to everyone at the table; from the host it names its seat
  int Seat = 0;
  QString Text;
  friend bool operator==(const ChatLine&, const ChatLine&) = default;
};
struct Ping {  // answered by a Pong with the same id
  qint64 Id = 0;
  friend bool operator==(const Ping&, const Ping&) = default;
};

// Host to client.
struct Welcome {  // the seat given and who sits where, counted from the host's seat 0
  int Seat = 0;
  QString Table;
  std::array<QString, kSeats> Names;
  friend bool operator==(const Welcome&, const Welcome&) = default;
};
struct Seats {  // who sits where and who is connected now, sent to all whenever it changes
  std::array<QString, kSeats> Names;
  std::array<bool, kSeats> Connected{};
  friend bool operator==(const Seats&, const Seats&) = default;
};
struct View {  // what the seat may know now, after the game's step-th decision
  qint64 Step = 0;
  SeatView Seen;
  friend bool operator==(const View&, const View&) = default;
};
struct Events {  // what happened in the game's step-th decision as the seat saw it (EventSeenBy),
                 // sent just before that step's view
  qint64 Step = 0;
  std::vector<Event> Seen;
  friend bool operator==(const Events&, const Events&) = default;
};
struct Absent {  // a friend's seat without its friend: Seconds left to return, 0 once a
                 // computer plays it, -1 once the friend is back
  int Seat = 0;
  int Seconds = 0;
  friend bool operator==(const Absent&, const Absent&) = default;
};
struct Goodbye {  // the host ends the connection, and why
  Reason Why = Reason::HostClosing;
  friend bool operator==(const Goodbye&, const Goodbye&) = default;
};
struct Refused {  // a decision refused; the connection stays
  Reason Why = Reason::NotYourSeat;
  friend bool operator==(const Refused&, const Refused&) = default;
};
struct Pong {
  qint64 Id = 0;
  friend bool operator==(const Pong&, const Pong&) = default;
};

using ClientMessage = std::variant<Hello, DecisionMessage, ChatLine, Ping>;
using HostMessage =
    std::variant<Welcome, Seats, View, Events, Absent, Goodbye, Refused, ChatLine, Pong>;

// A message read, or why it could not be.
template <typename Message>
using ReadResult = std::variant<Message, Reason>;

ReadResult<ClientMessage> ReadClientMessage(const QByteArray& text);
ReadResult<HostMessage> ReadHostMessage(const QByteArray& text);

QByteArray Write(const ClientMessage& message);
QByteArray Write(const HostMessage& message);

// Whether a friend may sit down under this name: not empty, at most kMaxNameChars, no control
// characters, no spaces at either end.
bool IsFitName(const QString& name);
// Whether a chat line may go to the table: not empty, at most kMaxChatChars, no control
// characters (a line, not a page).
bool IsFitChat(const QString& text);

}  // namespace drevik::net
