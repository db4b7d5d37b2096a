#include "app/friend_game.h"

#include <QCoreApplication>
#include <algorithm>
#include <utility>
#include <variant>

#include "game/table/chair.h"
#include "game/view/view_text.h"
#include "net/reason.h"

namespace drevik {

FriendGame::FriendGame(Hooks hooks) : hooks_(std::move(hooks)) {
  QObject::connect(&client_, &net::JoinClient::Received, &client_,
                   [this](const net::HostMessage& message) { Received(message); });
  QObject::connect(&client_, &net::JoinClient::Failed, &client_,
                   [this](const QString& why) { hooks_.Ended(why); });
  QObject::connect(
      &client_, &net::JoinClient::Reconnecting, &client_, [this](const QString& why, int attempt) {
        // Nothing is sent into a broken connection; the view after the welcome asks again.
        seated_ = false;
        hooks_.Said(QCoreApplication::translate(
                        "FriendGame", "Хозяин стола пропал, пробую снова… (попытка %1): %2")
                        .arg(attempt)
                        .arg(why));
      });
}

bool FriendGame::Asked() const {
  return view_ && seated_ && !sent_ && view_->Asked == view_->Seat && !view_->Choices.empty();
}

bool FriendGame::Decide(Decision decision) {
  if (!Asked())
    return false;
  // A pass or a no keeps no position: the bidding dialog leaves its track's where it was.
  if (decision.What == Decision::Kind::Answer && !decision.Ok)
    decision.Value = 0;
  const auto& choices = view_->Choices;
  if (std::find(choices.begin(), choices.end(), decision) == choices.end())
    return false;
  sent_ = true;
  client_.Send(net::DecisionMessage{seat_, decision});
  return true;
}

void FriendGame::Chat(const QString& text) {
  const QString line = text.trimmed();
  if (seat_ >= 0 && net::IsFitChat(line))
    client_.Send(net::ChatLine{seat_, line});
}

void FriendGame::Leave() {
  client_.Close();
}

std::array<QString, SeatCount> FriendGame::TurnedNames() const {
  std::array<QString, SeatCount> turned;
  for (int seat = 0; seat < SeatCount; ++seat) {
    const QString& name = names_[static_cast<std::size_t>(seat)];
    const int at = seat_ < 0 ? seat : TurnedSeat(seat, seat_);
    turned[static_cast<std::size_t>(at)] =
        name.isEmpty() ? QCoreApplication::translate("FriendGame", "Свободно") : name;
  }
  return turned;
}

QString FriendGame::AbsentLine() const {
  QStringList lines;
  for (int seat = 0; seat < SeatCount; ++seat) {
    const int seconds = absent_[static_cast<std::size_t>(seat)];
    const QString& name = names_[static_cast<std::size_t>(seat)];
    if (seconds > 0)
      lines << QCoreApplication::translate("FriendGame", "Ждём %1… %2:%3")
                   .arg(name)
                   .arg(seconds / 60)
                   .arg(seconds % 60, 2, 10, QLatin1Char('0'));
    else if (seconds == 0)
      lines << QCoreApplication::translate("FriendGame", "За %1 пока играет компьютер").arg(name);
  }
  return lines.join(QStringLiteral("; "));
}

void FriendGame::Received(const net::HostMessage& message) {
  if (const auto* welcome = std::get_if<net::Welcome>(&message)) {
    seat_ = welcome->Seat;
    // A new connection: what was sent on the old one may never have arrived.
    seated_ = true;
    sent_ = false;
    tableName_ = welcome->Table;
    names_ = welcome->Names;
    hooks_.Seated();
    hooks_.NamesChanged();
  } else if (const auto* seats = std::get_if<net::Seats>(&message)) {
    names_ = seats->Names;
    hooks_.NamesChanged();
  } else if (const auto* view = std::get_if<net::View>(&message)) {
    TakeView(*view);
  } else if (const auto* events = std::get_if<net::Events>(&message)) {
    TakeEvents(*events);
  } else if (const auto* absent = std::get_if<net::Absent>(&message)) {
    absent_[static_cast<std::size_t>(absent->Seat)] = absent->Seconds;
    hooks_.AbsentChanged();
  } else if (const auto* chat = std::get_if<net::ChatLine>(&message)) {
    if (seat_ >= 0)
      hooks_.Chatted(TurnedSeat(chat->Seat, seat_), chat->Text);
  } else if (const auto* goodbye = std::get_if<net::Goodbye>(&message)) {
    closedByHost_ = goodbye->Why == net::Reason::TableClosed;
  } else if (const auto* refused = std::get_if<net::Refused>(&message)) {
    // The view asks again: the decision may be made anew.
    sent_ = false;
    hooks_.Said(QCoreApplication::translate("FriendGame", "Стол не принял ход: %1")
                    .arg(net::ReasonText(refused->Why)));
  }
}

void FriendGame::TakeView(const net::View& view) {
  // The reader has checked the view holds together; what only this end knows is checked here.
  if (seat_ < 0)
    return Refuse(
        QCoreApplication::translate("FriendGame", "Стол прислал игру раньше, чем дал место."));
  if (view.Seen.Seat != seat_)
    return Refuse(QCoreApplication::translate("FriendGame", "Стол прислал игру чужого места."));
  if (view.Step < step_)
    return Refuse(
        QCoreApplication::translate("FriendGame", "Стол прислал игру старше той, что уже была."));
  // Shown only when they lead from the view drawn last to this one.
  events_.clear();
  if (coming_ && coming_->Step == view.Step && step_ >= 0 && view.Step == step_ + 1)
    events_ = std::move(coming_->Seen);
  coming_.reset();
  // The same step again (a line said at the table): a decision sent for it stands.
  if (view.Step != step_)
    sent_ = false;
  step_ = view.Step;
  view_ = view.Seen;
  table_ = TableFromView(*view_);
  hooks_.Drawn();
}

void FriendGame::TakeEvents(net::Events events) {
  // Events of a step already drawn change nothing: the view of the next step is the authority.
  if (events.Step > step_)
    coming_ = std::move(events);
}

void FriendGame::Refuse(const QString& why) {
  client_.Close();
  hooks_.Ended(why);
}

}  // namespace drevik
