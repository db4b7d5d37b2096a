#include "game/analysis/deal_record.h"

#include <optional>

#include "game/model/shuffle.h"

namespace drevik {

namespace {

void AddPass(const GameState& g, std::vector<DealAction>& out) {
  for (const Card& k : g.Memory.Passed)
    out.push_back(
        {.What = DealAction::Kind::Pass, .Seat = g.Declarer, .To = k.Seat, .Value = k.Num});
}

bool Dealt(const std::array<std::uint8_t, CardCount>& deck) {
  return deck[0] != 0;
}

}  // namespace

std::vector<DealAction> ActionsOfDeal(const GameState& g) {
  using Kind = DealAction::Kind;
  std::vector<DealAction> out;
  bool passed = false;
  for (const LogEntry& e : g.Log) {
    switch (e.What) {
      case LogEntry::Kind::Bid:
        out.push_back({.What = Kind::Bid, .Seat = e.Seat, .Value = e.Value});
        break;
      case LogEntry::Kind::ThrowIn:
        out.push_back({.What = Kind::ThrowIn, .Seat = e.Seat, .Value = e.Detail});
        break;
      case LogEntry::Kind::Contract:
        // The log shows only the passed cards the human saw; the memory has both.
        AddPass(g, out);
        passed = true;
        out.push_back({.What = Kind::Contract, .Seat = e.Seat, .Value = e.Value});
        break;
      case LogEntry::Kind::Trick:
        for (int i = 0; i < SeatCount; ++i)
          out.push_back({.What = Kind::Card,
                         .Seat = static_cast<std::uint8_t>((e.Detail + i) % SeatCount),
                         .Value = e.Cards[static_cast<std::size_t>(i)]});
        break;
      default:
        break;
    }
  }
  // A human declarer who has passed but not yet declared.
  if (!passed && g.Waiting == Wait::Contract)
    AddPass(g, out);
  // A trick under way is logged once it is taken.
  if (g.Waiting == Wait::Card || g.Waiting == Wait::Marriage) {
    for (const Card& k : g.DeskCards)
      out.push_back({.What = Kind::Card, .Seat = k.Seat, .Value = k.Num});
  }
  return out;
}

bool HasDeal(const GameState& g) {
  if (!Dealt(g.Deck))
    return false;
  for (const LogEntry& e : g.Log) {
    if (e.What == LogEntry::Kind::ThrowIn)
      return false;
  }
  // A deal's log holds at least its first bid or its golden declarer; the
  // start of a game, or a deal thrown in, leaves none.
  return !g.Log.empty() && g.Log.front().What != LogEntry::Kind::Result;
}

std::optional<RecordedDeal> RecordOfDeal(const GameState& game, const GameState* beforeDeal) {
  if (!HasDeal(game))
    return std::nullopt;
  RecordedDeal r;
  r.Deck = game.Deck;
  r.Actions = ActionsOfDeal(game);
  // The shuffle's draws, made again on a spare deck, leave the chance as the
  // deal had it; a start whose shuffle gives other cards belongs to another deal.
  std::array<std::uint8_t, CardCount> spare{};
  Random chance = beforeDeal ? beforeDeal->Chance : Random(0);
  if (beforeDeal)
    Shuffle(spare, chance);
  if (beforeDeal && spare == game.Deck && beforeDeal->Waiting == Wait::Deal) {
    r.Start = *beforeDeal;
    r.Start.Chance = chance;
  } else {
    r.Start = game;
    GameState& s = r.Start;
    s.Dealer = s.Dealer == 0 ? SeatCount - 1 : s.Dealer - 1;
    s.ClearCards();
    s.Log.clear();
    s.Memory = {};
    s.DealPoints = {};
    s.Voids = {};
    s.Trump = 0;
    s.TrickNo = 0;
    s.PassCount = 0;
    s.LedCard = 0;
    s.GameOver = false;
    s.Waiting = Wait::Deal;
    s.Players.Chosen = s.Players.Kinds;
  }
  r.Start.Players.Chosen = game.Players.Kinds;
  return r;
}

}  // namespace drevik
