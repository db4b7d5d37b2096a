/*
 * Turns an event into a JSON object and back, and lists the cards it names. A Fields overload
 * states an event's fields once, with names and ranges, and hands each to a visitor: Writer puts
 * it into an object, Reader takes it out and checks it, CardsNamed keeps the cards. EventJson
 * sends the kind by name; EventOfJson finds that name's place in kKindNames, which must match the
 * order of Event, and reads the alternative whole or not at all. Fields takes a mutable event for
 * Reader's sake, so functions given a const one walk a copy.
 */
#include "net/event_json.h"

#include <QJsonArray>
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <variant>
#include <vector>

#include "game/model/card.h"
#include "game/model/seat.h"
#include "game/table/chair.h"
#include "net/json_integer.h"

namespace drevik::net {
namespace {

// Bounds of the numbers an event carries, far beyond any game's and well inside an int.
constexpr int kMaxScore = 10000;
constexpr int kMaxPauseMs = 60000;
constexpr int kSuits = 4;
// One past the last id, so Status, Next and NoCardByRule must stay last in their enums: Reader
// refuses a number from the count up.
constexpr int kTextIds = static_cast<int>(TextId::Status) + 1;
constexpr int kButtonIds = static_cast<int>(ButtonId::Next) + 1;
constexpr int kSayIds = static_cast<int>(Say::NoCardByRule) + 1;

// The kinds by their names on the wire, in the order of Event.
constexpr std::array<const char*, std::variant_size_v<Event>> kKindNames = {
    "gameStarted",   "dealStarted",  "textShown",        "buttonShown",   "throwInAnswered",
    "throwInShown",  "tableCleared", "bidMade",          "declarerFixed", "prikupShown",
    "pause",         "prikupTaken",  "handLaidOut",      "passStarted",   "cardPassed",
    "passTakenBack", "passFinished", "passedCardJoined", "passClosed",    "contractDeclared",
    "trickStarted",  "cardPlayed",   "trickTaken",       "cardSwept",     "pointsShown",
    "trumpShown",    "dealScored",   "gameWon",          "messageShown"};

// Each event's fields, walked by a writer, a reader or a look at its cards alike: the one place
// that names them.
template <typename V>
void Words(V& v, Talk& t) {
  v.Enum("say", t.Id, kSayIds);
  v.Small("seat", t.Seat, 0, SeatCount - 1);
  v.Int("value", t.Value, -kMaxScore, kMaxScore);
}
template <typename V>
void Offer(V& v, ThrowInOffer& o) {
  v.Enum("reason", o.Reason, ThrowInReasons);
  v.Small("seat", o.Seat, 0, SeatCount - 1);
}
template <typename V>
void Move(V& v, CardTo& m) {
  // A card has to go through Card, not Small: that call is how CardsNamed tells it from other
  // bytes.
  v.Card("card", m.Card);
  v.Small("seat", m.Seat, 0, SeatCount - 1);
}

template <typename V>
void Fields(V& v, GameStarted& e) {
  v.Bool("settingsOpen", e.SettingsOpen);
}
template <typename V>
void Fields(V& v, TextShown& e) {
  v.Enum("label", e.Label, kTextIds);
  // The walker is generic because it differs inside: Writer and Reader make a new one for the
  // nested object, CardsNamed passes itself.
  v.Object("words", e.Words, [](auto& w, Talk& t) { Words(w, t); });
}
template <typename V>
void Fields(V& v, ButtonShown& e) {
  v.Enum("button", e.Button, kButtonIds);
  v.Bool("shown", e.Shown);
}
template <typename V>
void Fields(V& v, ThrowInAnswered& e) {
  v.Object("offer", e.Offer, [](auto& w, ThrowInOffer& o) { Offer(w, o); });
  v.Bool("thrown", e.Thrown);
}
template <typename V>
void Fields(V& v, ThrowInShown& e) {
  v.Object("offer", e.Offer, [](auto& w, ThrowInOffer& o) { Offer(w, o); });
  v.Bool("handShown", e.HandShown);
}
template <typename V>
void Fields(V& v, TableCleared& e) {
  v.Object("offer", e.Offer, [](auto& w, ThrowInOffer& o) { Offer(w, o); });
}
template <typename V>
void Fields(V& v, BidMade& e) {
  v.Small("seat", e.Seat, 0, SeatCount - 1);
  v.Int("bid", e.Bid, 0, kMaxScore);
}
template <typename V>
void Fields(V& v, DeclarerFixed& e) {
  v.Small("seat", e.Seat, 0, SeatCount - 1);
  v.Int("bid", e.Bid, 0, kMaxScore);
  v.Bool("golden", e.Golden);
}
template <typename V>
void Fields(V& v, Pause& e) {
  v.Int("ms", e.Ms, 0, kMaxPauseMs);
}
template <typename V>
void Fields(V& v, PrikupTaken& e) {
  v.Small("seat", e.Seat, 0, SeatCount - 1);
  v.Cards("cards", e.Cards);
}
template <typename V>
void Fields(V& v, HandLaidOut& e) {
  v.Small("seat", e.Seat, 0, SeatCount - 1);
}
template <typename V>
void Fields(V& v, PassStarted& e) {
  v.Small("declarer", e.Declarer, 0, SeatCount - 1);
  v.Moves("given", e.Given);
}
template <typename V>
void Fields(V& v, CardPassed& e) {
  v.Object("passed", e.Passed, [](auto& w, CardTo& m) { Move(w, m); });
}
template <typename V>
void Fields(V& v, PassTakenBack& e) {
  v.Cards("cards", e.Cards);
}
template <typename V>
void Fields(V& v, PassFinished& e) {
  v.Moves("passed", e.Passed);
}
template <typename V>
void Fields(V& v, PassedCardJoined& e) {
  v.Object("joined", e.Joined, [](auto& w, CardTo& m) { Move(w, m); });
}
template <typename V>
void Fields(V& v, ContractDeclared& e) {
  v.Small("seat", e.Seat, 0, SeatCount - 1);
  v.Int("contract", e.Contract, 0, kMaxScore);
}
template <typename V>
void Fields(V& v, CardPlayed& e) {
  v.Small("seat", e.Seat, 0, SeatCount - 1);
  v.Card("card", e.Card);
  // Both ends are allowed, 0 to 4: five values for four suits.
  v.Small("marriageSuit", e.MarriageSuit, 0, kSuits);
}
template <typename V>
void Fields(V& v, TrickTaken& e) {
  v.Small("seat", e.Seat, 0, SeatCount - 1);
  v.Int("points", e.Points, 0, kMaxScore);
}
template <typename V>
void Fields(V& v, CardSwept& e) {
  v.Card("card", e.Card);
  v.Small("winner", e.Winner, 0, SeatCount - 1);
}
template <typename V>
void Fields(V& v, MessageShown& e) {
  v.Object("words", e.Words, [](auto& w, Talk& t) { Words(w, t); });
}
// The kinds without fields.
template <typename V, typename E>
void Fields(V&, E&) {}

struct Writer {
  QJsonObject& out;
  // Ranges are not checked on writing; a value outside them is sent as it is and refused by the
  // Reader that gets it.
  void Small(const char* name, std::uint8_t& value, int, int) { out.insert(name, value); }
  void Card(const char* name, std::uint8_t& card) { out.insert(name, card); }
  void Int(const char* name, std::int32_t& value, int, int) { out.insert(name, value); }
  void Bool(const char* name, bool& value) { out.insert(name, value); }
  template <typename E>
  void Enum(const char* name, E& value, int) {
    // Sent as a number, unlike the kind, so moving an enumerator changes what the number means to
    // the other side.
    out.insert(name, static_cast<int>(value));
  }
  template <typename T, typename F>
  void Object(const char* name, T& value, F fields) {
    QJsonObject inner;
    Writer writer{inner};
    fields(writer, value);
    out.insert(name, inner);
  }
  template <std::size_t N>
  void Cards(const char* name, FixedList<std::uint8_t, N>& cards) {
    QJsonArray array;
    for (const std::uint8_t card : cards)
      array.append(card);
    out.insert(name, array);
  }
  template <std::size_t N>
  void Moves(const char* name, FixedList<CardTo, N>& moves) {
    QJsonArray array;
    for (CardTo& move : moves) {
      QJsonObject inner;
      Writer writer{inner};
      Move(writer, move);
      array.append(inner);
    }
    out.insert(name, array);
  }
};

// Reads every field; ok is false once one is missing or out of range.
struct Reader {
  const QJsonObject& in;
  // Once false it stays false. The walk still goes on to the last field, and ReadAs drops the
  // event at the end.
  bool ok = true;

