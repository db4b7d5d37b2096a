#include "net/host_session.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>

#include "files/small_file.h"
#include "game/flow/record_in_log.h"
#include "game/table/chair.h"
#include "game/text/state_text.h"
#include "game/view/seat_view.h"
#include "net/protocol.h"
#include "net/stand_in.h"

namespace drevik::net {
namespace {

constexpr int kSavedVersion = 1;
constexpr std::size_t kSavedLimit = 64 * 1024;
// How long the computer standing in for an absent friend takes over each decision.
constexpr int kStandInPauseMs = 250;

// Writes the file whole or not at all, as a new file renamed over it; not flushed to the disk,
// which took the host ten milliseconds a decision on a busy disk: a host killed loses nothing,
// the machine losing its power may lose the last few decisions.
bool WriteWhole(const std::filesystem::path& path, const QByteArray& bytes) {
  const std::filesystem::path part = path.string() + ".part";
  QFile file(QString::fromStdString(part.string()));
  // Every hand is in it: the owner's alone, as the player's other files.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate,
                 QFileDevice::ReadOwner | QFileDevice::WriteOwner) ||
      file.write(bytes) != bytes.size()) {
    return false;
  }
  file.close();
  std::error_code error;
  std::filesystem::rename(part, path, error);
  return !error;
}

}  // namespace

std::optional<HostSession::Saved> HostSession::Load(const std::filesystem::path& path,
                                                    QString* error) {
  error->clear();
  const SmallFile file = ReadSmallFile(path, kSavedLimit);
  if (file.outcome == SmallFile::Outcome::Missing) {
    return std::nullopt;
  }
  const QString damaged =
      tr("Сохранённая игра стола %1 повреждена: %2").arg(QString::fromStdString(path.string()));
  if (file.outcome != SmallFile::Outcome::Read) {
    *error = damaged.arg(tr("файл не читается"));
    return std::nullopt;
  }
  const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(file.bytes));
  const QJsonObject object = document.object();
  const QJsonArray names = object.value("names").toArray();
  if (object.value("version").toInt() != kSavedVersion || !object.value("step").isDouble() ||
      !object.value("state").isString() || names.size() != kSeats) {
    *error = damaged.arg(tr("не тот формат"));
    return std::nullopt;
  }
  std::string why;
  auto game = ReadStateText(object.value("state").toString().toStdString(), &why);
  if (!game) {
    *error = damaged.arg(QString::fromStdString(why));
    return std::nullopt;
  }
  Saved saved{*game, static_cast<qint64>(object.value("step").toDouble())};
  for (int seat = 0; seat < kSeats; ++seat) {
    saved.Names[seat] = names.at(seat).toString();
  }
  return saved;
}

// The game of a table without a screen: each decision acted on at once.
class HostSession::OwnGame final : public HostGame {
 public:
  OwnGame(const GameState& game, HostSession& session) : game_(game), session_(session) {}
  const GameState& Game() const override { return game_; }
  void Decide(int seat, Decision decision, Answer answer) override {
    struct Sink final : EventSink {
      HostSession& session;
      explicit Sink(HostSession& to) : session(to) {}
      void Happened(const Event& event, const GameState& now) override {
        session.Happened(event, now);
      }
    } sink(session_);
    const Refusal why = Apply(game_, seat, decision, &sink);
    if (drevik::Changed(why)) {
      session_.Taken();
    }
    answer(why);
  }
  bool Say(int seat, const std::string& line) override { return AddSaid(game_, seat, line); }

 private:
  GameState game_;
  HostSession& session_;
};

HostSession::HostSession(HostTable& table, const GameState& game, qint64 step, const Setup& setup,
                         QObject* parent)
    : HostSession(table, nullptr, step, setup, parent) {
  own_ = std::make_unique<OwnGame>(game, *this);
  game_ = own_.get();
}

HostSession::HostSession(HostTable& table, HostGame& game, qint64 step, const Setup& setup,
                         QObject* parent)
    : HostSession(table, &game, step, setup, parent) {}

HostSession::HostSession(HostTable& table, HostGame* game, qint64 step, const Setup& setup,
                         QObject* parent)
    : QObject(parent), table_(table), game_(game), step_(step), setup_(setup) {
  table_.SetDecider([this](int seat, const Decision& decision, HostTable::Answer answer) {
    Decide(seat, decision, answer);
  });
  connect(&table_, &HostTable::Left, this, &HostSession::FriendLeft);
  connect(&table_, &HostTable::Seated, this, &HostSession::FriendBack);
  connect(&table_, &HostTable::Chatted, this, &HostSession::Said);
  clock_.setInterval(1000);
  connect(&clock_, &QTimer::timeout, this, &HostSession::Tick);
}

void HostSession::Said(int seat, const QString& text) {
  // Past the deal's room the line is only said, not kept.
  if (!game_->Say(seat, text.toStdString()))
    return;
  Save();
  SendViews();
}

HostSession::~HostSession() {
  table_.SetDecider({});
}

void HostSession::Decide(int seat, const Decision& decision, const HostTable::Answer& answer) {
  if (!table_.ForFriend(seat)) {
    answer(Refusal::NotAsked);
    return;
  }
  game_->Decide(seat, decision, answer);
}

