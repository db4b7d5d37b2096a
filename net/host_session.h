#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "game/flow/flow.h"
#include "game/model/game_state.h"
#include "game/table/event.h"
#include "net/host_game.h"
#include "net/host_table.h"

namespace drevik::net {

// The host's side of the only whole game of the table. Friends' decisions come from the table
// and go to the game; each decision the game takes is saved, and every friend is sent the view
// of their seat. A friend who drops keeps the seat: the others see the seconds left, then a
// classic player decides for it until the friend is back, who takes it over at their next
// decision.
class HostSession : public QObject {
  Q_OBJECT

 public:
  struct Setup {
    std::filesystem::path SavePath;  // the host's saved game; empty for none
    int AbsentSeconds = 45;
    // Where every decision's whole state is added as a line "step state", for tests and bug
    // reports; empty for none. It holds every hand: only the host may keep it.
    std::filesystem::path JournalPath;
  };

  // The game and the seats' names as the saved game left them.
  struct Saved {
    GameState Game;
    qint64 Step = 0;
    std::array<QString, kSeats> Names;
  };
  // The saved game at path; nullopt with the reason in *error for a damaged one, and with
  // *error empty when there is none.
  static std::optional<Saved> Load(const std::filesystem::path& path, QString* error);

  // The game must have its people (SeatPlayers::People) at the table's friend seats and at
  // the host's own. A table without a screen: the session holds the game and acts on each
  // decision at once.
  HostSession(HostTable& table, const GameState& game, qint64 step, const Setup& setup,
              QObject* parent = nullptr);
  // The window's table: the game is the window's, which calls Taken after each decision the
  // game takes.
  HostSession(HostTable& table, HostGame& game, qint64 step, const Setup& setup,
              QObject* parent = nullptr);
  ~HostSession() override;

  // Sends each seated friend its view; the first person's deal begins a new game.
  void Start();
  // The game took a decision, anyone's: it is saved, each friend is sent what their seat now
  // sees, and a computer decides for a stood-in seat the game asks next.
  void Taken();
  // An event of the decision the game is taking, with the game right after it: each friend is
  // sent the decision's events as their seat saw them, before its view.
  void Happened(const Event& event, const GameState& now);
  const GameState& Game() const { return game_->Game(); }
  qint64 Step() const { return step_; }
  // The seconds left for the seat's friend to come back, 0 once a computer plays the seat, -1
  // for a friend present (or a seat that is no friend's).
  int Absence(int seat) const { return absent_[seat]; }

 signals:
  // The game took a decision.
  void Changed();
  void Logged(const QString& line);
  // A seat's Absence changed.
  void AbsenceChanged(int seat, int seconds);

 private:
  class OwnGame;

  HostSession(HostTable& table, HostGame* game, qint64 step, const Setup& setup, QObject* parent);
  void Decide(int seat, const Decision& decision, const HostTable::Answer& answer);
  void SetAbsence(int seat, int seconds);
  void FriendLeft(int seat);
  void FriendBack(int seat);
  // A line said at the table joins the deal's log, which every view carries.
  void Said(int seat, const QString& text);
  void Tick();
  // Decides for the stood-in seats as long as the game asks one of them.
  void StandIn();
  bool StoodIn(int seat) const;
  void SendView(int seat);
  void SendViews();
  // The events of the decision taken, to each friend present; none are kept after.
  void SendEvents();
  void Save();

  HostTable& table_;
  std::unique_ptr<OwnGame> own_;  // a table without a screen's
  HostGame* game_;
  qint64 step_;
  Setup setup_;
  // Absence of each seat.
  std::array<int, kSeats> absent_{-1, -1, -1};
  QTimer clock_;
  // The computer's decision for a stood-in seat is with the game, unanswered.
  bool standing_in_ = false;
  // The events of the decision being taken, as each seat saw them; one past kMaxEvents means
  // too many to send.
  std::array<std::vector<Event>, kSeats> seen_;
};

}  // namespace drevik::net