  std::optional<qint64> Number(const QJsonValue& value, qint64 low, qint64 high) {
    auto number = IntegerIn(value, low, high);
    ok = ok && number.has_value();
    return number;
  }
  void Small(const char* name, std::uint8_t& value, int low, int high) {
    if (const auto number = Number(in.value(name), low, high))
      value = static_cast<std::uint8_t>(*number);
  }
  // NoCard is let through as well; HidesACard takes it for a hidden card.
  void Card(const char* name, std::uint8_t& card) { Small(name, card, NoCard, CardCount); }
  void Int(const char* name, std::int32_t& value, int low, int high) {
    if (const auto number = Number(in.value(name), low, high))
      value = static_cast<std::int32_t>(*number);
  }
  void Bool(const char* name, bool& value) {
    const QJsonValue field = in.value(name);
    ok = ok && field.isBool();
    value = field.toBool();
  }
  template <typename E>
  void Enum(const char* name, E& value, int count) {
    // A count of 4 allows 0 to 3. A number outside never reaches the cast, and value keeps its
    // default.
    if (const auto number = Number(in.value(name), 0, count - 1))
      value = static_cast<E>(*number);
  }
  template <typename T, typename F>
  void Object(const char* name, T& value, F fields) {
    const QJsonValue field = in.value(name);
    ok = ok && field.isObject();
    const QJsonObject inner = field.toObject();
    // The nested reader starts with an ok of its own, so its failure has to be carried over below.
    Reader reader{inner};
    fields(reader, value);
    ok = ok && reader.ok;
  }
  // The array of the field when it holds at most capacity items.
  QJsonArray ListOf(const char* name, std::size_t capacity) {
    const QJsonValue field = in.value(name);
    // FixedList has room for N items, so the size is checked before the caller pushes any. After
    // an earlier failure the result is empty too, and the caller's loop does not run.
    ok = ok && field.isArray() && static_cast<std::size_t>(field.toArray().size()) <= capacity;
    return ok ? field.toArray() : QJsonArray{};
  }
  template <std::size_t N>
  void Cards(const char* name, FixedList<std::uint8_t, N>& cards) {
    for (const QJsonValue item : ListOf(name, N)) {
      if (const auto card = Number(item, NoCard, CardCount))
        cards.push_back(static_cast<std::uint8_t>(*card));
    }
  }
  template <std::size_t N>
  void Moves(const char* name, FixedList<CardTo, N>& moves) {
    for (const QJsonValue item : ListOf(name, N)) {
      ok = ok && item.isObject();
      const QJsonObject inner = item.toObject();
      Reader reader{inner};
      CardTo move;
      Move(reader, move);
      // A bad move is still pushed below, but ReadAs gives the event back only when ok holds.
      ok = ok && reader.ok;
      moves.push_back(move);
    }
  }
};

// Looks at the cards alone.
struct CardsNamed {
  // In the order the fields are walked, with repeated cards and NoCard kept.
  std::vector<int> named;
  void Small(const char*, std::uint8_t&, int, int) {}
  void Card(const char*, std::uint8_t& card) { named.push_back(card); }
  void Int(const char*, std::int32_t&, int, int) {}
  void Bool(const char*, bool&) {}
  template <typename E>
  void Enum(const char*, E&, int) {}
  template <typename T, typename F>
  void Object(const char*, T& value, F fields) {
    // Passing itself on gathers the nested cards in the same list.
    fields(*this, value);
  }
  template <std::size_t N>
  void Cards(const char*, FixedList<std::uint8_t, N>& cards) {
    for (std::uint8_t& card : cards)
      Card("", card);
  }
  template <std::size_t N>
  void Moves(const char*, FixedList<CardTo, N>& moves) {
    for (CardTo& move : moves)
      Move(*this, move);
  }
};

// Reads the fields of one event type, which start at their defaults. One bad field drops the whole
// event; keys that Fields does not name are ignored.
template <typename E>
std::optional<Event> ReadAs(const QJsonObject& object) {
  E event{};
  Reader reader{object};
  // An event type without an overload of its own gets the empty Fields and is read from its kind
  // alone. A new event with fields needs an overload, or they are lost on writing and reading
  // without an error.
  Fields(reader, event);
  if (!reader.ok)
    return std::nullopt;
  return Event{event};
}

// Finds the type for a number known only at run time: the fold compares kind with 0, 1, 2 and so
// on and reads at the match. For 10, "pause", ten comparisons fail and the eleventh reads. The
// true after the comma stops the fold there even when reading failed, and event then stays empty.
template <std::size_t... I>
std::optional<Event> ReadKind(std::size_t kind, const QJsonObject& object,
                              std::index_sequence<I...>) {
  std::optional<Event> event;
  static_cast<void>(
      ((kind == I && (event = ReadAs<std::variant_alternative_t<I, Event>>(object), true)) || ...));
  return event;
}

}  // namespace

// A bid of 120 from seat 1 becomes an object with kind "bidMade", seat 1 and bid 120.
QJsonObject EventJson(const Event& event) {
  // The kind shares the object with the fields, so no field may be named "kind": inserting it
  // would overwrite this one.
  QJsonObject object{{"kind", QLatin1String(kKindNames[event.index()])}};
  Writer writer{object};
  Event copy = event;
  std::visit([&writer](auto& e) { Fields(writer, e); }, copy);
  return object;
}

std::optional<Event> EventOfJson(const QJsonValue& value) {
  if (!value.isObject())
    return std::nullopt;
  const QJsonObject object = value.toObject();
  const QJsonValue kind = object.value("kind");
  // The name must match exactly; its place in the array is the index of the alternative to read.
  // An unknown name ends in nullopt.
  for (std::size_t at = 0; at < kKindNames.size(); ++at) {
    if (kind == QJsonValue(QLatin1String(kKindNames[at])))
      return ReadKind(at, object, std::make_index_sequence<std::variant_size_v<Event>>{});
  }
  return std::nullopt;
}

std::vector<int> EventCards(const Event& event) {
  CardsNamed look;
  Event copy = event;
  std::visit([&look](auto& e) { Fields(look, e); }, copy);
  return look.named;
}

// An event that names no cards gives an empty list and so false.
bool HidesACard(const Event& event) {
  return std::ranges::count(EventCards(event), NoCard) > 0;
}

}  // namespace drevik::net
