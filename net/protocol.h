#pragma once

#include <QtGlobal>

namespace drevik::net {

// The version of the protocol in docs/protocol.md. Every message carries it; a peer of another
// version is told so in words and the connection ends.
inline constexpr int kProtocolVersion = 2;

// The largest message either side accepts, in bytes of UTF-8 JSON. A whole view with its events
// is a few kilobytes.
inline constexpr qint64 kMaxMessageBytes = 64 * 1024;

// The events of one decision a message carries, at most; a decision with more (none has) goes
// without its events, the view alone.
inline constexpr int kMaxEvents = 200;

// A friend's name as the club spells it: at most this many characters.
inline constexpr int kMaxNameChars = 20;
// One chat line, in characters.
inline constexpr int kMaxChatChars = 300;

// A connection may send this many messages at once, and this many more each second after.
inline constexpr int kMessageBurst = 30;
inline constexpr int kMessagesPerSecond = 10;

// A ping's id: any whole number a double carries exactly.
inline constexpr qint64 kMaxPingId = (qint64{1} << 53) - 1;

// How long a friend's seat waits for its friend, at most, in seconds.
inline constexpr int kMaxAbsentSeconds = 3600;
inline constexpr int kDefaultAbsentSeconds = 45;

// The connections a table holds beside its seats for friends: friends still on their way in.
inline constexpr int kPendingConnections = 3;

// The port a table listens on unless told another.
inline constexpr quint16 kDefaultPort = 41000;

// The path of the WebSocket on the host.
inline constexpr char kWebSocketPath[] = "/drevik";

}  // namespace drevik::net
