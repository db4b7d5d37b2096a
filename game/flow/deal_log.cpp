#include <algorithm>
#include <string>
#include <utility>
#include <variant>

#include "game/flow/record_in_log.h"
#include "game/model/card.h"

namespace drevik {

namespace {

using Kind = LogEntry::Kind;

void Add(DealLog& log, const LogEntry& entry) {
  // Never full in a real deal (see DealLog); a log is a record, not a rule to enforce.
  if (log.size() < log.capacity())
    log.push_back(entry);
}

std::uint8_t Byte(int value) {
  return static_cast<std::uint8_t>(value);
}

// What the log keeps of each kind of event; the kinds not named here leave no line.
template <typename Other>
void Record(DealLog&, const Other&, const GameState&) {}

void Record(DealLog& log, const GameStarted&, const GameState&) {
  log.clear();
}

void Record(DealLog& log, const DealStarted&, const GameState&) {
  log.clear();
}

void Record(DealLog& log, const BidMade& e, const GameState&) {
  Add(log, {.What = Kind::Bid, .Seat = e.Seat, .Value = e.Bid});
}

void Record(DealLog& log, const ThrowInAnswered& e, const GameState&) {
  if (e.Thrown)
    Add(log, {.What = Kind::ThrowIn,
              .Seat = e.Offer.Seat,
              .Detail = Byte(static_cast<int>(e.Offer.Reason))});
}

void Record(DealLog& log, const DeclarerFixed& e, const GameState&) {
  Add(log,
      {.What = Kind::Declarer, .Seat = e.Seat, .Detail = Byte(e.Golden ? 1 : 0), .Value = e.Bid});
}

void Record(DealLog& log, const PrikupTaken& e, const GameState&) {
  LogEntry prikup{.What = Kind::Prikup, .Seat = e.Seat};
  std::copy(e.Cards.begin(), e.Cards.end(), prikup.Cards.begin());
  Add(log, prikup);
}

void Record(DealLog& log, const PassStarted& e, const GameState&) {
  // Of another declarer's two cards seat 0 sees its own only.
  if (e.Declarer == Human)
    return;
  for (const CardTo& given : e.Given) {
    if (given.Seat == Human)
      Add(log, {.What = Kind::Passed, .Seat = Human, .Detail = e.Declarer, .Cards = {given.Card}});
  }
}

// Seat 0 declaring sees both cards; a person declaring elsewhere gives seat 0 its
// card face down until now (a computer's lay face up, logged when they were given).
void Record(DealLog& log, const PassFinished& e, const GameState& now) {
  const bool personGave = IsPerson(now.Players, now.Declarer);
  for (const CardTo& passed : e.Passed) {
    if (now.Declarer == Human || (personGave && passed.Seat == Human))
      Add(log, {.What = Kind::Passed,
                .Seat = passed.Seat,
                .Detail = now.Declarer,
                .Cards = {passed.Card}});
  }
}

void Record(DealLog& log, const ContractDeclared& e, const GameState&) {
  Add(log, {.What = Kind::Contract, .Seat = e.Seat, .Value = e.Contract});
}

void Record(DealLog& log, const CardPlayed& e, const GameState&) {
  if (e.MarriageSuit != 0)
    Add(log, {.What = Kind::Marriage,
              .Seat = e.Seat,
              .Detail = e.MarriageSuit,
              .Value = MarriageValue(e.MarriageSuit)});
}

void Record(DealLog& log, const TrickTaken& e, const GameState& now) {
  LogEntry trick{.What = Kind::Trick, .Seat = e.Seat, .Value = e.Points};
  for (std::size_t i = 0; i < now.DeskCards.size() && i < trick.Cards.size(); ++i)
    trick.Cards[i] = now.DeskCards[i].Num;
  trick.Detail = now.DeskCards.empty() ? e.Seat : now.DeskCards[0].Seat;
  Add(log, trick);
}

void Record(DealLog& log, const DealScored&, const GameState& now) {
  if (now.Sheet.empty())
    return;
  for (int seat : {LeftSeat, Human, RightSeat}) {
    const ScoreCell& cell = now.Sheet.back().Cells[ScoreColumn(seat)];
    Add(log, {.What = Kind::Result, .Seat = Byte(seat), .Detail = cell.Kind, .Value = cell.Value});
  }
}

}  // namespace

bool AddSaid(GameState& game, int seat, std::string text) {
  if (game.Said.size() >= static_cast<std::size_t>(MostSaidInDeal) ||
      game.Log.size() >= game.Log.capacity() || seat < 0 || seat >= SeatCount)
    return false;
  game.Log.push_back({.What = Kind::Said,
                      .Seat = Byte(seat),
                      .Value = static_cast<std::int32_t>(game.Said.size())});
  game.Said.push_back(std::move(text));
  return true;
}

void RecordInLog(DealLog& log, const Event& event, const GameState& now) {
  std::visit([&](const auto& e) { Record(log, e, now); }, event);
}

}  // namespace drevik
