/*
 * Seats connections and routes their messages: a new link must say hello before the timer runs
 * out, and SitDown then enters it in links_, which is what SeatOf goes by from there on. Chat goes
 * out to everyone, while decisions go to the decider, whose answer may return much later. names_
 * outlives links_: a dropped connection clears only the link, so the name keeps the seat reserved.
 */
#include "net/host_table.h"

#include <QPointer>
#include <QTimer>
#include <QWebSocket>

#include "net/host_connection.h"

namespace drevik::net {

HostTable::HostTable(const Setup& setup, QObject* parent)
    : QObject(parent), setup_(setup), names_(setup.Names) {}

void HostTable::Take(QWebSocket* socket) {
  auto* link = new HostConnection(socket, this);
  emit Logged(tr("%1: соединение открыто").arg(link->Peer()));
  connect(link, &HostConnection::Received, this,
          [this, link](const ClientMessage& message) { Received(link, message); });
  connect(link, &HostConnection::Closed, this, [this, link] { Closed(link); });
  // The link is the timer's context, so a link deleted earlier takes its timeout with it.
  QTimer::singleShot(kHelloMs, link, [this, link] {
    if (SeatOf(link) < 0) {
      link->Close(Reason::Timeout);
    }
  });
}

// Goes by names, not connections: an absent friend's seat counts as taken, and a table with no
// friend seats is full from the start.
bool HostTable::Full() const {
  for (int seat = 0; seat < kSeats; ++seat) {
    if (setup_.ForFriend[seat] && names_[seat].isEmpty()) {
      return false;
    }
  }
  return true;
}

int HostTable::FreeSeats() const {
  int free = 0;
  for (int seat = 0; seat < kSeats; ++seat) {
    free += setup_.ForFriend[seat] && names_[seat].isEmpty() ? 1 : 0;
  }
  return free;
}

int HostTable::SeatOf(const HostConnection* link) const {
  for (int seat = 0; seat < kSeats; ++seat) {
    if (links_[seat] == link) {
      return seat;
    }
  }
  return -1;
}

void HostTable::Received(HostConnection* link, const ClientMessage& message) {
  const int seat = SeatOf(link);
  if (const auto* hello = std::get_if<Hello>(&message)) {
    // A second hello would let one link hold two seats.
    if (seat >= 0) {
      link->Close(Reason::OutOfOrder);
      return;
    }
    SitDown(link, *hello);
    return;
  }
  if (seat < 0) {
    link->Close(Reason::OutOfOrder);
    return;
  }
  if (const auto* ping = std::get_if<Ping>(&message)) {
    link->Send(Pong{ping->Id});
  } else if (const auto* line = std::get_if<ChatLine>(&message)) {
    // The seat number is the table's own, found from the link, so a friend cannot speak for
    // another seat.
    Broadcast(ChatLine{seat, line->Text});
    emit Chatted(seat, line->Text);
  } else if (const auto* decision = std::get_if<DecisionMessage>(&message)) {
    Decide(link, seat, *decision);
  }
}

void HostTable::Decide(HostConnection* link, int seat, const DecisionMessage& decision) {
  if (decision.Seat != seat) {
    link->Send(Refused{Reason::NotYourSeat});
    return;
  }
  if (!decider_ || deciding_[seat]) {
    link->Send(Refused{ReasonOfRefusal(Refusal::NotAsked)});
    return;
  }
  // Set before the call, because the decider may answer at once and the answer clears it.
  deciding_[seat] = true;
  // The answer may come after the connection, or the whole table, has gone: a window's game
  // acts on the decision once its table has shown what came before.
  decider_(seat, decision.What,
           [table = QPointer<HostTable>(this), seat,
            link = QPointer<HostConnection>(link)](Refusal why) {
             if (table.isNull()) {
               return;
             }
             // Cleared even when the link has gone: the flag belongs to the seat, and a friend who
             // came back on a new link would otherwise be refused for good.
             table->deciding_[seat] = false;
             if (link.isNull()) {
               return;
             }
             if (why == Refusal::None) {
               link->Refund();
             } else {
               link->Send(Refused{ReasonOfRefusal(why)});
             }
           });
}

// A seat already under this name wins over an earlier free one: with seat 1 unclaimed and seat 2
// bearing the name, free is first 1, then 2. Without a match the lowest unclaimed friend seat is
// given.
void HostTable::SitDown(HostConnection* link, const Hello& hello) {
  int free = -1;
  for (int seat = 0; seat < kSeats; ++seat) {
    if (names_[seat] == hello.Name) {
      // The same name takes back its own seat once its old connection is gone.
      if (!setup_.ForFriend[seat] || links_[seat] != nullptr) {
        link->Close(Reason::NameTaken);
        return;
      }
      free = seat;
      break;
    }
    if (free < 0 && setup_.ForFriend[seat] && names_[seat].isEmpty()) {
      free = seat;
    }
  }
  if (free < 0) {
    link->Close(Reason::TableFull);
    return;
  }
  names_[free] = hello.Name;
  links_[free] = link;
  emit Logged(tr("%1: %2 садится на место %3").arg(link->Peer(), hello.Name).arg(free));
  // Welcome goes first, so the friend knows their seat before the seat list and whatever the
  // listeners of Seated send.
  link->Send(Welcome{free, setup_.TableName, names_});
  Broadcast(SeatsNow());
  emit SeatsChanged();
  emit Seated(free);
}

void HostTable::Closed(HostConnection* link) {
  const int seat = SeatOf(link);
  emit Logged(tr("%1: соединение закрыто").arg(link->Peer()));
  // Deleted later, since this runs inside the link's own signal.
  link->deleteLater();
  // A link turned away or timed out never held a seat, so the others are told nothing.
  if (seat < 0) {
    return;
  }
  // Emptied before the broadcast and Left, so both already show the friend as away.
  links_[seat] = nullptr;
  Broadcast(SeatsNow());
  emit SeatsChanged();
  emit Left(seat);
}

void HostTable::Chat(int seat, const QString& text) {
  if (IsFitChat(text)) {
    Broadcast(ChatLine{seat, text});
    emit Chatted(seat, text);
  }
}

void HostTable::Send(int seat, const HostMessage& message) {
  if (links_[seat] != nullptr) {
    links_[seat]->Send(message);
  }
}

void HostTable::Broadcast(const HostMessage& message) {
  for (HostConnection* link : links_) {
    if (link != nullptr) {
      link->Send(message);
    }
  }
}

Seats HostTable::SeatsNow() const {
  Seats seats{names_};
  for (int seat = 0; seat < kSeats; ++seat) {
    // Seats not for friends have no link and always count as connected.
    seats.Connected[seat] = !setup_.ForFriend[seat] || links_[seat] != nullptr;
  }
  return seats;
}

void HostTable::GiveToComputer(int seat, const QString& name) {
  if (!setup_.ForFriend[seat] || !names_[seat].isEmpty()) {
    return;
  }
  // From here a hello under the computer's name is answered with NameTaken.
  setup_.ForFriend[seat] = false;
  names_[seat] = name;
  Broadcast(SeatsNow());
  emit SeatsChanged();
}

void HostTable::CloseAll() {
  for (HostConnection* link : links_) {
    if (link != nullptr) {
      link->Close(Reason::TableClosed);
    }
  }
}

}  // namespace drevik::net
