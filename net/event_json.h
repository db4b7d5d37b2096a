#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <optional>
#include <vector>

#include "game/table/event.h"

namespace drevik::net {

// One event of the game on the wire (docs/protocol.md, "events"): its kind by name and each of
// its fields by name, the seats as the receiving seat's chair has them.
QJsonObject EventJson(const Event& event);
// The event the JSON value writes, or nullopt unless it is one whose every field is in range:
// seats 0..2, cards 1..24 or NoCard, lists no longer than the event's.
std::optional<Event> EventOfJson(const QJsonValue& value);

// Every card the event names, NoCard among them, in the order of its fields.
std::vector<int> EventCards(const Event& event);
// Whether the event names a card as NoCard: a card the seat it was meant for was not shown.
bool HidesACard(const Event& event);

}  // namespace drevik::net
