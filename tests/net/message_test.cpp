// The protocol's reader: every message round-trips, and every malformed one is refused with
// its reason.
#include <gtest/gtest.h>

#include <QByteArray>
#include <string>

#include "net/message.h"
#include "net/protocol.h"

namespace drevik::net {
namespace {

TEST(Message, EveryClientMessageReadsBackAsWritten) {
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
    ASSERT_TRUE(std::holds_alternative<ClientMessage>(read)) << Write(message).toStdString();
    EXPECT_EQ(std::get<ClientMessage>(read), message) << Write(message).toStdString();
  }
}

TEST(Message, EveryHostMessageReadsBackAsWritten) {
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

struct Refusal {
  const char* Name;
  std::string Text;
  Reason Why;
};

TEST(Message, MalformedClientMessagesAreRefusedWithTheirReason) {
  const std::string big(kMaxMessageBytes, ' ');
  const Refusal cases[] = {
      {"empty", "", Reason::NotJson},
      {"garbage", "\x16\x03\x01\xff\xfe", Reason::NotJson},
      {"array", "[1,2]", Reason::NotJson},
      {"unterminated", R"({"type":"ping","version":1)", Reason::NotJson},
      {"over the limit", R"({"type":"ping","version":1,"id":1})" + big, Reason::TooLarge},
      {"no version", R"({"type":"ping","id":1})", Reason::Version},
      {"old version", R"({"type":"hello","version":0,"name":"Вася"})", Reason::Version},
      {"version as text", R"({"type":"hello","version":"1","name":"Вася"})", Reason::Version},
      {"no type", R"({"version":1,"name":"Вася"})", Reason::BadType},
      {"type a number", R"({"type":5,"version":1})", Reason::BadType},
      {"unknown type", R"({"type":"state","version":1})", Reason::BadType},
      {"host's type", R"({"type":"welcome","version":1})", Reason::BadType},
      {"hello without name", R"({"type":"hello","version":1})", Reason::BadField},
      {"hello name a number", R"({"type":"hello","version":1,"name":3})", Reason::BadField},
      {"empty name", R"({"type":"hello","version":1,"name":""})", Reason::BadName},
      {"long name", R"({"type":"hello","version":1,"name":"123456789012345678901"})",
       Reason::BadName},
      {"name with a newline", R"({"type":"hello","version":1,"name":"Ва\nся"})", Reason::BadName},
      {"name with a space at the end", R"({"type":"hello","version":1,"name":"Вася "})",
       Reason::BadName},
      {"card 0", R"({"type":"decision","version":1,"seat":1,"kind":"card","value":0})",
       Reason::BadField},
      {"card 25", R"({"type":"decision","version":1,"seat":1,"kind":"card","value":25})",
       Reason::BadField},
      {"card 1.5", R"({"type":"decision","version":1,"seat":1,"kind":"card","value":1.5})",
       Reason::BadField},
      {"card as text", R"({"type":"decision","version":1,"seat":1,"kind":"card","value":"7"})",
       Reason::BadField},
      {"seat 3", R"({"type":"decision","version":1,"seat":3,"kind":"next"})", Reason::BadField},
      {"seat -1", R"({"type":"decision","version":1,"seat":-1,"kind":"next"})", Reason::BadField},
      {"no seat", R"({"type":"decision","version":1,"kind":"next"})", Reason::BadField},
      {"new game", R"({"type":"decision","version":1,"seat":1,"kind":"newGame"})",
       Reason::BadField},
      {"answer without ok", R"({"type":"decision","version":1,"seat":1,"kind":"answer","value":3})",
       Reason::BadField},
      {"answer past the track",
       R"({"type":"decision","version":1,"seat":1,"kind":"answer","ok":true,"value":51})",
       Reason::BadField},
      {"empty chat", R"({"type":"chat","version":1,"text":"   "})", Reason::BadField},
      {"chat with a bell", R"({"type":"chat","version":1,"text":"a\u0007"})", Reason::BadField},
      {"chat of 301", R"({"type":"chat","version":1,"text":")" + std::string(301, 'x') + R"("})",
       Reason::BadField},
      {"ping id huge", R"({"type":"ping","version":1,"id":1e300})", Reason::BadField},
      {"ping id negative", R"({"type":"ping","version":1,"id":-1})", Reason::BadField},
  };
  for (const Refusal& refusal : cases) {
    const auto read = ReadClientMessage(QByteArray::fromStdString(refusal.Text));
    ASSERT_TRUE(std::holds_alternative<Reason>(read)) << refusal.Name;
    EXPECT_EQ(ReasonCode(std::get<Reason>(read)), ReasonCode(refusal.Why)) << refusal.Name;
  }
}

TEST(Message, AChatLineOfThreeHundredCharactersPasses) {
  const QString line(kMaxChatChars, QChar(u'ж'));
  const auto read = ReadClientMessage(Write(ClientMessage{ChatLine{0, line}}));
  ASSERT_TRUE(std::holds_alternative<ClientMessage>(read));
  EXPECT_EQ(std::get<ChatLine>(std::get<ClientMessage>(read)).Text, line);
}

TEST(Message, EveryReasonCodeNamesItsReason) {
  for (int code = 0; code <= static_cast<int>(Reason::NoSuchSeat); ++code) {
    const auto reason = static_cast<Reason>(code);
    EXPECT_EQ(ReasonOfCode(ReasonCode(reason)), reason) << code;
  }
  EXPECT_EQ(ReasonOfCode(QStringLiteral("no-such-reason")), std::nullopt);
}

}  // namespace
}  // namespace drevik::net
