#include "net/host_session.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <fstream>
#include <string>

#include "files/small_file.h"
#include "game/flow/record_in_log.h"
#include "game/text/state_text.h"
#include "game/view/seat_view.h"
#include "net/stand_in.h"

namespace drevik::net {
namespace {

constexpr int kSavedVersion = 1;
constexpr std::size_t kSavedLimit = 64 * 1024;
// A classic player's decisions in a row, at most, before the friends are heard again: a whole
// deal is far fewer.
constexpr int kMostStandInSteps = 200;

// Writes the file whole or not at all, as a new file renamed over it; not flushed to the disk,
// which took the host ten milliseconds a decision on a busy disk: a host killed loses nothing,
// the machine losing its power may lose the last few decisions.
bool WriteWhole(const std::filesystem::path& path, const QByteArray& bytes) {
  const std::filesystem::path part = path.string() + ".part";
  QFile file(QString::fromStdString(part.string()));
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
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

HostSession::HostSession(HostTable& table, const GameState& game, qint64 step, const Setup& setup,
                         QObject* parent)
    : QObject(parent), table_(table), game_(game), step_(step), setup_(setup) {
  table_.SetDecider([this](int seat, const Decision& decision) {
    return table_.ForFriend(seat) ? Decide(seat, decision) : Refusal::NotAsked;
  });
  connect(&table_, &HostTable::Left, this, &HostSession::FriendLeft);
  connect(&table_, &HostTable::Seated, this, &HostSession::FriendBack);
  connect(&table_, &HostTable::Chatted, this, &HostSession::Said);
  clock_.setInterval(1000);
  connect(&clock_, &QTimer::timeout, this, &HostSession::Tick);
}

void HostSession::Said(int seat, const QString& text) {
  // Past the deal's room the line is only said, not kept.
  if (!AddSaid(game_, seat, text.toStdString()))
    return;
  Save();
  SendViews();
}

void HostSession::Start() {
  // A restarted host finds its friends away: each gets the whole wait to come back.
  for (int seat = 0; seat < kSeats; ++seat) {
    if (table_.ForFriend(seat) && !table_.Names()[seat].isEmpty() && !table_.Connected(seat)) {
      FriendLeft(seat);
    }
  }
  // Saved again as it is taken up: the host may have stopped between the saved game and its
  // journal's line.
  Save();
  SendViews();
  StandIn();
}

Refusal HostSession::Decide(int seat, Decision decision) {
  const Refusal why = Apply(game_, seat, decision);
  if (!drevik::Changed(why)) {
    return why;
  }
  ++step_;
  Save();
  SendViews();
  emit Changed();
  if (!standing_in_) {
    StandIn();
  }
  return why;
}

void HostSession::FriendLeft(int seat) {
  absent_[seat] = setup_.AbsentSeconds;
  table_.Broadcast(Absent{seat, absent_[seat]});
  emit Logged(tr("место %1: ждём %2 %3 с").arg(seat).arg(table_.Names()[seat]).arg(absent_[seat]));
  clock_.start();
}

void HostSession::FriendBack(int seat) {
  if (absent_[seat] >= 0) {
    emit Logged(tr("место %1: %2 вернулся").arg(seat).arg(table_.Names()[seat]));
  }
  absent_[seat] = -1;
  table_.Broadcast(Absent{seat, -1});
  SendView(seat);
}

void HostSession::Tick() {
  bool waiting = false;
  for (int seat = 0; seat < kSeats; ++seat) {
    if (absent_[seat] <= 0) {
      continue;
    }
    --absent_[seat];
    table_.Broadcast(Absent{seat, absent_[seat]});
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
  standing_in_ = true;
  for (int step = 0; step < kMostStandInSteps && PhaseOf(game_) != Phase::GameOver; ++step) {
    const int seat = AskedSeat(game_);
    if (!StoodIn(seat) || Decide(seat, StandInDecision(game_)) != Refusal::None) {
      break;
    }
  }
  standing_in_ = false;
}

void HostSession::SendView(int seat) {
  if (table_.Connected(seat) && table_.ForFriend(seat)) {
    table_.Send(seat, View{step_, ViewOf(game_, seat)});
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
                           {"state", QString::fromStdString(StateText(game_))}};
  const QByteArray bytes = QJsonDocument(object).toJson(QJsonDocument::Compact);
  if (!setup_.SavePath.empty() && !WriteWhole(setup_.SavePath, bytes)) {
    emit Logged(
        tr("игра стола не сохранена в %1").arg(QString::fromStdString(setup_.SavePath.string())));
  }
  if (!setup_.JournalPath.empty()) {
    std::ofstream journal(setup_.JournalPath, std::ios::app);
    journal << step_ << ' ' << StateText(game_) << '\n';
  }
}

}  // namespace drevik::net