void HostSession::Start() {
  // A restarted host finds its friends away: each gets the whole wait to come back.
  for (int seat = 0; seat < kSeats; ++seat) {
    if (table_.ForFriend(seat) && !table_.Names()[seat].isEmpty() && !table_.Connected(seat)) {
      FriendLeft(seat);
    }
  }
  // What happened before the session began was never this table's.
  for (std::vector<Event>& seen : seen_) {
    seen.clear();
  }
  // Saved again as it is taken up: the host may have stopped between the saved game and its
  // journal's line.
  Save();
  SendViews();
  StandIn();
}

void HostSession::Taken() {
  ++step_;
  Save();
  SendEvents();
  SendViews();
  emit Changed();
  StandIn();
}

void HostSession::SetAbsence(int seat, int seconds) {
  absent_[seat] = seconds;
  table_.Broadcast(Absent{seat, seconds});
  emit AbsenceChanged(seat, seconds);
}

void HostSession::FriendLeft(int seat) {
  SetAbsence(seat, setup_.AbsentSeconds);
  emit Logged(tr("место %1: ждём %2 %3 с").arg(seat).arg(table_.Names()[seat]).arg(absent_[seat]));
  clock_.start();
}

void HostSession::FriendBack(int seat) {
  if (absent_[seat] >= 0) {
    emit Logged(tr("место %1: %2 вернулся").arg(seat).arg(table_.Names()[seat]));
  }
  SetAbsence(seat, -1);
  SendView(seat);
}

void HostSession::Tick() {
  bool waiting = false;
  for (int seat = 0; seat < kSeats; ++seat) {
    if (absent_[seat] <= 0) {
      continue;
    }
    SetAbsence(seat, absent_[seat] - 1);
    if (absent_[seat] == 0) {
      emit Logged(tr("место %1: за %2 играет компьютер").arg(seat).arg(table_.Names()[seat]));
    }
    waiting = waiting || absent_[seat] > 0;
  }
  if (!waiting) {
    clock_.stop();
  }
  StandIn();
}

bool HostSession::StoodIn(int seat) const {
  return absent_[seat] == 0;
}

void HostSession::StandIn() {
  if (standing_in_ || PhaseOf(Game()) == Phase::GameOver || !StoodIn(AskedSeat(Game()))) {
    return;
  }
  // One decision at a time, each after a pause: the others see the computer's decisions one by
  // one, and a game with every friend away does not race to its end.
  standing_in_ = true;
  QTimer::singleShot(kStandInPauseMs, this, [this] {
    const GameState& game = Game();
    const int seat = AskedSeat(game);
    if (PhaseOf(game) == Phase::GameOver || !StoodIn(seat)) {
      standing_in_ = false;
      return;
    }
    // Answered, perhaps, after the table has closed.
    game_->Decide(seat, StandInDecision(game),
                  [session = QPointer<HostSession>(this)](Refusal why) {
                    if (session.isNull()) {
                      return;
                    }
                    session->standing_in_ = false;
                    if (why == Refusal::None) {
                      session->StandIn();
                    }
                  });
  });
}

void HostSession::SendView(int seat) {
  if (table_.Connected(seat) && table_.ForFriend(seat)) {
    table_.Send(seat, View{step_, ViewOf(Game(), seat)});
  }
}

void HostSession::Happened(const Event& event, const GameState& now) {
  for (int seat = 0; seat < kSeats; ++seat) {
    std::vector<Event>& seen = seen_[seat];
    if (table_.ForFriend(seat) && std::ssize(seen) <= kMaxEvents) {
      seen.push_back(EventSeenBy(event, now, seat));
    }
  }
}

void HostSession::SendEvents() {
  for (int seat = 0; seat < kSeats; ++seat) {
    std::vector<Event> seen = std::exchange(seen_[seat], {});
    // A friend away learns the position from the view when back; too many events, from this one.
    if (table_.Connected(seat) && table_.ForFriend(seat) && !seen.empty() &&
        std::ssize(seen) <= kMaxEvents) {
      table_.Send(seat, Events{step_, std::move(seen)});
    }
  }
}

void HostSession::SendViews() {
  for (int seat = 0; seat < kSeats; ++seat) {
    SendView(seat);
  }
}

void HostSession::Save() {
  QJsonArray names;
  for (const QString& name : table_.Names()) {
    names.append(name);
  }
  const QJsonObject object{{"version", kSavedVersion},
                           {"step", step_},
                           {"names", names},
                           {"state", QString::fromStdString(StateText(Game()))}};
  const QByteArray bytes = QJsonDocument(object).toJson(QJsonDocument::Compact);
  if (!setup_.SavePath.empty() && !WriteWhole(setup_.SavePath, bytes)) {
    emit Logged(
        tr("игра стола не сохранена в %1").arg(QString::fromStdString(setup_.SavePath.string())));
  }
  if (!setup_.JournalPath.empty()) {
    std::ofstream journal(setup_.JournalPath, std::ios::app);
    journal << step_ << ' ' << StateText(Game()) << '\n';
  }
}

}  // namespace drevik::net
