#pragma once

#include <QString>
#include <optional>

#include "game/flow/flow.h"

namespace drevik::net {

// Why a host ends a connection or refuses what a client asked. The wire carries the code
// (docs/protocol.md lists them); the player reads the text.
enum class Reason {
  // The message itself: the connection ends.
  TooLarge,    // over kMaxMessageBytes
  NotText,     // a binary frame
  NotJson,     // not a JSON object
  BadType,     // no "type", or one this version does not know
  BadField,    // a field missing, of the wrong type or out of its range
  Version,     // another version of the protocol
  Flood,       // more messages than the rate allows
  OutOfOrder,  // a message the connection's state does not allow (a decision before hello)
  Timeout,     // no hello in time
  // Sitting down: the connection ends.
  TableFull,  // no seat for friends is free
  NameTaken,  // another friend at the table has this name
  BadName,    // empty, too long or with control characters
  // The host is going away: for a while (its game kept; the friend tries to come back), or
  // closing the table on purpose (the friend stops trying).
  HostClosing,
  TableClosed,
  // A decision: refused, the connection stays. After the first, the game's own refusals.
  NotYourSeat,   // the decision names a seat that is not the connection's
  NotAsked,      // the game asks another seat now
  NotInWait,     // the decision means nothing in the present wait
  NoSuchCard,    // a card the seat does not hold
  AgainstRules,  // a card the rules forbid now
  GameWon,       // the game is won
  NoSuchSeat,    // not a seat of the table
};

// The reason for the game's refusal (Refusal::None has none: it is not a refusal).
Reason ReasonOfRefusal(Refusal refusal);

QString ReasonCode(Reason reason);
std::optional<Reason> ReasonOfCode(const QString& code);
// What the player is told, in their language.
QString ReasonText(Reason reason);

}  // namespace drevik::net
