/*
 * Rebuilds a recorded deal from one JSON line of a transcript: the state before the deal, the deck
 * and the actions. ReadTranscriptDeal checks the top-level fields first, then fills in the start
 * state, the standings, the deck and the actions. The helpers that read a part return nothing on
 * success and the reason on failure, which ends up in *error. The order of the actions matters,
 * because a pass or a contract takes its seat from the declarer action before it.
 */
#include "tools/analyse/transcript_deal.h"

#include "game/model/game_state.h"
#include "tools/analyse/json_value.h"

namespace drevik::analyse {

namespace {

using Kind = JsonValue::Kind;

// A null v gives false, so a looked-up field can be handed in unchecked. Both bounds belong to the
// range.
bool IsNumber(const JsonValue* v, long low, long high) {
  return v && v->What == Kind::Number && v->Number >= low && v->Number <= high;
}

bool NumbersIn(const JsonValue& v, std::size_t count) {
  if (v.What != Kind::Array || v.Items.size() != count)
    return false;
  for (const JsonValue& item : v.Items) {
    if (item.What != Kind::Number)
      return false;
  }
  return true;
}

std::optional<std::string> ReadStandings(const JsonValue* v, GameState& g) {
  if (!v || v->What != Kind::Array || v->Items.size() != SeatCount)
    return "no standings before the deal";
  for (int seat = 0; seat < SeatCount; ++seat) {
    const JsonValue& s = v->Items[static_cast<std::size_t>(seat)];
    if (!NumbersIn(s, 3))
      return "damaged standings";
    // A seat's three numbers are score, bolts and barrels in that order: [120, 1, 0] gives Score
    // 120, Bolts 1 and Barrels 0.
    g.Score(seat) = {.Score = static_cast<std::int32_t>(s.Items[0].Number),
                     .Bolts = static_cast<std::uint8_t>(s.Items[1].Number),
                     .Barrels = static_cast<std::uint8_t>(s.Items[2].Number)};
  }
  return std::nullopt;
}

// The seat that plays card later in the deal: the seat a passed card went to.
std::uint8_t PlayerOf(const JsonValue& actions, long card) {
  // The whole list is searched, since the play that shows who received the card comes after the
  // pass. With card 17, an action "play", 2, 17 and a fourth item gives seat 2.
  for (const JsonValue& a : actions.Items) {
    if (a.Items.size() == 4 && a.Items[0].Text == "play" && a.Items[2].Number == card)
      return static_cast<std::uint8_t>(a.Items[1].Number);
  }
  return 0;
}

// Whether action has size items, a seat after its name and numbers or flags after that.
bool Seated(const JsonValue& action, std::size_t size) {
  // The size is settled before any item is read. It must be at least 2, as the seat is read from
  // item 1; the callers ask for 3 or 4.
  if (action.Items.size() != size)
    return false;
  for (std::size_t i = 1; i < size; ++i) {
    if (action.Items[i].What != Kind::Number && action.Items[i].What != Kind::Bool)
      return false;
  }
  return action.Items[1].Number >= 0 && action.Items[1].Number < SeatCount;
}

// One named action a of the deal's actions into d's record; declarer is the seat
// the last "declarer" action named, which the pass and the contract belong to.
std::optional<std::string> ReadAction(const JsonValue& a, const JsonValue& actions,
                                      std::uint8_t& declarer, TranscriptDeal& d) {
  using Action = DealAction::Kind;
  const std::string& name = a.Items[0].Text;
  const auto number = [&a](std::size_t i) { return a.Items[i].Number; };
  if (name == "bid" && Seated(a, 3)) {
    d.Record.Actions.push_back({.What = Action::Bid,
                                .Seat = static_cast<std::uint8_t>(number(1)),
                                .Value = static_cast<std::int32_t>(number(2))});
  } else if (name == "declarer" && Seated(a, 3)) {
    // Adds no record of its own; the seat is kept in the caller's variable for the actions that
    // follow.
    declarer = static_cast<std::uint8_t>(number(1));
  } else if (name == "pass" && a.Items.size() == 3) {
    // One pass action carries two cards and becomes two records, each with its own receiver.
    for (std::size_t i = 1; i < 3; ++i)
      d.Record.Actions.push_back({.What = Action::Pass,
                                  .Seat = declarer,
                                  .To = PlayerOf(actions, number(i)),
                                  .Value = static_cast<std::int32_t>(number(i))});
  } else if (name == "contract" && a.Items.size() == 2) {
    d.Record.Actions.push_back({.What = Action::Contract,
                                .Seat = declarer,
                                .Value = static_cast<std::int32_t>(number(1))});
  } else if (name == "play" && Seated(a, 4)) {
    d.Record.Actions.push_back({.What = Action::Card,
                                .Seat = static_cast<std::uint8_t>(number(1)),
                                .Value = static_cast<std::int32_t>(number(2))});
  } else if (name == "refuse" && a.Items.size() == 3) {
    // Once set, the flag stays set: a later refusal with a false flag does not clear it.
    d.Thrown = d.Thrown || a.Items[2].Flag;
  } else if (name != "trick") {
    // A known name with the wrong number of items ends here too, so a "bid" of two items is
    // reported as unknown. Only "trick" is skipped silently.
    return "an unknown action '" + name + "'";
  }
  return std::nullopt;
}

std::optional<std::string> ReadActions(const JsonValue& actions, TranscriptDeal& d) {
  // Declared outside the loop so that the seat lasts from one action to the next.
  std::uint8_t declarer = 0;
  for (const JsonValue& a : actions.Items) {
    // ReadAction reads the name from item 0 without checking, so its presence and type are made
    // certain here.
    if (a.What != Kind::Array || a.Items.empty() || a.Items[0].What != Kind::String)
      return "a damaged action";
    if (std::optional<std::string> why = ReadAction(a, actions, declarer, d))
      return why;
  }
  return std::nullopt;
}

}  // namespace

std::optional<TranscriptDeal> ReadTranscriptDeal(std::string_view line, const SeatPlayers& players,
                                                 std::string* error) {
  const auto fail = [error](std::string why) -> std::optional<TranscriptDeal> {
    if (error)
      *error = std::move(why);
    return std::nullopt;
  };
  std::string why;
  const std::optional<JsonValue> json = ReadJson(line, &why);
  if (!json)
    return fail("not a transcript line: " + why);
  TranscriptDeal d;
  const JsonValue* game = json->Field("game");
  const JsonValue* deal = json->Field("deal");
  const JsonValue* rules = json->Field("rules");
  const JsonValue* golden = json->Field("golden");
  const JsonValue* dealer = json->Field("dealer");
  const JsonValue* deck = json->Field("deck");
  const JsonValue* actions = json->Field("actions");
  // Every pointer is tested here because the lines below dereference them without another check.
  if (!IsNumber(game, 0, 1L << 30) || !IsNumber(deal, 0, 1L << 30) || !IsNumber(rules, 0, 65535) ||
      !IsNumber(golden, 0, GoldenRounds) || !IsNumber(dealer, 0, SeatCount - 1) || !deck ||
      !NumbersIn(*deck, CardCount) || !actions || actions->What != Kind::Array)
    return fail("not a drevik-selfplay transcript line");
  d.Game = static_cast<int>(game->Number);
  d.Deal = static_cast<int>(deal->Number);
  GameState& s = d.Record.Start;
  s.Rules = IntToRules(static_cast<int>(rules->Number));
  s.GoldenRound = static_cast<std::uint8_t>(golden->Number);
  // The transcript names the dealer after the deal moved it on.
  s.Dealer = dealer->Number == 0 ? SeatCount - 1 : static_cast<std::int32_t>(dealer->Number) - 1;
  s.Players = players;
  s.Players.Chosen = players.Kinds;
  s.Waiting = Wait::Deal;
  if (std::optional<std::string> bad = ReadStandings(json->Field("before"), s))
    return fail(*bad);
  // NumbersIn has already settled the count and the types, so only the range is left to check.
  // Cards are numbered from 1, so 0 is refused.
  for (std::size_t i = 0; i < CardCount; ++i) {
    const long num = deck->Items[i].Number;
    if (num < 1 || num > CardCount)
      return fail("a damaged deck");
    d.Record.Deck[i] = static_cast<std::uint8_t>(num);
  }
  if (std::optional<std::string> bad = ReadActions(*actions, d))
    return fail(*bad);
  return d;
}

}  // namespace drevik::analyse
