// The protocol's reader: every message round-trips, and every malformed one is refused with
// its reason.
#include <gtest/gtest.h>

#include <QByteArray>
#include <cstddef>
#include <string>
#include <variant>

#include "game/table/chair.h"
#include "net/message.h"
#include "net/protocol.h"

namespace drevik::net {
namespace {

// Each sample goes through Write and then ReadClientMessage, whose result holds either a message
// or a Reason. Comparing the whole message with the original catches a field that the writer drops
// or the reader misplaces, without a check for each field. A new kind of client message needs a
// sample in this list, as nothing here counts the kinds.
TEST(Message, EveryClientMessageReadsBackAsWritten) {
  // Several samples sit on the edge of what the reader accepts: card 24 and answer value 50 pass
  // here, while 25 and 51 are refused in the table of malformed messages below. The chat line
  // carries quotes and a backslash because JSON has to escape both.
  const ClientMessage messages[] = {
      Hello{QStringLiteral("Вася")},
      DecisionMessage{2, Decision::Card(24)},
      DecisionMessage{1, Decision::Answer(true, 50)},
      DecisionMessage{0, Decision::Answer(false, 0)},
      DecisionMessage{1, Decision::Deal()},
      DecisionMessage{1, Decision::Next()},
      DecisionMessage{1, Decision::TakeBack()},
      ChatLine{0, QStringLiteral("Привет всем! \"кавычки\" и \\ тоже")},
      Ping{kMaxPingId},
  };
  for (const ClientMessage& message : messages) {
    const auto read = ReadClientMessage(Write(message));
    // This has to be an ASSERT: it leaves the test at once, whereas going on would let std::get
    // throw on a result that holds a Reason.
    ASSERT_TRUE(std::holds_alternative<ClientMessage>(read)) << Write(message).toStdString();
    EXPECT_EQ(std::get<ClientMessage>(read), message) << Write(message).toStdString();
  }
}

TEST(Message, EveryHostMessageReadsBackAsWritten) {
  // The empty names stand once in the last place and once in the middle, so a reader that skipped
  // them and moved the later names up would fail the comparison.
  const HostMessage messages[] = {
      Welcome{1, QStringLiteral("Хозяин"), {QStringLiteral("Хозяин"), QStringLiteral("Вася"), {}}},
      Seats{{QStringLiteral("Хозяин"), {}, QStringLiteral("Петя")}, {true, false, true}},
      Goodbye{Reason::Version},
      Refused{Reason::NotYourSeat},
      ChatLine{2, QStringLiteral("ход!")},
      Pong{7},
  };
  for (const HostMessage& message : messages) {
    const auto read = ReadHostMessage(Write(message));
    ASSERT_TRUE(std::holds_alternative<HostMessage>(read)) << Write(message).toStdString();
    EXPECT_EQ(std::get<HostMessage>(read), message) << Write(message).toStdString();
  }
}

// Holds one sample of each alternative of Event, in the order of the variant, and sends them all
// as a single Events message.
TEST(Message, AnEventOfEveryKindReadsBackAsWritten) {
  const Talk bid{.Id = Say::Bid, .Seat = 2, .Value = 120};
  const ThrowInOffer offer{ThrowInReason::PrikupUnder5, 1};
  // The first value, 41, is the step; the list follows. A new kind of event goes at the same
  // position here as in Event. NoCard appears in PassStarted and CardPassed, beside real cards
  // elsewhere, so the reader has to accept a passed card that isn't named.
  const Events events{41,
                      {GameStarted{true},
                       DealStarted{},
                       TextShown{TextId::RightTalk, bid},
                       ButtonShown{ButtonId::TakeBack, true},
                       ThrowInAnswered{offer, true},
                       ThrowInShown{offer, true},
                       TableCleared{offer},
                       BidMade{1, 115},
                       DeclarerFixed{2, 120, true},
                       PrikupShown{},
                       Pause{500},
                       PrikupTaken{0, {3, 17, 24}},
                       HandLaidOut{2},
                       PassStarted{1, {CardTo{5, 0}, CardTo{NoCard, 2}}},
                       CardPassed{CardTo{NoCard, 1}},
                       PassTakenBack{{9}},
                       PassFinished{{CardTo{5, 0}, CardTo{6, 2}}},
                       PassedCardJoined{CardTo{6, 2}},
                       PassClosed{},
                       ContractDeclared{0, 140},
                       TrickStarted{},
                       CardPlayed{2, 13, 4},
                       TrickTaken{1, 24},
                       CardSwept{13, 1},
                       PointsShown{},
                       TrumpShown{},
                       DealScored{},
                       GameWon{},
                       MessageShown{Talk{.Id = Say::NoCardByRule}}}};
  // An alternative added to Event without a sample above stops the test here.
  ASSERT_EQ(events.Seen.size(), std::variant_size_v<Event>);
  // The count alone would accept one kind given twice and another left out. Matching each index
  // with its position rules that out: ButtonShown, for example, has to be at 3.
  for (std::size_t kind = 0; kind < events.Seen.size(); ++kind)
    ASSERT_EQ(events.Seen[kind].index(), kind);
  const auto read = ReadHostMessage(Write(HostMessage{events}));
  ASSERT_TRUE(std::holds_alternative<HostMessage>(read)) << Write(events).toStdString();
  EXPECT_EQ(std::get<HostMessage>(read), HostMessage{events});
}

// One row of the tables below. A row should break one rule only, otherwise it may be refused for a
// fault other than the one it is named after.
struct Refusal {
  const char* Name;
  // An owned string, as some rows are put together at run time from several pieces.
  std::string Text;
  Reason Why;
};

TEST(Message, MalformedClientMessagesAreRefusedWithTheirReason) {
  // The spaces follow a complete ping of 34 bytes. JSON allows trailing white space, so size is
  // the only thing wrong with that row. The parentheses matter: braces would make a string of the
  // listed characters.
  const std::string big(kMaxMessageBytes, ' ');
  const Refusal cases[] = {
      {"empty", "", Reason::NotJson},
      {"garbage", "\x16\x03\x01\xff\xfe", Reason::NotJson},
      {"array", "[1,2]", Reason::NotJson},
      {"unterminated", R"({"type":"ping","version":2)", Reason::NotJson},
      {"over the limit", R"({"type":"ping","version":2,"id":1})" + big, Reason::TooLarge},
      {"no version", R"({"type":"ping","id":1})", Reason::Version},
      {"old version", R"({"type":"hello","version":1,"name":"Вася"})", Reason::Version},
      {"version as text", R"({"type":"hello","version":"2","name":"Вася"})", Reason::Version},
      {"no type", R"({"version":2,"name":"Вася"})", Reason::BadType},
      {"type a number", R"({"type":5,"version":2})", Reason::BadType},
      {"unknown type", R"({"type":"state","version":2})", Reason::BadType},
      {"host's type", R"({"type":"welcome","version":2})", Reason::BadType},
      {"hello without name", R"({"type":"hello","version":2})", Reason::BadField},
      {"hello name a number", R"({"type":"hello","version":2,"name":3})", Reason::BadField},
      {"empty name", R"({"type":"hello","version":2,"name":""})", Reason::BadName},
      {"long name", R"({"type":"hello","version":2,"name":"123456789012345678901"})",
       Reason::BadName},
      {"name with a newline", R"({"type":"hello","version":2,"name":"Ва\nся"})", Reason::BadName},
      {"name with a space at the end", R"({"type":"hello","version":2,"name":"Вася "})",
       Reason::BadName},
      {"card 0", R"({"type":"decision","version":2,"seat":1,"kind":"card","value":0})",
       Reason::BadField},
      {"card 25", R"({"type":"decision","version":2,"seat":1,"kind":"card","value":25})",
       Reason::BadField},
      {"card 1.5", R"({"type":"decision","version":2,"seat":1,"kind":"card","value":1.5})",
       Reason::BadField},
      {"card as text", R"({"type":"decision","version":2,"seat":1,"kind":"card","value":"7"})",
       Reason::BadField},
      {"seat 3", R"({"type":"decision","version":2,"seat":3,"kind":"next"})", Reason::BadField},
      {"seat -1", R"({"type":"decision","version":2,"seat":-1,"kind":"next"})", Reason::BadField},
      {"no seat", R"({"type":"decision","version":2,"kind":"next"})", Reason::BadField},
      {"new game", R"({"type":"decision","version":2,"seat":1,"kind":"newGame"})",
       Reason::BadField},
      {"answer without ok", R"({"type":"decision","version":2,"seat":1,"kind":"answer","value":3})",
       Reason::BadField},
      {"answer past the track",
       R"({"type":"decision","version":2,"seat":1,"kind":"answer","ok":true,"value":51})",
       Reason::BadField},
      {"empty chat", R"({"type":"chat","version":2,"text":"   "})", Reason::BadField},
      {"chat with a bell", R"({"type":"chat","version":2,"text":"a\u0007"})", Reason::BadField},
      {"chat of 301", R"({"type":"chat","version":2,"text":")" + std::string(301, 'x') + R"("})",
       Reason::BadField},
      {"ping id huge", R"({"type":"ping","version":2,"id":1e300})", Reason::BadField},
      {"ping id negative", R"({"type":"ping","version":2,"id":-1})", Reason::BadField},
  };
  for (const Refusal& refusal : cases) {
    const auto read = ReadClientMessage(QByteArray::fromStdString(refusal.Text));
    ASSERT_TRUE(std::holds_alternative<Reason>(read)) << refusal.Name;
    // Comparing codes is as strict as comparing reasons, because the last test shows that no two
    // reasons share a code.
    EXPECT_EQ(ReasonCode(std::get<Reason>(read)), ReasonCode(refusal.Why)) << refusal.Name;
  }
}

TEST(Message, MalformedEventsAreRefusedWithTheirReason) {
  // Wraps a list in an otherwise valid message, so the fault lies in the list: events("7") ends in
  // "events":[7]}.
  const auto events = [](const std::string& list) {
    return R"({"type":"events","version":2,"step":3,"events":[)" + list + "]}";
  };
  std::string tooMany;
  // The <= makes kMaxEvents + 1 events, one too many. Each is a plain trickStarted, leaving the
  // count as the only fault. The comma goes before every event but the first, since a trailing one
  // would break the JSON.
  for (int event = 0; event <= kMaxEvents; ++event)
    tooMany += std::string(event == 0 ? "" : ",") + R"({"kind":"trickStarted"})";
  // Every row expects BadField, so the reason can't tell which check refused it. Keep the rest of
  // each text valid: the three given cards, for instance, have good numbers and seats, and only
  // their count is wrong.
  const Refusal cases[] = {
      {"no step", R"({"type":"events","version":2,"events":[]})", Reason::BadField},
      {"events not a list", R"({"type":"events","version":2,"step":3,"events":{}})",
       Reason::BadField},
      {"too many", events(tooMany), Reason::BadField},
      {"an event not an object", events("7"), Reason::BadField},
      {"no kind", events(R"({"seat":1})"), Reason::BadField},
      {"unknown kind", events(R"({"kind":"stateShown"})"), Reason::BadField},
      {"seat 3", events(R"({"kind":"bidMade","seat":3,"bid":100})"), Reason::BadField},
      {"no bid", events(R"({"kind":"bidMade","seat":1})"), Reason::BadField},
      {"card 25", events(R"({"kind":"cardPlayed","seat":1,"card":25,"marriageSuit":0})"),
       Reason::BadField},
      {"card -1", events(R"({"kind":"cardSwept","card":-1,"winner":0})"), Reason::BadField},
      {"suit 5", events(R"({"kind":"cardPlayed","seat":1,"card":2,"marriageSuit":5})"),
       Reason::BadField},
      {"four prikup cards", events(R"({"kind":"prikupTaken","seat":1,"cards":[1,2,3,4]})"),
       Reason::BadField},
      {"a prikup card 30", events(R"({"kind":"prikupTaken","seat":1,"cards":[1,2,30]})"),
       Reason::BadField},
      {"three cards given",
       events(
           R"({"kind":"passStarted","declarer":1,"given":[{"card":1,"seat":0},{"card":2,"seat":2},{"card":3,"seat":0}]})"),
       Reason::BadField},
      {"a given card to seat 4",
       events(R"({"kind":"passStarted","declarer":1,"given":[{"card":1,"seat":4}]})"),
       Reason::BadField},
      {"label 9", events(R"({"kind":"textShown","label":9,"words":{"say":0,"seat":0,"value":0}})"),
       Reason::BadField},
      {"words without a value",
       events(R"({"kind":"textShown","label":1,"words":{"say":3,"seat":0}})"), Reason::BadField},
      {"say past the last",
       events(R"({"kind":"messageShown","words":{"say":21,"seat":0,"value":0}})"),
       Reason::BadField},
      {"throw-in reason 4", events(R"({"kind":"tableCleared","offer":{"reason":4,"seat":0}})"),
       Reason::BadField},
      {"shown as a number", events(R"({"kind":"buttonShown","button":0,"shown":1})"),
       Reason::BadField},
      {"a pause of an hour", events(R"({"kind":"pause","ms":3600000})"), Reason::BadField},
  };
  for (const Refusal& refusal : cases) {
    const auto read = ReadHostMessage(QByteArray::fromStdString(refusal.Text));
    ASSERT_TRUE(std::holds_alternative<Reason>(read)) << refusal.Name;
    EXPECT_EQ(ReasonCode(std::get<Reason>(read)), ReasonCode(refusal.Why)) << refusal.Name;
  }
}

TEST(Message, AChatLineOfThreeHundredCharactersPasses) {
  // The letter takes two bytes in UTF-8, so a limit counted in bytes instead of characters would
  // refuse this line. The row "chat of 301" above tests the other side of the limit.
  const QString line(kMaxChatChars, QChar(u'ж'));
  const auto read = ReadClientMessage(Write(ClientMessage{ChatLine{0, line}}));
  ASSERT_TRUE(std::holds_alternative<ClientMessage>(read));
  EXPECT_EQ(std::get<ChatLine>(std::get<ClientMessage>(read)).Text, line);
}

TEST(Message, EveryReasonCodeNamesItsReason) {
  // Relies on the reasons being numbered from 0 without gaps, with NoSuchSeat the last; a reason
  // added after it is covered once this bound moves.
  for (int code = 0; code <= static_cast<int>(Reason::NoSuchSeat); ++code) {
    const auto reason = static_cast<Reason>(code);
    EXPECT_EQ(ReasonOfCode(ReasonCode(reason)), reason) << code;
  }
  // An unknown code gives an empty optional, not some default reason.
  EXPECT_EQ(ReasonOfCode(QStringLiteral("no-such-reason")), std::nullopt);
}

}  // namespace
}  // namespace drevik::net
