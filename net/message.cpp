/*
 * Turns the messages of a table into compact JSON bytes and back, and gives a Reason instead of a
 * message when the text does not hold one. Reading starts in Envelope, which settles size, JSON
 * form, version and type; only then does the reader of that type look at its own fields. Client
 * messages are told apart by the chain of ifs in ReadClientMessage, host messages by the table
 * kHostReaders. Writing visits the variant with one overload per message, each building on Header,
 * and Text makes the bytes. The field checks stand on the reading side alone, and no state is kept
 * between calls.
 */
#include "net/message.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <optional>

#include "game/view/view_text.h"
#include "net/event_json.h"
#include "net/json_integer.h"
#include "net/protocol.h"

namespace drevik::net {
namespace {

// The decision kinds a client may send, by their names on the wire. A new game is the host's.
struct KindName {
  Decision::Kind Kind;
  const char* Name;
};
constexpr KindName kKindNames[] = {{Decision::Kind::Deal, "deal"},
                                   {Decision::Kind::Answer, "answer"},
                                   {Decision::Kind::Card, "card"},
                                   {Decision::Kind::Next, "next"},
                                   {Decision::Kind::TakeBack, "takeBack"}};
// A card is its number; an answer is the bidding track's position.
constexpr int kCardCount = 24;
constexpr int kTrackPositions = 50;

// With three seats the range is 0..2, so 3, 1.5, "1" and a missing field all give nullopt. The
// range check also makes the result fit to index an array of kSeats.
std::optional<int> SeatOf(const QJsonValue& value) {
  const auto seat = IntegerIn(value, 0, kSeats - 1);
  return seat ? std::optional<int>(static_cast<int>(*seat)) : std::nullopt;
}

// The two separators need tests of their own because Unicode files them under separator
// categories, not under control or format. Format characters, such as zero-width joiners and
// direction marks, count too: they are invisible and could make two different names look alike.
bool HasControlCharacters(const QString& text) {
  for (const QChar c : text) {
    if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format ||
        c == QChar::LineSeparator || c == QChar::ParagraphSeparator) {
      return true;
    }
  }
  return false;
}

// The object of a message of this version, with its type, or why it is not one.
std::variant<QJsonObject, Reason> Envelope(const QByteArray& text) {
  // The size is checked first so that an oversized text is never parsed. Exactly 65536 bytes still
  // pass.
  if (text.size() > kMaxMessageBytes) {
    return Reason::TooLarge;
  }
  QJsonParseError error;
  const QJsonDocument document = QJsonDocument::fromJson(text, &error);
  // Well-formed JSON that is an array at the top, such as [1], is NotJson as well.
  if (error.error != QJsonParseError::NoError || !document.isObject()) {
    return Reason::NotJson;
  }
  QJsonObject object = document.object();
  // The version goes before the type, so a peer of another version hears Version even when its
  // message type is unknown here. With equal bounds only the number 2 passes; a missing version or
  // the string "2" is refused the same way.
  if (IntegerIn(object.value("version"), kProtocolVersion, kProtocolVersion) == std::nullopt) {
    return Reason::Version;
  }
  if (!object.value("type").isString()) {
    return Reason::BadType;
  }
  return object;
}

// The kind decides which other fields are needed, and the ones it does not need are ignored. A
// missing, non-string or unlisted kind matches no row and falls through to BadField.
std::variant<Decision, Reason> DecisionOf(const QJsonObject& object) {
  const QJsonValue kind = object.value("kind");
  for (const KindName& name : kKindNames) {
    if (kind != QJsonValue(QLatin1String(name.Name))) {
      continue;
    }
    switch (name.Kind) {
      case Decision::Kind::Card: {
        const auto card = IntegerIn(object.value("value"), 1, kCardCount);
        if (!card) {
          return Reason::BadField;
        }
        return Decision::Card(static_cast<int>(*card));
      }
      case Decision::Kind::Answer: {
        const QJsonValue ok = object.value("ok");
        // Both fields are required whichever way the answer goes: {"ok": false, "value": 0} reads
        // as Answer(false, 0), while "ok": 0 or a missing value is BadField.
        const auto position = IntegerIn(object.value("value"), 0, kTrackPositions);
        if (!ok.isBool() || !position) {
          return Reason::BadField;
        }
        return Decision::Answer(ok.toBool(), static_cast<int>(*position));
      }
      // Deal, Next and TakeBack carry nothing beyond their kind.
      default:
        return Decision{name.Kind};
    }
  }
  return Reason::BadField;
}

QJsonObject Header(const char* type) {
  return QJsonObject{{"type", QLatin1String(type)}, {"version", kProtocolVersion}};
}

// The compact form has no indentation or line breaks, which would count against kMaxMessageBytes
// at the other end.
QByteArray Text(const QJsonObject& object) {
  return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// The mirror of DecisionOf: value and ok are written just for the kinds that read them back. A
// kind without a row in kKindNames gets no "kind" field, and DecisionOf answers such an object
// with BadField.
QJsonObject Written(const Decision& decision) {
  QJsonObject object = Header("decision");
  for (const KindName& name : kKindNames) {
    if (name.Kind == decision.What) {
      object.insert("kind", QLatin1String(name.Name));
    }
  }
  if (decision.What == Decision::Kind::Card || decision.What == Decision::Kind::Answer) {
    object.insert("value", decision.Value);
  }
  if (decision.What == Decision::Kind::Answer) {
    object.insert("ok", decision.Ok);
  }
  return object;
}

// One unfit name refuses the whole list, and so does any length other than three, so a result has
// a checked entry for each seat, in seat order.
std::optional<std::array<QString, kSeats>> NamesOf(const QJsonValue& value) {
  if (!value.isArray() || value.toArray().size() != kSeats) {
    return std::nullopt;
  }
  std::array<QString, kSeats> names;
  for (int seat = 0; seat < kSeats; ++seat) {
    const QJsonValue name = value.toArray().at(seat);
    // An empty name is a free seat.
    if (!name.isString() || (!name.toString().isEmpty() && !IsFitName(name.toString()))) {
      return std::nullopt;
    }
    names[seat] = name.toString();
  }
  return names;
}

QJsonArray NamesArray(const std::array<QString, kSeats>& names) {
  QJsonArray array;
  for (const QString& name : names) {
    array.append(name);
  }
  return array;
}

std::optional<Reason> ReasonOf(const QJsonValue& value) {
  return value.isString() ? ReasonOfCode(value.toString()) : std::nullopt;
}

// The host's messages, one reader each; the envelope has been checked already.
ReadResult<HostMessage> WelcomeOf(const QJsonObject& object) {
  const auto seat = SeatOf(object.value("seat"));
  const auto names = NamesOf(object.value("names"));
  const QJsonValue table = object.value("table");
  // The table's name obeys the rule for a player's name, but unlike a seat's name it may not be
  // empty.
  if (!seat || !names || !table.isString() || !IsFitName(table.toString())) {
    return Reason::BadField;
  }
  return Welcome{*seat, table.toString(), *names};
}

ReadResult<HostMessage> SeatsOf(const QJsonObject& object) {
  const auto names = NamesOf(object.value("names"));
  const QJsonValue connected = object.value("connected");
  if (!names || !connected.isArray() || connected.toArray().size() != kSeats) {
    return Reason::BadField;
  }
  Seats seats{*names};
  for (int seat = 0; seat < kSeats; ++seat) {
    const QJsonValue present = connected.toArray().at(seat);
    if (!present.isBool()) {
      return Reason::BadField;
    }
    seats.Connected[seat] = present.toBool();
  }
  return seats;
}

ReadResult<HostMessage> ViewOf(const QJsonObject& object) {
  // A step shares the ping id's upper bound, 2^53 - 1, because both travel as JSON numbers and
  // must stay exact as doubles.
  const auto step = IntegerIn(object.value("step"), 0, kMaxPingId);
  const QJsonValue line = object.value("view");
  if (!step || !line.isString()) {
    return Reason::BadField;
  }
  // The view is a string inside the JSON with a format of its own, so it is parsed a second time
  // here; HostWriter makes it with ViewText.
  auto seen = ReadViewText(line.toString().toStdString());
  if (!seen) {
    return Reason::BadField;
  }
  return View{*step, std::move(*seen)};
}

ReadResult<HostMessage> EventsOf(const QJsonObject& object) {
  const auto step = IntegerIn(object.value("step"), 0, kMaxPingId);
  const QJsonValue list = object.value("events");
  if (!step || !list.isArray() || list.toArray().size() > kMaxEvents) {
    return Reason::BadField;
  }
  Events events{*step, {}};
  for (const QJsonValue item : list.toArray()) {
    // One unreadable event refuses the whole message, so a list with a gap in it is never handed
    // on.
    auto event = EventOfJson(item);
    if (!event) {
      return Reason::BadField;
    }
    events.Seen.push_back(std::move(*event));
  }
  return events;
}

ReadResult<HostMessage> AbsentOf(const QJsonObject& object) {
  const auto seat = SeatOf(object.value("seat"));
  // The lower bound is -1 because that value has a meaning of its own: -1, 0 and 3600 pass, -2 and
  // 3601 are BadField.
  const auto seconds = IntegerIn(object.value("seconds"), -1, kMaxAbsentSeconds);
  if (!seat || !seconds) {
    return Reason::BadField;
  }
  return Absent{*seat, static_cast<int>(*seconds)};
}

ReadResult<HostMessage> GoodbyeOf(const QJsonObject& object) {
  // Only the code is read; the "text" the writer adds is ignored. A code absent from the reasons'
  // table makes the whole message BadField.
  const auto why = ReasonOf(object.value("reason"));
  if (!why) {
    return Reason::BadField;
  }
  return Goodbye{*why};
}

ReadResult<HostMessage> RefusedOf(const QJsonObject& object) {
  const auto why = ReasonOf(object.value("reason"));
  if (!why) {
    return Reason::BadField;
  }
  return Refused{*why};
}

ReadResult<HostMessage> HostChatOf(const QJsonObject& object) {
  const auto seat = SeatOf(object.value("seat"));
  const QJsonValue line = object.value("text");
  if (!seat || !line.isString() || !IsFitChat(line.toString())) {
    return Reason::BadField;
  }
  return ChatLine{*seat, line.toString()};
}

ReadResult<HostMessage> PongOf(const QJsonObject& object) {
  const auto id = IntegerIn(object.value("id"), 0, kMaxPingId);
  if (!id) {
    return Reason::BadField;
  }
  return Pong{*id};
}

// The host's message types by their names on the wire.
struct HostReader {
  const char* Type;
  ReadResult<HostMessage> (*Read)(const QJsonObject&);
};
// A new host message needs a row here and an overload in HostWriter. The compiler insists on the
// overload, since std::visit must cover each alternative, but a forgotten row shows only at run
// time, as BadType.
constexpr HostReader kHostReaders[] = {
    {"welcome", WelcomeOf}, {"seats", SeatsOf},   {"view", ViewOf},
    {"events", EventsOf},   {"absent", AbsentOf}, {"goodbye", GoodbyeOf},
    {"refused", RefusedOf}, {"chat", HostChatOf}, {"pong", PongOf}};

// The host's messages as JSON, one writer each.
struct HostWriter {
  QJsonObject operator()(const Welcome& welcome) const {
    QJsonObject object = Header("welcome");
    object.insert("seat", welcome.Seat);
    object.insert("table", welcome.Table);
    object.insert("names", NamesArray(welcome.Names));
    return object;
  }
  QJsonObject operator()(const Seats& seats) const {
    QJsonObject object = Header("seats");
    object.insert("names", NamesArray(seats.Names));
    QJsonArray connected;
    for (const bool present : seats.Connected) {
      connected.append(present);
    }
    object.insert("connected", connected);
    return object;
  }
  QJsonObject operator()(const View& view) const {
    QJsonObject object = Header("view");
    object.insert("step", view.Step);
    object.insert("view", QString::fromStdString(ViewText(view.Seen)));
    return object;
  }
  QJsonObject operator()(const Events& events) const {
    QJsonObject object = Header("events");
    object.insert("step", events.Step);
    QJsonArray list;
    for (const Event& event : events.Seen) {
      list.append(EventJson(event));
    }
    object.insert("events", list);
    return object;
  }
  QJsonObject operator()(const Absent& absent) const {
    QJsonObject object = Header("absent");
    object.insert("seat", absent.Seat);
    object.insert("seconds", absent.Seconds);
    return object;
  }
  QJsonObject operator()(const Goodbye& goodbye) const {
    QJsonObject object = Header("goodbye");
    object.insert("reason", ReasonCode(goodbye.Why));
    // The sentence goes along in the host's language for whoever reads the raw message; the code
    // alone carries the meaning.
    object.insert("text", ReasonText(goodbye.Why));
    return object;
  }
  QJsonObject operator()(const Refused& refused) const {
    QJsonObject object = Header("refused");
    object.insert("reason", ReasonCode(refused.Why));
    object.insert("text", ReasonText(refused.Why));
    return object;
  }
  QJsonObject operator()(const ChatLine& line) const {
    QJsonObject object = Header("chat");
    object.insert("seat", line.Seat);
    object.insert("text", line.Text);
    return object;
  }
  QJsonObject operator()(const Pong& pong) const {
    QJsonObject object = Header("pong");
    object.insert("id", pong.Id);
    return object;
  }
};

}  // namespace

// The size counts UTF-16 units, so a character outside the basic plane takes two and ten of them
// fill the limit of 20. Comparing with the trimmed text refuses " Anna" rather than quietly
// changing it.
bool IsFitName(const QString& name) {
  return !name.isEmpty() && name.size() <= kMaxNameChars && name.trimmed() == name &&
         !HasControlCharacters(name);
}

// Trimming serves only to refuse a line of nothing but spaces; spaces around real text are kept
// and count towards the 300.
bool IsFitChat(const QString& text) {
  return !text.trimmed().isEmpty() && text.size() <= kMaxChatChars && !HasControlCharacters(text);
}

ReadResult<ClientMessage> ReadClientMessage(const QByteArray& text) {
  auto envelope = Envelope(text);
  if (const Reason* why = std::get_if<Reason>(&envelope)) {
    return *why;
  }
  const QJsonObject& object = std::get<QJsonObject>(envelope);
  const QString type = object.value("type").toString();
  if (type == "hello") {
    const QJsonValue name = object.value("name");
    // A name that is absent or not a string is a malformed message, BadField; a string that breaks
    // the naming rule is BadName, which the player can put right.
    if (!name.isString()) {
      return Reason::BadField;
    }
    if (!IsFitName(name.toString())) {
      return Reason::BadName;
    }
    return Hello{name.toString()};
  }
  if (type == "decision") {
    const auto seat = SeatOf(object.value("seat"));
    auto decision = DecisionOf(object);
    // The seat is judged before the decision's own result, so with both wrong the seat's BadField
    // is the one returned.
    if (!seat) {
      return Reason::BadField;
    }
    if (const Reason* why = std::get_if<Reason>(&decision)) {
      return *why;
    }
    return DecisionMessage{*seat, std::get<Decision>(decision)};
  }
  if (type == "chat") {
    const QJsonValue line = object.value("text");
    if (!line.isString() || !IsFitChat(line.toString())) {
      return Reason::BadField;
    }
    // A client's line has no seat on the wire, and a seat field sent anyway is ignored. The 0 is
    // therefore no sign of who wrote it; that has to come from the connection.
    return ChatLine{0, line.toString()};
  }
  if (type == "ping") {
    const auto id = IntegerIn(object.value("id"), 0, kMaxPingId);
    if (!id) {
      return Reason::BadField;
    }
    return Ping{*id};
  }
  return Reason::BadType;
}

ReadResult<HostMessage> ReadHostMessage(const QByteArray& text) {
  auto envelope = Envelope(text);
  if (const Reason* why = std::get_if<Reason>(&envelope)) {
    return *why;
  }
  const QJsonObject& object = std::get<QJsonObject>(envelope);
  const QString type = object.value("type").toString();
  for (const HostReader& reader : kHostReaders) {
    if (type == QLatin1String(reader.Type)) {
      return reader.Read(object);
    }
  }
  return Reason::BadType;
}

// A chat line's Seat is left out on this side, so it does not survive the trip, while a decision's
// seat does.
QByteArray Write(const ClientMessage& message) {
  struct Writer {
    QJsonObject operator()(const Hello& hello) const {
      QJsonObject object = Header("hello");
      object.insert("name", hello.Name);
      return object;
    }
    QJsonObject operator()(const DecisionMessage& decision) const {
      QJsonObject object = Written(decision.What);
      object.insert("seat", decision.Seat);
      return object;
    }
    QJsonObject operator()(const ChatLine& line) const {
      QJsonObject object = Header("chat");
      object.insert("text", line.Text);
      return object;
    }
    QJsonObject operator()(const Ping& ping) const {
      QJsonObject object = Header("ping");
      object.insert("id", ping.Id);
      return object;
    }
  };
  return Text(std::visit(Writer{}, message));
}

// ChatLine belongs to both variants, so a bare ChatLine makes the call ambiguous; pass a
// HostMessage or a ClientMessage to choose the direction.
QByteArray Write(const HostMessage& message) {
  return Text(std::visit(HostWriter{}, message));
}

}  // namespace drevik::net
