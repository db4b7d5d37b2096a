#pragma once

#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "game/model/decision.h"
#include "game/table/event.h"
#include "game/view/seat_view.h"
#include "game/view/table_of_view.h"
#include "net/join_client.h"
#include "net/message.h"

namespace drevik {

// A friend's game at a table hosted elsewhere: the connection, the seat given, the names at
// the table and the latest view, which is all this program knows of the game. The table is
// drawn from the view alone (TableFromView), turned to the friend's chair; a decision goes to
// the host only when the view asks this seat for one of its choices, once per view. What the
// host sends is checked: a view of another seat or one that does not hold together ends the
// connection with a reason, and nothing of it is drawn.
class FriendGame {
 public:
  struct Hooks {
    std::function<void()> Seated;                      // welcomed at the table
    std::function<void()> Drawn;                       // a new view to draw
    std::function<void(const QString&)> Said;          // a line for the status: a refusal, a retry
    std::function<void(const QString&)> Ended;         // the connection ended for good: why
    std::function<void(int, const QString&)> Chatted;  // a chat line, at its turned seat
    std::function<void()> AbsentChanged;               // a seat's countdown moved
    std::function<void()> NamesChanged;
  };
  explicit FriendGame(Hooks hooks);
  void Open(const net::JoinClient::Target& target) { client_.Open(target); }

  // Sends the decision when the view asks this seat for it; false when it is not a choice now
  // or was already sent for this view.
  bool Decide(Decision decision);
  void Chat(const QString& text);
  void Leave();

  bool HasView() const { return view_.has_value(); }
  const SeatView& view() const { return *view_; }
  // What happened between the view before and the latest, as this seat saw it; empty when the
  // host sent nothing of it or some of it was missed (a reconnection, a step skipped).
  const std::vector<Event>& Events() const { return events_; }
  // The game drawn, turned so that this seat is 0.
  const TableOfView& table() const { return table_; }
  int seat() const { return seat_; }
  // How many decisions the host's game had taken at the latest view.
  qint64 Step() const { return step_; }
  // Whether this seat is asked and has not answered yet.
  bool Asked() const;
  // The names at the table as the chair sees them: itself, on its left, on its right. A seat
  // nobody has taken yet (a friend's, still awaited) is «Свободно».
  std::array<QString, SeatCount> TurnedNames() const;
  // «Ждём Имя… 0:45» for every seat waiting for its friend; empty when none is.
  QString AbsentLine() const;
  QString TableName() const { return tableName_; }
  // The host said it closed the table on purpose: nobody tries to come back to it.
  bool ClosedByHost() const { return closedByHost_; }
  QString TableId() const { return client_.TableId(); }
  net::JoinClient& client() { return client_; }

 private:
  void Received(const net::HostMessage& message);
  void TakeView(const net::View& view);
  void TakeEvents(net::Events events);
  void Refuse(const QString& why);

  net::JoinClient client_;
  Hooks hooks_;
  int seat_ = -1;
  QString tableName_;
  std::array<QString, SeatCount> names_;
  std::array<int, SeatCount> absent_{-1, -1, -1};
  std::optional<SeatView> view_;
  qint64 step_ = -1;
  TableOfView table_;
  std::optional<net::Events> coming_;  // the events of the view to come
  std::vector<Event> events_;
  bool sent_ = false;    // a decision was sent for the latest step
  bool seated_ = false;  // welcomed on the connection open now
  bool closedByHost_ = false;
};

}  // namespace drevik
