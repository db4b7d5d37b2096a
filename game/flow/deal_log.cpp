#include "game/model/deal_log.h"

#include "game/model/card.h"
#include "game/model/game_state.h"
#include "game/table/event.h"

namespace drevik {

namespace {

void Add(DealLog& log, const LogEntry& entry) {
  // Never full in a real deal (see DealLog); a log is a record, not a rule to enforce.
  if (log.size() < log.capacity())
    log.push_back(entry);
}

std::uint8_t Byte(int value) {
  return static_cast<std::uint8_t>(value);
}

}  // namespace

void RecordInLog(DealLog& log, const Event& e, const GameState& now) {
  using Kind = LogEntry::Kind;
  switch (e.What) {
    case Event::Kind::GameStarted:
    case Event::Kind::DealStarted:
      log.clear();
      break;
    case Event::Kind::BidMade:
      Add(log, {.What = Kind::Bid, .Seat = e.Seat, .Value = e.Value});
      break;
    case Event::Kind::ThrowInAnswered:
      if (e.Flag)
        Add(log, {.What = Kind::ThrowIn,
                  .Seat = e.Offer.Seat,
                  .Detail = Byte(static_cast<int>(e.Offer.Reason))});
      break;
    case Event::Kind::DeclarerFixed:
      Add(log, {.What = Kind::Declarer,
                .Seat = e.Seat,
                .Detail = Byte(e.Flag ? 1 : 0),
                .Value = e.Value});
      break;
    case Event::Kind::PrikupTaken:
      Add(log, {.What = Kind::Prikup, .Seat = e.Seat, .Cards = e.Cards});
      break;
    case Event::Kind::PassStarted:
      // A computer declarer's card to the other computer stays hidden.
      if (e.Seat != Human && e.CardCount == 2)
        Add(log, {.What = Kind::Passed, .Seat = Human, .Detail = e.Seat, .Cards = {e.Cards[0]}});
      break;
    case Event::Kind::PassFinished:
      if (now.Declarer == Human) {
        for (int i = 0; i < e.CardCount; ++i)
          Add(log, {.What = Kind::Passed,
                    .Seat = e.Seats[static_cast<std::size_t>(i)],
                    .Detail = Human,
                    .Cards = {e.Cards[static_cast<std::size_t>(i)]}});
      }
      break;
    case Event::Kind::ContractDeclared:
      Add(log, {.What = Kind::Contract, .Seat = e.Seat, .Value = e.Value});
      break;
    case Event::Kind::CardPlayed:
      if (e.Value != 0)
        Add(log, {.What = Kind::Marriage,
                  .Seat = e.Seat,
                  .Detail = Byte(e.Value),
                  .Value = MarriageValue(e.Value)});
      break;
    case Event::Kind::TrickTaken: {
      LogEntry trick{.What = Kind::Trick, .Seat = e.Seat, .Value = e.Value};
      for (std::size_t i = 0; i < now.DeskCards.size() && i < trick.Cards.size(); ++i)
        trick.Cards[i] = now.DeskCards[i].Num;
      trick.Detail = now.DeskCards.empty() ? e.Seat : now.DeskCards[0].Seat;
      Add(log, trick);
      break;
    }
    case Event::Kind::DealScored:
      if (!now.Sheet.empty()) {
        for (int seat : {LeftSeat, Human, RightSeat}) {
          const ScoreCell& cell = now.Sheet.back().Cells[ScoreColumn(seat)];
          Add(log,
              {.What = Kind::Result, .Seat = Byte(seat), .Detail = cell.Kind, .Value = cell.Value});
        }
      }
      break;
    default:
      break;
  }
}

}  // namespace drevik
